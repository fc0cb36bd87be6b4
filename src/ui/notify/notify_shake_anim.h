#pragma once

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "ui/notify/notify_element.h"

namespace game {

// Wobbles a button while its badge shows: a few dying swings, then a rest, over and over. Main thread only.
class NotifyShakeAnim : public engine::Behaviour {
public:
    NotifyShakeAnim() = default;
    NotifyShakeAnim(const NotifyShakeAnim& other)
        : engine::Behaviour(other), source(other.source), target(other.target) {}
    NotifyShakeAnim& operator=(const NotifyShakeAnim&) = delete;

    // The badge followed; when unset, the first one among the children (inactive ones included).
    engine::Ref<NotifyElement> source;
    // What turns; its own transform when unset.
    engine::Ref<engine::Transform> target;

    void StartShake();
    void StopShake();
    bool isShaking() const { return isShaking_; }

    // The angle in degrees at `time` into a cycle: `count` swings dying away within `duration`, then 0.
    static float EvaluateAngle(float time, float duration, float angle, int count);

    // The editor's reset: finds the source among the children.
    void Reset();
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSourceStateChanged(bool showing);
    engine::Transform* Target() const;

    bool isShaking_ = false;
    engine::Quaternion baseRotation_{1, 0, 0, 0};
    engine::Tween shakeMotion_;
};

}  // namespace game
