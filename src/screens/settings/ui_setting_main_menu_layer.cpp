/*
 * Fills the main menu's settings from the stored values and keeps its texts right when the
 * language changes. The shared base handles the sliders and the vibration press; the code here
 * adds the language name, the account buttons and a close button that has no run to resume.
 */
#include "screens/settings/ui_setting_main_menu_layer.h"

#include "core/game_event_bus.h"
#include "engine/delegate.h"
#include "engine/text/localization.h"
#include "ui/layers/layer_manager.h"

namespace game {

void UISettingMainMenuLayer::Awake() {
    UISettingLayerBase::Awake();
    if (engine::Button* close = closeButton.Get())
        close->onClick().AddListener(
            engine::Delegate<>::Bind<&UISettingMainMenuLayer::OnCloseButtonClicked>(this));
    // Registered until OnDestroy rather than only while enabled, so a language change made while
    // this screen is disabled still redraws it.
    GameEventBus::OnLanguageChanged.Register(
        ActionSealed<std::string>::Handler::Bind<&UISettingMainMenuLayer::OnLanguageChanged>(this));
}

void UISettingMainMenuLayer::OnDestroy() {
    if (engine::Button* close = closeButton.Get())
        close->onClick().RemoveListener(
            engine::Delegate<>::Bind<&UISettingMainMenuLayer::OnCloseButtonClicked>(this));
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&UISettingMainMenuLayer::OnLanguageChanged>(this));
    UISettingLayerBase::OnDestroy();
}

void UISettingMainMenuLayer::InitData() {
    InitAudioControls();
    RedrawLanguageName();
    RedrawVibrationSwitch();
    if (SettingExternalAccountButton* google = settingGoogleAccountButton.Get()) google->RefreshState();
    if (SettingExternalAccountButton* gameCenter = settingGameCenterAccountButton.Get())
        gameCenter->RefreshState();
}

void UISettingMainMenuLayer::OnCloseButtonClicked() {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

// The name is read back from the localisation rather than from the argument, so the event must
// come after the language is set, as the language layer's apply does it.
void UISettingMainMenuLayer::OnLanguageChanged(std::string /*language*/) {
    RedrawLanguageName();
    RedrawVibrationSwitch();
}

void UISettingMainMenuLayer::RedrawLanguageName() {
    if (engine::Text* text = languageValueText.Get())
        text->SetText(engine::Localization::Main().CurrentLanguage());
}

void UISettingMainMenuLayer::OnCloned(const engine::CloneMap& clones) {
    UISettingLayerBase::OnCloned(clones);
    settingMusicButton.Remap(clones);
    settingSoundFxButton.Remap(clones);
    languageValueText.Remap(clones);
    closeButton.Remap(clones);
    settingGoogleAccountButton.Remap(clones);
    settingGameCenterAccountButton.Remap(clones);
}

}  // namespace game
