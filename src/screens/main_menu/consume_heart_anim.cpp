/*
 * Plays the drop as two tweens of equal length, one moving the group and one fading it to nothing.
 * The highlight goes on at the start and off when the position tween completes or is killed, so
 * disabling the object midway does not leave the bar lifted.
 */
#include "screens/main_menu/consume_heart_anim.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tween_targets.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

engine::RectTransform* DropRect(engine::CanvasGroup* group) {
    return group != nullptr ? group->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void ConsumeHeartAnim::Awake() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

void ConsumeHeartAnim::OnDisable() {
    StopAnim();
}

void ConsumeHeartAnim::PlayAnim(std::function<void()> onEnd) {
    engine::RectTransform* rect = DropRect(canvasGroup.Get());
    // A refused call leaves a running drop alone and does not call onEnd.
    if (!isActiveAndEnabled() || rect == nullptr) return;
    // Must come before the highlight is switched on, since killing the old position tween switches
    // it off.
    StopAnim();
    rect->SetAnchoredPosition({rect->anchoredPosition().x, startY});
    canvasGroup->SetAlpha(1);
    SetHighLight(true);
    position_ = engine::TweenTargets::AnchoredPosition(rect, {rect->anchoredPosition().x, endY}, duration)
                    .SetEase(engine::Ease::OutCubic)
                    .SetLink(this)
                    .OnComplete([this, done = std::move(onEnd)] {
                        if (done) done();
                        SetHighLight(false);
                    })
                    .OnKill([this] { SetHighLight(false); });
    alpha_ = engine::TweenTargets::Alpha(canvasGroup.Get(), 0, duration)
                 .SetEase(engine::Ease::OutCubic)
                 .SetLink(this);
}

void ConsumeHeartAnim::StopAnim() {
    position_.Kill();
    alpha_.Kill();
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

void ConsumeHeartAnim::SetHighLight(bool on) {
    if (heartLayer) heartLayer->SetHighLight(on);
}

void ConsumeHeartAnim::OnCloned(const engine::CloneMap& clones) {
    canvasGroup.Remap(clones);
    heartLayer.Remap(clones);
    // The clone drops the tween handles, so stopping it cannot touch the original's drop.
    position_ = {};
    alpha_ = {};
}

}  // namespace game
