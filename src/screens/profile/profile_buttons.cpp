/*
 * Handles the presses of two profile buttons, both of which need a live layer manager to show
 * their popup.
 */
#include "screens/profile/profile_buttons.h"

#include "config/game_config.h"
#include "core/text/text_utility.h"
#include "engine/platform/clipboard.h"
#include "ui/layers/layer_manager.h"

namespace game {

void ShowPopupEditNameButton::Awake() {
    Reset();
    ButtonBase::Awake();
}

void ShowPopupEditNameButton::OnButtonClicked() {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowPopupEditNickName();
}

void CopyDeviceIDButton::Awake() {
    Reset();
    ButtonBase::Awake();
}

void CopyDeviceIDButton::OnButtonClicked() {
    // The copy does not depend on the layer manager; without one the id still reaches the
    // clipboard and only the message is left out.
    engine::Clipboard::Current().SetText(GameConfig::DeviceId());
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance())
        layers->ShowPopupFeedbackLayer(TextUtility::GetI2("ui_copy_clipboard"), "");
}

}  // namespace game
