/*
 * A timed state that changes how basic attacks behave while it lasts. Activate starts the clock,
 * Tick or Stop clears it, and ModifyBasicAttack reads the flag for each modifier it is handed.
 */
#include "skills/heroes/piercing_focus_skill.h"

#include <algorithm>

#include "skills/heroes/upgraded_stat.h"

namespace game {

float PiercingFocusSkill::GetDuration(const AbilityRuntimeInstance* runtime) const {
    // Keeps the time positive even if upgrades push the stat to 0 or below.
    return std::max(0.01f, UpgradedStat(runtime, KeyDuration, duration));
}

float PiercingFocusSkill::GetBaseStatValue(std::string_view key) const {
    return key == KeyDuration ? duration : 0.0f;
}

std::vector<SkillDisplayStat> PiercingFocusSkill::GetBaseDisplayStats() const {
    return {SkillDisplayStat("Damage", damageMultiplier * 100.0f, "%"),
            SkillDisplayStat("Cooldown", SkillCoolDown, "s"), SkillDisplayStat("Duration", duration, "s")};
}

void PiercingFocusSkillLogic::Activate() {
    const PiercingFocusSkill* config = Config();
    // A repeated cast neither restarts nor extends the running focus.
    if (config == nullptr || focusActive_) return;
    focusActive_ = true;
    timeLeft_ = config->GetDuration(Runtime());
}

void PiercingFocusSkillLogic::Tick(float deltaTime) {
    if (!focusActive_) return;
    timeLeft_ -= deltaTime;
    if (timeLeft_ > 0) return;
    timeLeft_ = 0;
    focusActive_ = false;
}

void PiercingFocusSkillLogic::Stop() {
    focusActive_ = false;
    timeLeft_ = 0;
}

void PiercingFocusSkillLogic::ModifyBasicAttack(BasicAttackModifier& modifier) {
    if (!focusActive_) return;
    // These fields are assigned, not combined, so earlier values in the modifier are replaced; its
    // damage multiplier is left alone.
    modifier.Piercing = true;
    modifier.PiercingRangeMultiplier = kPiercingRangeMultiplier;
    modifier.HasSoundOverride = true;
    modifier.SoundOverride = AudioClipName::sfx_skill_piecing;
}

}  // namespace game
