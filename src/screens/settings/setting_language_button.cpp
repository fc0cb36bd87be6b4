/*
 * Asks the layer manager for the language layer on a press and does nothing when there is no
 * manager.
 */
#include "screens/settings/setting_language_button.h"

#include "ui/layers/layer_manager.h"

namespace game {

void SettingLanguageButton::Awake() {
    Reset();
    ButtonBase::Awake();
}

void SettingLanguageButton::OnButtonClicked() {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowSettingLanguageLayer();
}

}  // namespace game
