/*
 * Builds clips held by shared pointers; make_shared needs the constructor to be public.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
    return std::make_shared<AudioClip>(Token{}, std::move(name), lengthSeconds);
}

// The isfinite test turns away infinity, which would pass the comparison with 0.
AudioClip::AudioClip(Token, std::string name, float lengthSeconds)
    : name_(std::move(name)),
      length_(std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0) {}

}  // namespace engine
