#pragma once

#include <set>

#include "core/mono_singleton.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"

namespace game {

// The overlay that swallows every touch while at least one key is held. Features lock it with a key of
// their own for an animation that must not be interrupted and unlock it with the same key; the screen
// stays blocked until the last key is released. Prefer ScopedLock, which releases its key however the
// holder's code ends. Main thread only.
class UIFullScreenBlocker : public MonoSingleton<UIFullScreenBlocker> {
public:
    // Releases every held key.
    static constexpr int kReleaseAll = -1;

    // Holds one key on the current blocker while it lives; nothing without a blocker. Moving hands the key
    // on; a blocker destroyed first is left alone.
    class [[nodiscard]] ScopedLock {
    public:
        explicit ScopedLock(int key);
        ScopedLock(ScopedLock&& other) noexcept;
        ScopedLock& operator=(ScopedLock&& other) noexcept;
        ScopedLock(const ScopedLock&) = delete;
        ScopedLock& operator=(const ScopedLock&) = delete;
        ~ScopedLock();

        // Releases the key now (once).
        void Release();

    private:
        engine::Ref<UIFullScreenBlocker> blocker_;
        int key_;
    };

    // A full-screen canvas whose content catches all input.
    engine::Ref<engine::Canvas> canvas;

    // Holds key, turns on the canvas's override sorting and enables it. A key is held once.
    void Lock(int key);
    // Releases key (every key for kReleaseAll); the canvas is disabled once none is left.
    void Unlock(int key);
    bool IsLocked() const { return !heldLockKeys_.empty(); }
    const std::set<int>& heldLockKeys() const { return heldLockKeys_; }

    // The scene builder's reset hook: the canvas of its own object when unset.
    void Reset();
    // Enabled with a canvas, the blocker starts with nothing held.
    void OnEnable() override;
    void OnCloned(const engine::CloneMap& clones) override { canvas = clones.Remap(canvas); }

private:
    std::set<int> heldLockKeys_;
};

}  // namespace game
