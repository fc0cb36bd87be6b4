#pragma once

#include <string>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/ui/button.h"
#include "screens/settings/ui_setting_layer_base.h"

namespace game {

// The settings during a run, opened with the run paused: audio, vibration, a lose button, a way back to
// the menu and close buttons that resume the run. Main thread only.
class UISettingIngameLayer final : public UISettingLayerBase {
public:
    UISettingIngameLayer() : UISettingLayerBase(LayerType::SettingIngameLayer) {}

    engine::ObjectLink<SettingMusicButton> settingMusicButton;
    engine::ObjectLink<SettingSoundFxButton> m_soundEffectsButton;
    engine::ObjectLink<engine::Button> loseButton;
    std::vector<engine::ObjectLink<engine::Button>> closeButtons;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeShared(v, self);
        v.Member("settingMusicButton", self.settingMusicButton);
        v.Member("m_soundEffectsButton", self.m_soundEffectsButton);
        v.Member("loseButton", self.loseButton);
        v.Member("closeButtons", self.closeButtons);
    }

    void InitData() override;
    // Tells the layer manager the screen closed before it closes.
    void CloseLayerAsync(bool force) override;
    // The first press closes the screen and resumes the run; later ones do nothing.
    void OnCloseButtonClicked();
    // Ends a paused or playing run as a loss: the screen closes, the hero's health drops to 0 and the run
    // goes to its end, so the usual loss and its end panel follow.
    void OnLoseButtonClicked();
    bool closing() const { return closing_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

protected:
    SettingMusicButton* MusicButton() const override { return settingMusicButton.Get(); }
    SettingSoundFxButton* SoundFxButton() const override { return m_soundEffectsButton.Get(); }

private:
    void OnLanguageChanged(std::string language);

    bool closing_ = false;
};

}  // namespace game
