#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/frame_time.h"

namespace engine {

// One sound being played by a source: its clip (the main clip or a one-shot) and where it is.
struct AudioVoice {
    int64_t sourceId = 0;
    std::shared_ptr<AudioClip> clip;
    double position = 0;
    // The source's volume times the one-shot scale, the mixer gain and mute.
    float volume = 1;
    bool oneShot = false;
};

enum class AudioVoiceEnd {
    Ended,    // reached the end of its clip
    Stopped,  // stopped early (Stop, a new clip, a restart, the source switched off)
};

// The sound back-end: it gives the audio clock and is told what the sources play. The sources keep the
// play state, so a back-end only renders or records it.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Seconds of sound played during this frame.
    virtual double Advance(const FrameTime& time) = 0;
    virtual void OnStarted(const AudioVoice& /*voice*/) {}
    virtual void OnFinished(const AudioVoice& /*voice*/, AudioVoiceEnd /*how*/) {}
    virtual void OnPaused(const AudioVoice& /*voice*/) {}
    virtual void OnResumed(const AudioVoice& /*voice*/) {}
};

}  // namespace engine
