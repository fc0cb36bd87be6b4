#pragma once

#include "core/vibration/haptic_type.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"

namespace game {

// A haptic pulse on every click of its button while enabled: the light impact, or hapticType when
// OverridePresetVibration is set.
class ButtonVibration final : public engine::Behaviour {
public:
    // The button of its own object after validation when unset.
    engine::Ref<engine::Button> Button;
    bool OverridePresetVibration = false;
    HapticType hapticType = HapticType::LightImpact;

    // The scene builder's validation hook.
    void OnValidate();
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override { Button = clones.Remap(Button); }

private:
    void OnClick();
};

}  // namespace game
