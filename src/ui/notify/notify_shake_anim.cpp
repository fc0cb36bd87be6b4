/*
 * Swings a transform for as long as the followed badge reports that it shows. Enabling subscribes
 * to the badge and then feeds its current state through the same handler, so a badge already
 * showing starts the shake at once; disabling unsubscribes and stops. StartShake records the
 * rotation that StopShake restores, and isShaking_ keeps a second start from recording a mid-swing
 * rotation as the base.
 */
#include "ui/notify/notify_shake_anim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/game_object.h"
#include "engine/tween/tweener.h"
#include "ui/notify/notify_anim_tuning.h"

namespace game {
namespace {
// Keeps the divisor in EvaluateAngle above zero when the tuned duration is 0 or negative.
constexpr float kMinShakeDuration = 0.05f;
}  // namespace

void NotifyShakeAnim::Reset() {
    if (!source) source = gameObject()->GetComponentInChildren<NotifyElement>(true);
}

void NotifyShakeAnim::OnEnable() {
    Reset();
    if (!source) return;
    source->StateChanged += engine::Delegate<bool>::Bind<&NotifyShakeAnim::OnSourceStateChanged>(this);
    OnSourceStateChanged(source->IsShowing());
}

void NotifyShakeAnim::OnDisable() {
    if (source)
        source->StateChanged -= engine::Delegate<bool>::Bind<&NotifyShakeAnim::OnSourceStateChanged>(this);
    StopShake();
}

void NotifyShakeAnim::OnSourceStateChanged(bool showing) {
    if (showing) {
        StartShake();
    } else {
        StopShake();
    }
}

engine::Transform* NotifyShakeAnim::Target() const {
    if (target.IsSet()) return target.Get();
    return transform();
}

void NotifyShakeAnim::StartShake() {
    engine::Transform* turned = Target();
    if (isShaking_ || turned == nullptr) return;
    const NotifyAnimTuning tuning = NotifyAnimTuning::Current();
    const float angle = tuning.NotifyShakeAngle;
    const int count = std::max(1, tuning.NotifyShakeCount);
    const float duration = std::max(tuning.NotifyShakeDuration, kMinShakeDuration);
    const float cycle = duration + std::max(tuning.NotifyShakePause, 0.0f);
    baseRotation_ = turned->localRotation();
    isShaking_ = true;
    const engine::Ref<engine::Transform> turnedRef(turned);
    const engine::Quaternion base = baseRotation_;
    float progress = 0;
    shakeMotion_ =
        engine::Tweener::To([progress] { return progress; },
                            [=](float t) {
                                if (!turnedRef) return;
                                const float degrees = EvaluateAngle(cycle * t, duration, angle, count);
                                // Each step starts from the stored base, so swings do not add up
                                // over time.
                                turnedRef->SetLocalRotation(base * engine::VectorMath::Euler(0, 0, degrees));
                            },
                            1.0f, cycle)
            .SetLoops(-1, engine::LoopType::Restart)
            .SetLink(gameObject());
}

void NotifyShakeAnim::StopShake() {
    if (!isShaking_) return;
    isShaking_ = false;
    // Killed before the base rotation is written back, so no later step can turn the object away
    // again.
    if (shakeMotion_.IsActive()) shakeMotion_.Kill();
    shakeMotion_ = {};
    if (engine::Transform* turned = Target()) turned->SetLocalRotation(baseRotation_);
}

float NotifyShakeAnim::EvaluateAngle(float time, float duration, float angle, int count) {
    if (time >= duration) return 0;
    const float progress = time / duration;
    // A sine under a linearly shrinking envelope. With duration 1, angle 20 and count 2, time
    // 0.125 gives a sine of 1 and 0.875 * 20 = 17.5 degrees.
    return (1 - progress) * std::sin(progress * static_cast<float>(count) * 2 * std::numbers::pi_v<float>) *
           angle;
}

}  // namespace game
