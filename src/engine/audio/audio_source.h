#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/behaviour.h"

namespace engine {

// Plays a clip, and one-shots over it, through the current host's AudioSystem. Only an active and
// enabled source plays; switching it off stops it. A non-looping clip stops by itself at its end
// (isPlaying turns false and time goes back to 0); a looping one wraps around.
class AudioSource final : public Behaviour {
public:
    AudioSource() = default;
    // A copy takes the settings, not what is playing.
    AudioSource(const AudioSource& other) : Behaviour(other), settings_(other.settings_) {}

    const std::shared_ptr<AudioClip>& clip() const { return settings_.clip; }
    // A different clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return settings_.volume; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    float pitch() const { return settings_.pitch; }
    // Speed of play, clamped to [0, 3].
    void SetPitch(float pitch);
    bool loop() const { return settings_.loop; }
    void SetLoop(bool loop) { settings_.loop = loop; }
    bool mute() const { return settings_.mute; }
    void SetMute(bool mute) { settings_.mute = mute; }
    // Play on every enable; default false.
    bool playOnAwake() const { return settings_.playOnAwake; }
    void SetPlayOnAwake(bool value) { settings_.playOnAwake = value; }
    float spatialBlend() const { return settings_.spatialBlend; }
    void SetSpatialBlend(float blend);
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return settings_.group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
        settings_.group = std::move(group);
    }

    // From the time set while stopped (0 otherwise); a playing or paused clip restarts from 0.
    // Refused (with a warning) while the source is switched off; nothing without a clip.
    void Play();
    // Stops the clip and every one-shot; time goes back to 0.
    void Stop();
    // Holds the clip and the one-shots where they are.
    void Pause();
    void UnPause();
    // Plays clip once over whatever plays, at volume times volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // The clip or a one-shot is playing and not paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Play position of the clip in seconds.
    float time() const;
    // Clamped to [0, clip length].
    void SetTime(float seconds);
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
    // volume, mute and the mixer group's gain together.
    float EffectiveVolume() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct Settings {
        std::shared_ptr<AudioClip> clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool mute = false;
        bool playOnAwake = false;
        float spatialBlend = 0.0f;
        std::shared_ptr<AudioMixerGroup> group;
    };

    void Advance(double seconds, AudioOutput& output);
    AudioVoice Voice(std::shared_ptr<AudioClip> clip, double position, float volumeScale, bool oneShot) const;
    // The current host's output; nullptr without a host.
    static AudioOutput* Output();
    void FinishClip(AudioVoiceEnd how);

    Settings settings_;
    std::optional<AudioVoice> main_;
    std::vector<AudioVoice> oneShots_;
    double pendingTime_ = 0;
    bool paused_ = false;
};

}  // namespace engine
