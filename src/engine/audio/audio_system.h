#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/frame_service.h"

namespace engine {

class AudioSource;
class Host;

// Plays the enabled audio sources of one host: once per frame, in the task phase, it asks the output
// how much sound time passed and moves every source on by it (times its pitch). The time scale does
// not slow sound down.
class AudioSystem final : public FrameService {
public:
    explicit AudioSystem(Host& host);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem() override;

    // The current host's audio system, made on first use; nullptr without a host.
    static AudioSystem* Current();

    // nullptr installs a fresh SimulatedAudioOutput (the default).
    void SetOutput(std::shared_ptr<AudioOutput> output);
    AudioOutput& output() const { return *output_; }

    void OnTaskPhase(const FrameTime& time) override;
    int sourceCount() const { return static_cast<int>(sources_.size()); }

private:
    friend class AudioSource;
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);

    Host& host_;
    std::shared_ptr<AudioOutput> output_;
    std::vector<AudioSource*> sources_;
};

}  // namespace engine
