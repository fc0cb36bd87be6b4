/*
 * Subscribes a haptic pulse to its button's click event on enable and removes it on disable.
 * Without a button both steps do nothing.
 */
#include "ui/widgets/buttons/button_vibration.h"

#include "core/vibration/vibration_service.h"
#include "engine/delegate.h"
#include "engine/scene/game_object.h"

namespace game {

void ButtonVibration::OnValidate() {
    if (!Button) Button = gameObject()->GetComponent<engine::Button>();
}

void ButtonVibration::OnEnable() {
    if (engine::Button* target = Button.Get())
        target->onClick().AddListener(engine::Delegate<>::Bind<&ButtonVibration::OnClick>(this));
}

// Binds the same method and object as OnEnable, so that the delegate names the listener added
// there.
void ButtonVibration::OnDisable() {
    if (engine::Button* target = Button.Get())
        target->onClick().RemoveListener(engine::Delegate<>::Bind<&ButtonVibration::OnClick>(this));
}

void ButtonVibration::OnClick() {
    VibrationService::Haptic(OverridePresetVibration ? hapticType : HapticType::LightImpact);
}

}  // namespace game
