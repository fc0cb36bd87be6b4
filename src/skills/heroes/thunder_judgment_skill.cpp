/*
 * Runs a charged cast that ends in one shockwave around the hero. CanSelect decides whether the
 * cast is worth starting, OnCastCharge plays the charge effect that OnBind prepared, and Activate
 * takes that effect down, counts the active enemies in the radius and derives a single damage
 * value from the count. The hits and stuns themselves go through HitAndStunActive. Cast end and
 * stop also clear the charge effect, so an interrupted cast leaves none playing.
 */
#include "skills/heroes/thunder_judgment_skill.h"

#include <algorithm>

#include "core/pool/list_pool.h"
#include "core/sound/sound_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "skills/framework/skill_area_gizmo.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/attack_range_ratio.h"
#include "skills/heroes/crowd_in_range.h"
#include "skills/heroes/thunder_strike.h"
#include "skills/heroes/upgraded_stat.h"

namespace game {

float ThunderJudgmentSkill::GetStrikeDamage(const CombatStats* stats, const AbilityRuntimeInstance* runtime,
                                            int enemiesCaught) const {
    if (stats == nullptr) return 0;
    // With a multiplier of 2 and a maximum of 1 the cap becomes 2: extra enemies then add nothing,
    // but the base hit is not reduced.
    const float cap = std::max(maxDamageMultiplier, damageMultiplier);
    // With the default fields, 5 enemies give 2 + 0.1 × 5 = 2.5, and the cap of 5 is reached at
    // 30. The cap limits only this multiple; upgrades and the skill damage bonus are applied on
    // top of it.
    const float multiple =
        std::min(damageMultiplier + damagePerEnemy * static_cast<float>(enemiesCaught), cap);
    float damage = stats->DamagePunch() * UpgradeMultiplier(runtime) * multiple;
    if (UsesSkillDamageBonus()) damage *= 1.0f + stats->SkillDamageBonusPercent() / 100.0f;
    return damage;
}

float ThunderJudgmentSkill::GetShockwaveRadius(const AbilityRuntimeInstance* runtime,
                                               float attackRange) const {
    // An unupgraded ratio of 1.5 with an attack range of 4 gives a radius of 6.
    return UpgradedRangeFromRatio(runtime, KeyRangeRatio, shockwaveRangeRatio, attackRange);
}

float ThunderJudgmentSkill::GetStunDuration(const AbilityRuntimeInstance* runtime) const {
    return std::max(UpgradedStat(runtime, KeyStunDuration, stunDuration), 0.0f);
}

float ThunderJudgmentSkill::GetBaseStatValue(std::string_view key) const {
    if (key == KeyStunDuration) return stunDuration;
    if (key == KeyRangeRatio) return shockwaveRangeRatio;
    return 0;
}

std::vector<SkillDisplayStat> ThunderJudgmentSkill::GetBaseDisplayStats() const {
    // The cap repeats the max from GetStrikeDamage, so the number shown is the one the hit uses.
    return {SkillDisplayStat("Damage", damageMultiplier * 100.0f, "%"),
            SkillDisplayStat("Cooldown", SkillCoolDown, "s"),
            SkillDisplayStat("Per Enemy", damagePerEnemy * 100.0f, "%"),
            SkillDisplayStat("Cap", std::max(maxDamageMultiplier, damageMultiplier) * 100.0f, "%"),
            SkillDisplayStat("Min Enemies", static_cast<float>(minEnemyCount), ""),
            SkillDisplayStat("Radius", shockwaveRangeRatio * 100.0f, "% range"),
            SkillDisplayStat("Stun", stunDuration, "s")};
}

void ThunderJudgmentSkillLogic::OnBind() {
    const ThunderJudgmentSkill* config = Config();
    if (config == nullptr) return;
    SkillVfxInstance* effect = SpawnVfx(config->ChargeVfx());
    if (effect == nullptr) return;
    // Held weakly, because the logic's effect list owns the instance and this member must not
    // prolong its life.
    charge_ = effect->weak_from_this();
    if (const engine::GameObject* prefab = config->ChargeVfx().Prefab.Get())
        effect->SetLocalScale(prefab->transform()->localScale() * config->ChargeVfxScale());
    effect->SetActive(false);
}

SkillVfxInstance* ThunderJudgmentSkillLogic::ChargeEffect() const {
    // The temporary lock ends with this statement, so the raw pointer is good only while the
    // effect list holds the instance. Use it at once and do not store it.
    return IsReleased() ? nullptr : charge_.lock().get();
}

bool ThunderJudgmentSkillLogic::CanSelect() const {
    const ThunderJudgmentSkill* config = Config();
    const PlayerControl* player = Player();
    if (config == nullptr || player == nullptr) return false;
    // Measures the plain attack range, not the shockwave radius: at a ratio of 1.5, enemies in the
    // outer band are struck but do not help to make the skill selectable.
    return HasBossOrCrowdInRange(player->transform()->position(), EffectiveAttackRange(),
                                 config->MinEnemyCount());
}

float ThunderJudgmentSkillLogic::CastWindupDuration() const {
    const ThunderJudgmentSkill* config = Config();
    return config != nullptr ? config->WindupDuration() : 0.0f;
}

float ThunderJudgmentSkillLogic::CastChannelHoldNormalizedTime() const {
    const ThunderJudgmentSkill* config = Config();
    return config != nullptr ? config->ChannelHoldNormalizedTime() : -1.0f;
}

void ThunderJudgmentSkillLogic::OnCastCharge(float timeToRelease) {
    const ThunderJudgmentSkill* config = Config();
    // Played before the effect is looked up, so the sound does not depend on a charge template.
    if (config != nullptr) SoundManager::PlayOnce(config->ChargeSound());
    SkillVfxInstance* effect = ChargeEffect();
    if (effect == nullptr) return;
    if (timeToRelease > 0) {
        effect->PlayForDuration(timeToRelease);
        return;
    }
    // The effect rests inactive between charges, so it is switched on first; clearing then removes
    // leftovers, and playback begins from the start.
    effect->SetActive(true);
    effect->StopAndClear(true);
    effect->Play(true);
}

// May run more than once per cast, from Activate and again from OnCastEnd or Stop; repeating it
// changes nothing.
void ThunderJudgmentSkillLogic::StopCharge() {
    SkillVfxInstance* effect = ChargeEffect();
    if (effect == nullptr) return;
    effect->StopAndClear(true);
    effect->SetActive(false);
}

void ThunderJudgmentSkillLogic::Activate() {
    const ThunderJudgmentSkill* config = Config();
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    const PlayerControl* player = Player();
    if (config == nullptr || Runtime() == nullptr || !enemies || player == nullptr) return;
    StopCharge();
    const engine::Vector3 center = player->transform()->position();
    const float radius = config->GetShockwaveRadius(Runtime(), EffectiveAttackRange());
    ShowThunderStrike(*config, center, radius);

    ListPool<BaseEnemyControl*>::Lease found;
    enemies->GetEnemiesInRange(center, radius, *found);
    // Counted before the first hit because the damage depends on it, so enemies that die during
    // the wave still count towards its strength.
    const int caught = static_cast<int>(std::count_if(found->begin(), found->end(), IsActiveEnemy));
    if (config->DrawDebugArea()) {
        if (SkillAreaGizmo* circle =
                SkillAreaGizmo::CreateCircle(kShockwaveGizmoName, center, radius, {0, 1, 1, 1}))
            engine::Destroy(circle->gameObject(), kShockwaveGizmoSeconds);
    }
    if (caught == 0) return;
    // One roll covers the whole wave: its hits are all critical or all normal.
    const bool critical = RollCrit();
    DamageInfo info{};
    info.Damage = config->GetStrikeDamage(GetCombatStats(), Runtime(), caught) * CritMultiplier(critical);
    info.AttackerPosition = center;
    info.IsCritical = critical;
    info.Source = DamageSource::HeroSkill;
    HitAndStunActive(*found, info, config->GetStunDuration(Runtime()), config->StunTarget());
}

}  // namespace game
