/*
 * Counts the recorded events that match both a kind and a clip name, passing over voices without a
 * clip.
 */
#include "engine/audio/simulated_audio_output.h"

#include <algorithm>

namespace engine {

int SimulatedAudioOutput::Count(Kind kind, std::string_view clipName) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Event& event) {
        return event.kind == kind && event.voice.clip && event.voice.clip->name() == clipName;
    }));
}

}  // namespace engine
