/*
 * Turns the unscaled time since enabling into a frame number on each update and gives the image a
 * new sprite only when the resulting index differs from the one shown.
 */
#include "ui/widgets/animations/ui_sprite_animator.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/time.h"

namespace game {

void UISpriteAnimator::ShowFrame(int n) {
    engine::Image* image = image_.Get();
    if (!image || frames.empty()) return;
    // With 4 frames, n = -1 gives -1 + 4 = 3, the last frame, and n = 5 gives (1 + 4) % 4 = 1.
    const int count = static_cast<int>(frames.size());
    // % keeps the sign of n: a negative frame number must still land inside frames.
    const int index = ((n % count) + count) % count;
    if (index == shownFrame_) return;
    shownFrame_ = index;
    image->SetOverrideSprite(frames[static_cast<size_t>(index)]);
}

void UISpriteAnimator::OnEnable() {
    image_ = gameObject()->GetComponent<engine::Image>();
    elapsed_ = 0;
    // No index equals -1, so the call below sets the sprite even if frame 0 was the last one
    // shown.
    shownFrame_ = -1;
    ShowFrame(0);
}

void UISpriteAnimator::Update() {
    elapsed_ += engine::Time::unscaledDeltaTime();
    ShowFrame(static_cast<int>(std::trunc(elapsed_ * fps)));
}

void UISpriteAnimator::OnDisable() {
    if (engine::Image* image = image_.Get()) image->SetOverrideSprite("");
}

}  // namespace game
