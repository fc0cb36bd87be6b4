/*
 * Ties the shared audio and vibration controls to the stored game settings. A slider move or a
 * vibration press is written to GameSettingData first, and the event or redraw follows. Awake and
 * OnDestroy mirror each other for the listeners, and a screen that overrides them calls these
 * versions too. Each control's link is tested before use, so a screen may leave one out.
 */
#include "screens/settings/ui_setting_layer_base.h"

#include "core/game_event_bus.h"
#include "core/game_setting_data.h"
#include "core/text/text_utility.h"
#include "devtools/version_tap_hook.h"
#include "engine/delegate.h"
#include "screens/settings/settings_build_info.h"

namespace game {

void UISettingLayerBase::Awake() {
    LayerBase::Awake();
    if (engine::Slider* music = musicVolumeSlider.Get())
        music->onValueChanged().AddListener(
            engine::Delegate<float>::Bind<&UISettingLayerBase::OnMusicSliderChanged>(this));
    if (engine::Slider* sound = soundVolumeSlider.Get())
        sound->onValueChanged().AddListener(
            engine::Delegate<float>::Bind<&UISettingLayerBase::OnSoundSliderChanged>(this));
    if (engine::Button* vibration = vibrationButton.Get())
        vibration->onClick().AddListener(
            engine::Delegate<>::Bind<&UISettingLayerBase::OnVibrationPressed>(this));
    if (engine::Text* version = versionText.Get()) {
        version->SetText(SettingsBuildInfo::VersionText());
        VersionTapHook::BindVersionTap(version);
    }
}

// Each delegate is built anew from the same method and object as in Awake, which is how the
// listener to remove is identified.
void UISettingLayerBase::OnDestroy() {
    if (engine::Slider* music = musicVolumeSlider.Get())
        music->onValueChanged().RemoveListener(
            engine::Delegate<float>::Bind<&UISettingLayerBase::OnMusicSliderChanged>(this));
    if (engine::Slider* sound = soundVolumeSlider.Get())
        sound->onValueChanged().RemoveListener(
            engine::Delegate<float>::Bind<&UISettingLayerBase::OnSoundSliderChanged>(this));
    if (engine::Button* vibration = vibrationButton.Get())
        vibration->onClick().RemoveListener(
            engine::Delegate<>::Bind<&UISettingLayerBase::OnVibrationPressed>(this));
    LayerBase::OnDestroy();
}

void UISettingLayerBase::InitAudioControls() {
    // Setting the value with notification would run the change handlers, which store the volume
    // again and raise the sound events just for opening the screen.
    if (engine::Slider* music = musicVolumeSlider.Get())
        music->SetValueWithoutNotify(GameSettingData::MusicVolume());
    if (engine::Slider* sound = soundVolumeSlider.Get())
        sound->SetValueWithoutNotify(GameSettingData::SoundVolume());
    // The buttons come from the derived screen through a virtual call and may be null.
    if (SettingMusicButton* music = MusicButton()) music->UpdateImage();
    if (SettingSoundFxButton* sound = SoundFxButton()) sound->UpdateImage();
}

// The volume is stored before the event and the image update, so code run by either that reads it
// back gets the new value.
void UISettingLayerBase::OnMusicSliderChanged(float volume) {
    GameSettingData::SetMusicVolume(volume);
    GameEventBus::OnChangeSound.Invoke(volume);
    if (SettingMusicButton* music = MusicButton()) music->UpdateImage();
}

void UISettingLayerBase::OnSoundSliderChanged(float volume) {
    GameSettingData::SetSoundVolume(volume);
    GameEventBus::OnChangeSoundFx.Invoke(volume);
    if (SettingSoundFxButton* sound = SoundFxButton()) sound->UpdateImage();
}

void UISettingLayerBase::OnVibrationPressed() {
    // The press flips the stored flag, and the switch is then drawn from that flag rather than
    // from a state of its own.
    GameSettingData::SetVibration(!GameSettingData::IsPlayVibration);
    RedrawVibrationSwitch();
}

// With vibration on, the image takes state 0 and the knob stands at x -70; with it off, state 1
// and x 70. The label is looked up at each call, so a language change needs another redraw.
void UISettingLayerBase::RedrawVibrationSwitch() {
    const bool on = GameSettingData::IsPlayVibration;
    if (ImageStateHandle* state = vibrationImageState.Get())
        state->SetupState(on ? kVibrationOnState : kVibrationOffState);
    if (engine::RectTransform* knob = vibrationButtonState.Get())
        knob->SetAnchoredPosition({on ? kVibrationKnobOnX : kVibrationKnobOffX, 0.0f});
    if (engine::Text* text = vibrationStateText.Get())
        text->SetText(TextUtility::GetI2(on ? "ui_setting_on" : "ui_setting_off"));
}

void UISettingLayerBase::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    musicVolumeSlider.Remap(clones);
    soundVolumeSlider.Remap(clones);
    vibrationButton.Remap(clones);
    vibrationImageState.Remap(clones);
    vibrationButtonState.Remap(clones);
    vibrationStateText.Remap(clones);
    versionText.Remap(clones);
}

}  // namespace game
