#pragma once

#include <memory>
#include <vector>

#include "core/sound/audio_clip_name.h"
#include "engine/audio/audio_clip.h"

namespace game {

// One row of the sound table: a sound id, its clips and its playback volume.
struct SoundData {
    AudioClipName Name = AudioClipName::None;
    // May be empty.
    std::shared_ptr<engine::AudioClip> Clip;
    // Empty entries are skipped.
    std::vector<std::shared_ptr<engine::AudioClip>> Variations;
    float VolumeDefault = 1.0f;

    // Uniform over the primary clip and the non-empty variations; nullptr when there is none.
    std::shared_ptr<engine::AudioClip> GetRandomClip() const;
};

}  // namespace game
