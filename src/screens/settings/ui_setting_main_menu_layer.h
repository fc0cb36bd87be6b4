/*
 * Declares the main menu's variant of the settings screen: the links to its own controls, their
 * description by name and the overrides the shared base relies on. The base's audio code reaches
 * this screen's mute buttons through two of those overrides.
 */
#pragma once

#include <string>

#include "engine/content/object_link.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/settings/setting_external_account_button.h"
#include "screens/settings/ui_setting_layer_base.h"

namespace game {

// The main menu's settings: audio, vibration, the current language, the external accounts, the legal
// pages and support (their own buttons) and the version. Main thread only.
class UISettingMainMenuLayer final : public UISettingLayerBase {
public:
    UISettingMainMenuLayer() : UISettingLayerBase(LayerType::SettingMainMenuLayer) {}

    engine::ObjectLink<SettingMusicButton> settingMusicButton;
    engine::ObjectLink<SettingSoundFxButton> settingSoundFxButton;
    engine::ObjectLink<engine::Text> languageValueText;
    engine::ObjectLink<engine::Button> closeButton;
    // Both account buttons are refreshed when InitData runs; either link may be empty.
    engine::ObjectLink<SettingExternalAccountButton> settingGoogleAccountButton;
    engine::ObjectLink<SettingExternalAccountButton> settingGameCenterAccountButton;

    // The shared links are described first, then this screen's own. Each link named here is also
    // remapped in OnCloned, so a new one belongs in both places.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeShared(v, self);
        v.Member("settingMusicButton", self.settingMusicButton);
        v.Member("settingSoundFxButton", self.settingSoundFxButton);
        v.Member("languageValueText", self.languageValueText);
        v.Member("closeButton", self.closeButton);
        v.Member("settingGoogleAccountButton", self.settingGoogleAccountButton);
        v.Member("settingGameCenterAccountButton", self.settingGameCenterAccountButton);
    }

    void InitData() override;
    void OnCloseButtonClicked();
    void OnLanguageChanged(std::string language);

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

protected:
    // May return null for an empty link, which the base's audio code tests for.
    SettingMusicButton* MusicButton() const override { return settingMusicButton.Get(); }
    SettingSoundFxButton* SoundFxButton() const override { return settingSoundFxButton.Get(); }

private:
    // Draws the current language's name; used by InitData and again on a language change.
    void RedrawLanguageName();
};

}  // namespace game
