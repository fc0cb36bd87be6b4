#pragma once

#include <string>

#include "engine/content/object_link.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "screens/settings/setting_volume_button.h"
#include "ui/layers/layer_base.h"
#include "ui/widgets/state_handles/image_state_handle.h"

namespace game {

// What both settings screens share: the music and sound sliders with their mute buttons, the vibration
// switch and the version text. Main thread only.
class UISettingLayerBase : public LayerBase {
public:
    // The vibration knob's x with vibration on and off.
    static constexpr float kVibrationKnobOnX = -70.0f;
    static constexpr float kVibrationKnobOffX = 70.0f;
    static constexpr int kVibrationOnState = 0;
    static constexpr int kVibrationOffState = 1;

    engine::ObjectLink<engine::Slider> musicVolumeSlider;
    engine::ObjectLink<engine::Slider> soundVolumeSlider;
    engine::ObjectLink<engine::Button> vibrationButton;
    engine::ObjectLink<ImageStateHandle> vibrationImageState;
    engine::ObjectLink<engine::RectTransform> vibrationButtonState;
    engine::ObjectLink<engine::Text> vibrationStateText;
    engine::ObjectLink<engine::Text> versionText;

    void OnMusicSliderChanged(float volume);
    void OnSoundSliderChanged(float volume);
    void OnVibrationPressed();
    void RedrawVibrationSwitch();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

protected:
    using LayerBase::LayerBase;

    template <typename V, typename Self>
    static void DescribeShared(V& v, Self& self) {
        v.Member("musicVolumeSlider", self.musicVolumeSlider);
        v.Member("soundVolumeSlider", self.soundVolumeSlider);
        v.Member("vibrationButton", self.vibrationButton);
        v.Member("vibrationImageState", self.vibrationImageState);
        v.Member("vibrationButtonState", self.vibrationButtonState);
        v.Member("vibrationStateText", self.vibrationStateText);
        v.Member("versionText", self.versionText);
    }

    // Sliders to the stored volumes (silently) and the mute buttons' images.
    void InitAudioControls();

    virtual SettingMusicButton* MusicButton() const = 0;
    virtual SettingSoundFxButton* SoundFxButton() const = 0;
};

}  // namespace game
