/*
 * Blocks input by enabling a canvas while a set of keys is non-empty, and disables it when the set
 * empties. ScopedLock ties one key to a scope and passes through the same Lock and Unlock.
 */
#include "ui/layers/ui_full_screen_blocker.h"

#include <utility>

#include "engine/scene/game_object.h"

namespace game {

void UIFullScreenBlocker::Lock(int key) {
    heldLockKeys_.insert(key);
    if (engine::Canvas* own = canvas.Get()) {
        own->SetOverrideSorting(true);
        own->SetEnabled(true);
    }
}

// Keys are not counted: after Lock(3), Lock(3), a single Unlock(3) releases key 3, so overlapping
// holders need different keys.
void UIFullScreenBlocker::Unlock(int key) {
    if (key == kReleaseAll) heldLockKeys_.clear();
    heldLockKeys_.erase(key);
    if (heldLockKeys_.empty()) {
        if (engine::Canvas* own = canvas.Get()) own->SetEnabled(false);
    }
}

void UIFullScreenBlocker::Reset() {
    if (!canvas) canvas = gameObject()->GetComponent<engine::Canvas>();
}

void UIFullScreenBlocker::OnEnable() {
    if (canvas) Unlock(kReleaseAll);
}

UIFullScreenBlocker::ScopedLock::ScopedLock(int key) : blocker_(Instance()), key_(key) {
    if (blocker_) blocker_->Lock(key_);
}

UIFullScreenBlocker::ScopedLock::ScopedLock(ScopedLock&& other) noexcept
    : blocker_(std::exchange(other.blocker_, nullptr)), key_(other.key_) {}

UIFullScreenBlocker::ScopedLock& UIFullScreenBlocker::ScopedLock::operator=(ScopedLock&& other) noexcept {
    // Without this test, a self-move would release the key it should keep.
    if (this != &other) {
        Release();
        blocker_ = std::exchange(other.blocker_, nullptr);
        key_ = other.key_;
    }
    return *this;
}

UIFullScreenBlocker::ScopedLock::~ScopedLock() {
    Release();
}

void UIFullScreenBlocker::ScopedLock::Release() {
    // Emptying blocker_ first makes a second Release, or the destructor after it, do nothing.
    if (UIFullScreenBlocker* blocker = std::exchange(blocker_, nullptr).Get()) blocker->Unlock(key_);
}

}  // namespace game
