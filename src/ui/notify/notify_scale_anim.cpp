/*
 * Runs an endless hop on the object's RectTransform as one looping tween. Starting first stops
 * whatever is running, so the new hop reads its base position from a rectangle already put back,
 * which the tween's kill handler does. HopUI turns the tuning into one cycle length, and
 * EvaluateHop maps a time within that cycle to a height without keeping state.
 */
#include "ui/notify/notify_scale_anim.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/tween/tweener.h"
#include "ui/notify/notify_anim_tuning.h"

namespace game {
namespace {
// Floor for the tuned hop length, because EvaluateHop divides by it.
constexpr float kMinHopDuration = 0.05f;
}  // namespace

void NotifyScaleAnim::OnEnable() {
    if (ActiveOnStart) StartScaleAnim();
}

void NotifyScaleAnim::OnDisable() {
    StopScaleAnim();
}

void NotifyScaleAnim::OnDestroy() {
    StopScaleAnim();
}

void NotifyScaleAnim::StartScaleAnim() {
    StopScaleAnim();
    engine::RectTransform* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    engine::Tween hop = HopUI(rect);
    if (hop.IsValid()) activeMotions_.push_back(hop.SetLink(gameObject()));
}

void NotifyScaleAnim::StopScaleAnim() {
    // The list is emptied before the first kill, so a kill handler that gets back into this class
    // finds no stale entries.
    std::vector<engine::Tween> motions = std::move(activeMotions_);
    activeMotions_.clear();
    for (engine::Tween& motion : motions) {
        if (motion.IsActive()) motion.Kill();
    }
}

bool NotifyScaleAnim::IsHopping() const {
    return std::any_of(activeMotions_.begin(), activeMotions_.end(),
                       [](const engine::Tween& motion) { return motion.IsActive(); });
}

engine::Tween NotifyScaleAnim::HopUI(engine::RectTransform* rect) {
    if (rect == nullptr) return {};
    const NotifyAnimTuning tuning = NotifyAnimTuning::Current();
    const float height = tuning.NotifyHopHeight;
    const float hopDuration = std::max(tuning.NotifyHopDuration, kMinHopDuration);
    const float secondRatio = tuning.NotifySecondHopRatio;
    // With 0.4 per hop, a pause of 1 and a second hop, the cycle is 1.8. Without a second hop the
    // pause is dropped too, and jumps follow each other directly.
    const float cycle =
        secondRatio > 0 ? std::max(tuning.NotifyHopPause, 0.0f) + hopDuration * 2 : hopDuration;
    const engine::Vector2 basePosition = rect->anchoredPosition();
    const engine::Ref<engine::RectTransform> target(rect);
    float progress = 0;
    return engine::Tweener::To([progress] { return progress; },
                               [=](float t) {
                                   if (!target) return;
                                   const float rise =
                                       EvaluateHop(cycle * t, hopDuration, height, secondRatio);
                                   target->SetAnchoredPosition(basePosition + engine::Vector2{0, rise});
                               },
                               1.0f, cycle)
        .SetLoops(-1, engine::LoopType::Restart)
        .OnKill([target, basePosition] {
            if (target) target->SetAnchoredPosition(basePosition);
        });
}

float NotifyScaleAnim::EvaluateHop(float time, float hopDuration, float height, float secondRatio) {
    const int hops = secondRatio > 0 ? 2 : 1;
    const float n = std::floor(time / hopDuration);
    if (n >= static_cast<float>(hops) || n < 0) return 0;
    const float f = time / hopDuration - n;
    const float amplitude = n == 0 ? height : height * secondRatio;
    // A parabola, 0 at both ends and highest at f = 0.5. With hopDuration 0.4, height 20 and ratio
    // 0.5, time 0.6 gives n = 1, f = 0.5, amplitude 10 and a rise of 10.
    return 4 * amplitude * f * (1 - f);
}

}  // namespace game
