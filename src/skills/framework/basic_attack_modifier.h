#pragma once

#include "core/sound/audio_clip_name.h"

namespace game {

// How the hero's skills change one basic attack; each skill logic changes it in turn.
struct BasicAttackModifier {
    float DamageMultiplier = 1;
    bool Piercing = false;
    float PiercingRangeMultiplier = 1;
    bool HasSoundOverride = false;
    AudioClipName SoundOverride = AudioClipName::None;

    // An attack no skill has changed.
    static constexpr BasicAttackModifier Default() { return {}; }
};

}  // namespace game
