#pragma once

#include "core/sound/audio_clip_name.h"

namespace game {

// One holder of a looping sound that several skill objects share: the loop stops only when its last
// holder lets go. Starting the sound is the caller's business. Counts are process-wide, main thread only.
class SkillSharedLoopSound {
public:
    SkillSharedLoopSound() = default;
    SkillSharedLoopSound(const SkillSharedLoopSound&) = delete;
    SkillSharedLoopSound& operator=(const SkillSharedLoopSound&) = delete;
    // A holder that goes away lets go at once.
    ~SkillSharedLoopSound() { Release(0); }

    // Holds the clip; nothing when this holder holds one already.
    void Acquire(AudioClipName clip);
    // Lets go; the last holder stops the loop (faded over fadeOutTime when positive).
    void Release(float fadeOutTime);
    bool IsHeld() const { return held_; }

    static int HolderCount(AudioClipName clip);
    static void ResetStatics();

private:
    AudioClipName clip_ = AudioClipName::None;
    bool held_ = false;
};

}  // namespace game
