#pragma once

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace game {

// A call-to-action pulse: the target grows from 1 to endScale and back without end (each leg the mirror
// of the one before), in scaled time. Suppressing it stops it at scale 1.
class AnimScaleButton final : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> targetRect;
    float endScale = 1.1f;
    float duration = 0.7f;  // seconds per leg
    engine::Ease ease = engine::Ease::OutBack;

    AnimScaleButton() = default;
    // The copy starts without a running pulse.
    AnimScaleButton(const AnimScaleButton& other)
        : engine::Behaviour(other),
          targetRect(other.targetRect),
          endScale(other.endScale),
          duration(other.duration),
          ease(other.ease),
          isSuppressed_(other.isSuppressed_) {}

    // Restarts the pulse from scale 1; nothing while suppressed.
    void PlayAnim();
    // Stops the pulse where it is.
    void StopAnim();
    // Suppressing stops the pulse and puts the scale back to 1; releasing plays it again when the
    // component is active and enabled. Nothing when unchanged.
    void SetSuppressed(bool suppressed);
    bool isSuppressed() const { return isSuppressed_; }
    bool IsPlaying() const { return _motionHandle.IsActive(); }

    // The scene builder's reset hook: the rectangle of its own object.
    void Reset();
    void OnDestroy() override { StopAnim(); }
    void OnCloned(const engine::CloneMap& clones) override { targetRect = clones.Remap(targetRect); }

private:
    // One leg: the eased fraction moves from its current end to `toward` (0 or 1).
    void StartLeg(float toward);
    void ApplyFraction(float linear) const;

    engine::Tween _motionHandle;
    float legFraction_ = 0;
    bool isSuppressed_ = false;
};

}  // namespace game
