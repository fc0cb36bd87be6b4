/*
 * A timed buff that multiplies basic-attack damage. Activate stores the upgraded time and bonus
 * and sets the active flag, which Tick and ModifyBasicAttack check before doing anything. Both
 * expiry and Stop go through EndBuff, so the flag, the clock and the effect change together.
 */
#include "skills/heroes/mushin_skill.h"

#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/upgraded_stat.h"

namespace game {

float MushinSkill::GetDuration(const AbilityRuntimeInstance* runtime) const {
    return UpgradedStat(runtime, KEY_BUFF_DURATION, BaseDuration);
}

float MushinSkill::GetDamageBonus(const AbilityRuntimeInstance* runtime) const {
    // Upgrades add to the bonus instead of scaling it: a base of 0.3 with a damage factor of 1.2
    // gives 0.5.
    return BaseDamageBonus + UpgradeMultiplier(runtime) - 1.0f;
}

float MushinSkill::GetBaseStatValue(std::string_view key) const {
    if (key == KEY_BUFF_DURATION) return BaseDuration;
    if (key == KEY_DAMAGE_BONUS) return BaseDamageBonus;
    return 0;
}

std::vector<SkillDisplayStat> MushinSkill::GetBaseDisplayStats() const {
    return {SkillDisplayStat("Duration", BaseDuration, "s"),
            SkillDisplayStat("Damage Bonus", BaseDamageBonus * 100.0f, "%"),
            SkillDisplayStat("Cooldown", SkillCoolDown, "s")};
}

void MushinSkillLogic::OnBind() {
    const MushinSkill* config = Config();
    if (config == nullptr) return;
    if (SkillVfxInstance* effect = SpawnVfx(config->BuffVfx)) buffEffect_ = effect->weak_from_this();
    SetEffectActive(false);
}

void MushinSkillLogic::Activate() {
    const MushinSkill* config = Config();
    if (config == nullptr) return;
    // A recast during the buff replaces the remaining time; it does not add to it.
    timeLeft_ = config->GetDuration(Runtime());
    currentBonus_ = config->GetDamageBonus(Runtime());
    buffActive_ = true;
    SetEffectActive(true);
}

void MushinSkillLogic::Tick(float deltaTime) {
    if (!buffActive_) return;
    timeLeft_ -= deltaTime;
    if (timeLeft_ <= 0) EndBuff();
}

void MushinSkillLogic::Stop() {
    EndBuff();
}

void MushinSkillLogic::ModifyBasicAttack(BasicAttackModifier& modifier) {
    // Multiplies into what the modifier already holds: a multiplier of 2 with a bonus of 0.3
    // becomes 2.6.
    if (buffActive_) modifier.DamageMultiplier *= 1.0f + currentBonus_;
}

// May run with no buff active, as Stop does not check. The stored bonus keeps its last value, and
// the cleared flag is what stops it from applying.
void MushinSkillLogic::EndBuff() {
    buffActive_ = false;
    timeLeft_ = 0;
    SetEffectActive(false);
}

void MushinSkillLogic::SetEffectActive(bool active) const {
    if (const std::shared_ptr<SkillVfxInstance> effect = buffEffect_.lock()) effect->SetActive(active);
}

}  // namespace game
