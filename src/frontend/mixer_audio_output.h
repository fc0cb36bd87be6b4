#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/audio/audio_output.h"

struct Mix_Chunk;

namespace frontend {

// Plays what the audio sources play on the machine's sound device through SDL2_mixer: a clip sounds from
// soundFolder/<clip name>.ogg or .wav when there is such a file (a clip without one stays silent). Sound
// time follows unscaled frame time as in the simulated output, so the game runs the same with and
// without it. Main thread only.
class MixerAudioOutput final : public engine::AudioOutput {
public:
    // Voices that may sound at once; more are left silent.
    static constexpr int kChannels = 32;

    // Nullptr with the reason in error when the sound device cannot be opened.
    static std::shared_ptr<MixerAudioOutput> Open(std::filesystem::path soundFolder, std::string& error);
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;
    ~MixerAudioOutput() override;

    double Advance(const engine::FrameTime& time) override { return time.unscaledDeltaTime; }
    void OnStarted(const engine::AudioVoice& voice) override;
    void OnFinished(const engine::AudioVoice& voice, engine::AudioVoiceEnd how) override;
    void OnPaused(const engine::AudioVoice& voice) override;
    void OnResumed(const engine::AudioVoice& voice) override;

private:
    struct Token {};

public:
    MixerAudioOutput(Token, std::filesystem::path soundFolder);

private:
    // A voice: its source, its clip's instance id and whether it is a one-shot.
    using VoiceKey = std::tuple<int64_t, int64_t, bool>;
    static VoiceKey KeyOf(const engine::AudioVoice& voice);
    // The clip's sound, read on its first use; nullptr when it has no file or the file does not decode.
    Mix_Chunk* Chunk(const std::string& clipName);
    // The channel the voice sounds on, -1 when none.
    int ChannelOf(const engine::AudioVoice& voice) const;

    std::filesystem::path soundFolder_;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::map<VoiceKey, int> channels_;
};

}  // namespace frontend
