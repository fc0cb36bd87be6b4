#pragma once

#include "core/multicast_delegate.h"
#include "engine/content/object_link.h"
#include "engine/ui/slider.h"
#include "ui/widgets/buttons/button_base.h"
#include "ui/widgets/state_handles/image_state_handle.h"

namespace game {

// One audio channel of the settings: its stored flag, its volume and the event the sound manager follows.
struct SettingVolumeChannel {
    const char* flagKey;
    bool (*isOn)();
    float (*volume)();
    void (*setFlag)(bool on);
    void (*setVolume)(float volume);
    MulticastDelegate<float>& (*changed)();
};

// A mute button of one channel: a press mutes a playing channel (volume 0) and brings a muted one back
// at half volume, moves the channel's slider there silently and redraws its image (state 0 on, 1 off).
class SettingVolumeButton : public ButtonBase {
public:
    static constexpr float kUnmutedVolume = 0.5f;
    static constexpr int kOnImageState = 0;
    static constexpr int kOffImageState = 1;

    engine::ObjectLink<ImageStateHandle> imageState;
    engine::ObjectLink<engine::Slider> volumeSlider;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("imageState", self.imageState);
        v.Member("volumeSlider", self.volumeSlider);
    }

    void UpdateImage();
    void OnButtonClicked() override;
    void Awake() override;
    // Reads the channel's stored flag (default 1) back into the settings and the image.
    void Start() override;
    void OnCloned(const engine::CloneMap& clones) override;

protected:
    explicit SettingVolumeButton(const SettingVolumeChannel& channel) : channel_(channel) {}

private:
    const SettingVolumeChannel& channel_;
};

class SettingMusicButton final : public SettingVolumeButton {
public:
    static const SettingVolumeChannel kChannel;
    SettingMusicButton() : SettingVolumeButton(kChannel) {}
};

class SettingSoundFxButton final : public SettingVolumeButton {
public:
    static const SettingVolumeChannel kChannel;
    SettingSoundFxButton() : SettingVolumeButton(kChannel) {}
};

}  // namespace game
