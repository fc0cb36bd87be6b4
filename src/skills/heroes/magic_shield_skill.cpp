/*
 * A timed shield that scales incoming damage down while its clock is above zero. Activate fixes
 * the time and the reduction for the whole cast, Tick runs the clock out, and ModifyIncomingDamage
 * applies the stored share. The clock itself is the "shield up" flag, so whatever ends the shield
 * must set it to 0.
 */
#include "skills/heroes/magic_shield_skill.h"

#include <algorithm>

#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/upgraded_stat.h"

namespace game {

float MagicShieldSkill::GetDuration(const AbilityRuntimeInstance* runtime) const {
    // The lower bound keeps the clock above zero after a cast; at 0 the shield would show its
    // effect but never count as up.
    return std::max(0.01f, UpgradedStat(runtime, KeyDuration, duration));
}

float MagicShieldSkill::GetDamageReduction(const AbilityRuntimeInstance* runtime) const {
    // A share above 1 would turn the damage negative, and one below 0 would increase it.
    return std::clamp(UpgradedStat(runtime, KeyDamageReduction, damageReduction), 0.0f, 1.0f);
}

float MagicShieldSkill::GetBaseStatValue(std::string_view key) const {
    if (key == KeyDuration) return duration;
    if (key == KeyDamageReduction) return damageReduction;
    return 0;
}

std::vector<SkillDisplayStat> MagicShieldSkill::GetBaseDisplayStats() const {
    return {SkillDisplayStat("Damage Reduction", damageReduction * 100.0f, "%"),
            SkillDisplayStat("Duration", duration, "s"), SkillDisplayStat("Cooldown", SkillCoolDown, "s")};
}

void MagicShieldSkillLogic::OnBind() {
    const MagicShieldSkill* config = Config();
    if (config == nullptr) return;
    if (SkillVfxInstance* effect = SpawnVfx(config->ShieldVfx())) shieldEffect_ = effect->weak_from_this();
    SetEffectActive(false);
}

void MagicShieldSkillLogic::Activate() {
    const MagicShieldSkill* config = Config();
    // Leaving here while the shield is up also keeps the loop sound from being started a second
    // time.
    if (config == nullptr || shieldTimeLeft_ > 0) return;
    shieldTimeLeft_ = config->GetDuration(Runtime());
    currentReduction_ = config->GetDamageReduction(Runtime());
    SetEffectActive(true);
    PlayLoopSound(AudioClipName::sfx_skill_magicshield);
}

void MagicShieldSkillLogic::Tick(float deltaTime) {
    if (shieldTimeLeft_ <= 0) return;
    shieldTimeLeft_ = std::max(0.0f, shieldTimeLeft_ - deltaTime);
    // Past this point the clock has just reached 0, so the ending runs once per shield.
    if (shieldTimeLeft_ > 0) return;
    currentReduction_ = 0;
    SetEffectActive(false);
    EndLoopSound(AudioClipName::sfx_skill_magicshield, kLoopFadeOutSeconds);
}

void MagicShieldSkillLogic::Stop() {
    shieldTimeLeft_ = 0;
    currentReduction_ = 0;
    EndLoopSound(AudioClipName::sfx_skill_magicshield, 0.0f);
    SetEffectActive(false);
}

DamageInfo MagicShieldSkillLogic::ModifyIncomingDamage(DamageInfo info) {
    if (shieldTimeLeft_ <= 0) return info;
    // With a reduction of 0.3, a hit of 50 becomes 35 and 10 over time becomes 7.
    const float kept = 1.0f - currentReduction_;
    info.Damage *= kept;
    info.DotDamage *= kept;
    return info;
}

void MagicShieldSkillLogic::SetEffectActive(bool active) const {
    if (const std::shared_ptr<SkillVfxInstance> effect = shieldEffect_.lock()) effect->SetActive(active);
}

}  // namespace game
