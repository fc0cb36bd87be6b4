/*
 * Writes an enemy's status effect into a hit, and looks up enemy configurations and template names
 * by id. Both lookups share Initialize, so a miss in either rebuilds both maps. A known id is
 * answered without a rebuild, so a different entry put in the list under that id shows only after
 * Initialize runs.
 */
#include "config/enemy_config.h"

namespace game {

void EnemyAttackStatusEffect::ApplyTo(DamageInfo& info) const {
    if (!IsActive()) return;
    info.StatusEffect = Effect;
    info.StatusDuration = Duration;
    if (Effect == PlayerStatusEffectType::Frozen) {
        info.AttackSpeedReductionPercent = AttackSpeedReductionPercent;
        // Frozen leaves the damage-over-time fields of the hit as they were.
        return;
    }
    // The other effects tick for as long as they last: the defaults give 1 damage per second for 2
    // seconds.
    info.DotDamage = DotDamagePerSecond;
    info.DotDuration = Duration;
    if (Effect == PlayerStatusEffectType::Poison && UsePoisonPalette) {
        info.HasPoisonPalette = true;
        info.PoisonColor = PoisonColor;
        info.PoisonDeepColor = PoisonDeepColor;
    } else if (Effect == PlayerStatusEffectType::Burning) {
        info.HealReductionPercent = HealReductionPercent;
    }
}

void EnemyDatabaseSO::Initialize() {
    enemyConfigsDict_.clear();
    for (const auto& enemy : Enemies)
        if (enemy) enemyConfigsDict_.insert_or_assign(enemy->ID, enemy);
    enemyPrefabsDict_.clear();
    // An unnamed entry is skipped, so it does not displace an earlier named one with the same id.
    for (const EnemyPrefabConfig& entry : EnemyPrefabs)
        if (!entry.EnemyPrefab.empty()) enemyPrefabsDict_.insert_or_assign(entry.EnemyID, entry.EnemyPrefab);
}

std::shared_ptr<EnemyConfigs> EnemyDatabaseSO::GetEnemyConfig(int32_t id) {
    if (!enemyConfigsDict_.contains(id)) Initialize();
    const auto found = enemyConfigsDict_.find(id);
    return found == enemyConfigsDict_.end() ? nullptr : found->second;
}

std::optional<std::string> EnemyDatabaseSO::GetEnemyPrefab(int32_t id) {
    if (!enemyPrefabsDict_.contains(id)) Initialize();
    const auto found = enemyPrefabsDict_.find(id);
    if (found == enemyPrefabsDict_.end()) return std::nullopt;
    return found->second;
}

}  // namespace game
