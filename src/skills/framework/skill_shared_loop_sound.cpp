#include "skills/framework/skill_shared_loop_sound.h"

#include <map>

#include "core/sound/sound_manager.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

std::map<AudioClipName, int>& Holders() {
    static std::map<AudioClipName, int> holders;
    return holders;
}

const engine::StaticResetRegistration kReset{"SkillSharedLoopSound", &SkillSharedLoopSound::ResetStatics};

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
        --count->second;
        return;
    }
    if (count != Holders().end()) Holders().erase(count);
    engine::Ref<SoundManager> sound = SoundManager::Instance();
    if (!sound) return;
    if (fadeOutTime > 0)
        sound->FadeOutLoop(clip_, fadeOutTime);
    else
        sound->StopLoop(clip_);
}

int SkillSharedLoopSound::HolderCount(AudioClipName clip) {
    const auto count = Holders().find(clip);
    return count != Holders().end() ? count->second : 0;
}

void SkillSharedLoopSound::ResetStatics() {
    Holders().clear();
}

}  // namespace game
