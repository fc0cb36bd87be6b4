/*
 * Counts the holders of each looping clip in one shared map and ends the loop with the last of
 * them. The held_ flag lets an object count once at most, so a repeated Acquire or Release changes
 * nothing.
 */
#include "skills/framework/skill_shared_loop_sound.h"

#include <map>

#include "engine/platform/static_resets.h"
#include "skills/framework/skill_base_logic.h"

namespace game {
namespace {

std::map<AudioClipName, int>& Holders() {
    static std::map<AudioClipName, int> holders;
    return holders;
}

const engine::StaticResetRegistration kSkillSharedLoopSoundReset{"SkillSharedLoopSound",
                                                                 &SkillSharedLoopSound::ResetStatics};

}  // namespace

void SkillSharedLoopSound::Acquire(AudioClipName clip) {
    if (held_) return;
    clip_ = clip;
    held_ = true;
    ++Holders()[clip];
}

void SkillSharedLoopSound::Release(float fadeOutTime) {
    if (!held_) return;
    held_ = false;
    const auto count = Holders().find(clip_);
    if (count != Holders().end() && count->second > 1) {
        // With two holders, the first release lowers 2 to 1 and the loop plays on.
        --count->second;
        return;
    }
    // After ResetStatics an object still marked as held finds no count and ends the loop itself.
    if (count != Holders().end()) Holders().erase(count);
    SkillBaseLogic::EndLoopSound(clip_, fadeOutTime);
}

int SkillSharedLoopSound::HolderCount(AudioClipName clip) {
    const auto count = Holders().find(clip);
    return count != Holders().end() ? count->second : 0;
}

void SkillSharedLoopSound::ResetStatics() {
    Holders().clear();
}

}  // namespace game
