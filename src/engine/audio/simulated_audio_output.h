#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

// A silent back-end: sound time follows unscaled frame time, so play positions advance
// deterministically, and every voice event is kept in order.
class SimulatedAudioOutput final : public AudioOutput {
public:
    enum class Kind { Started, Ended, Stopped, Paused, Resumed };

    struct Event {
        Kind kind;
        AudioVoice voice;
    };

    double Advance(const FrameTime& time) override { return time.unscaledDeltaTime; }
    void OnStarted(const AudioVoice& voice) override { events_.push_back({Kind::Started, voice}); }
    void OnFinished(const AudioVoice& voice, AudioVoiceEnd how) override {
        events_.push_back({how == AudioVoiceEnd::Ended ? Kind::Ended : Kind::Stopped, voice});
    }
    void OnPaused(const AudioVoice& voice) override { events_.push_back({Kind::Paused, voice}); }
    void OnResumed(const AudioVoice& voice) override { events_.push_back({Kind::Resumed, voice}); }

    const std::vector<Event>& events() const { return events_; }
    // How many events of that kind concern a clip of that name.
    int Count(Kind kind, std::string_view clipName) const;
    void Clear() { events_.clear(); }

private:
    std::vector<Event> events_;
};

}  // namespace engine
