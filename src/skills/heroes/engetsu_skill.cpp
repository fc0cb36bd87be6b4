/*
 * Deals one instant hit to each living enemy in the hero's attack range. Activate fills a single
 * DamageInfo and uses it for all targets, and nothing is kept between casts.
 */
#include "skills/heroes/engetsu_skill.h"

#include "core/pool/list_pool.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"

namespace game {

float EngetsuSkill::GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const {
    // Upgrades add to the base instead of scaling it: a factor of 1.2 gives 1.8 + 0.2 = 2.0, not
    // 2.16.
    return BaseDamagePercent + (UpgradeMultiplier(runtime) - 1.0f);
}

std::vector<SkillDisplayStat> EngetsuSkill::GetBaseDisplayStats() const {
    return {SkillDisplayStat("Damage", BaseDamagePercent * 100.0f, "%"),
            SkillDisplayStat("Cooldown", SkillCoolDown, "s")};
}

void EngetsuSkillLogic::Activate() {
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    const CombatStats* stats = GetCombatStats();
    const PlayerControl* player = Player();
    if (!enemies || stats == nullptr || player == nullptr || BaseConfig() == nullptr) return;
    DamageInfo info{};
    info.Damage = BaseConfig()->GetHitDamage(stats, Runtime());
    info.KnockbackDistance = stats->KnockBack();
    info.AttackerPosition = player->transform()->position();
    info.Source = DamageSource::HeroSkill;
    ListPool<BaseEnemyControl*>::Lease found;
    enemies->GetEnemiesInRange(info.AttackerPosition, EffectiveAttackRange(), *found);
    for (BaseEnemyControl* enemy : *found) {
        // Tested right before each hit, so an enemy removed by an earlier hit of this loop is
        // skipped.
        if (engine::IsAlive(enemy)) enemy->TakeDamage(info);
    }
}

}  // namespace game
