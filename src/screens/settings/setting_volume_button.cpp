/*
 * Implements the mute buttons once for both audio channels, with each channel described by a
 * record of functions. Start restores the flag from the player prefs; a press sets the volume,
 * announces it through the channel's event and then updates slider and image from the settings.
 */
#include "screens/settings/setting_volume_button.h"

#include "core/game_event_bus.h"
#include "core/game_setting_data.h"
#include "engine/platform/player_prefs.h"

namespace game {

// The buttons keep a reference to this record, so it has to outlive them. Its changed function
// returns the event by reference, so Invoke reaches the listeners of the shared event and not
// those of a copy.
const SettingVolumeChannel SettingMusicButton::kChannel{
    .flagKey = "IsPlayMusic",
    .isOn = [] { return GameSettingData::IsPlayMusic; },
    .volume = &GameSettingData::MusicVolume,
    .setFlag = &GameSettingData::SetPlayMusic,
    .setVolume = &GameSettingData::SetMusicVolume,
    .changed = []() -> MulticastDelegate<float>& { return GameEventBus::OnChangeSound; },
};

const SettingVolumeChannel SettingSoundFxButton::kChannel{
    .flagKey = "IsPlaySound",
    .isOn = [] { return GameSettingData::IsPlaySound; },
    .volume = &GameSettingData::SoundVolume,
    .setFlag = &GameSettingData::SetPlaySound,
    .setVolume = &GameSettingData::SetSoundVolume,
    .changed = []() -> MulticastDelegate<float>& { return GameEventBus::OnChangeSoundFx; },
};

void SettingVolumeButton::Awake() {
    Reset();
    ButtonBase::Awake();
}

void SettingVolumeButton::Start() {
    // Only a stored 1 means on; any other number means off, and a key not yet stored counts as 1.
    channel_.setFlag(engine::PlayerPrefs::GetInt(channel_.flagKey, 1) == 1);
    UpdateImage();
}

void SettingVolumeButton::OnButtonClicked() {
    // A playing channel goes to 0.0 and a muted one to 0.5; the volume it had before the mute is
    // not remembered.
    channel_.setVolume(channel_.isOn() ? 0.0f : kUnmutedVolume);
    // Read back from the settings, so the event and the slider get the value the settings now
    // report.
    const float volume = channel_.volume();
    channel_.changed().Invoke(volume);
    if (engine::Slider* slider = volumeSlider.Get()) slider->SetValueWithoutNotify(volume);
    UpdateImage();
}

void SettingVolumeButton::UpdateImage() {
    if (ImageStateHandle* state = imageState.Get())
        state->SetupState(channel_.isOn() ? kOnImageState : kOffImageState);
}

void SettingVolumeButton::OnCloned(const engine::CloneMap& clones) {
    ButtonBase::OnCloned(clones);
    imageState.Remap(clones);
    volumeSlider.Remap(clones);
}

}  // namespace game
