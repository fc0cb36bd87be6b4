#pragma once

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "engine/ui/selectable.h"
#include "ui/widgets/buttons/button_scale_bounce.h"

namespace game {

// A breathing pulse that draws the eye to an available button, after the other per-frame updates and on
// the unscaled clock. It fades in over 0.2 s while the button is interactable, out while it is not, and
// stands aside while the press bounce is busy, taking the scale the bounce left as its base afterwards.
// Timings: ButtonFeelSettings.
class ButtonAttentionPulse final : public engine::Behaviour {
public:
    // The transform to scale; its own when unset.
    engine::Ref<engine::Transform> target;
    // The pulse runs while it is missing or interactable.
    engine::Ref<engine::Selectable> button;
    engine::Ref<ButtonScaleBounce> bounce;

    // Puts the target back to its base scale and ends the pulse.
    void Restore();

    // The scene builder's reset hook: the button and bounce of its own object.
    void Reset();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Restore(); }
    void LateUpdate() override;
    void OnCloned(const engine::CloneMap& clones) override;

    float pulseWeight() const { return pulseWeight_; }

private:
    engine::Transform* Target() const;

    engine::Vector3 baseScale_{1.0f};
    float pulseTime_ = 0;
    float pulseWeight_ = 0;
    bool hasBaseScale_ = false;
};

}  // namespace game
