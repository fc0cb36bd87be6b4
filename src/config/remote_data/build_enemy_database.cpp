/*
 * Decides whether an enemy can spawn from two lists that must both know it; an absent list means
 * no.
 */
#include "config/remote_data/build_enemy_database.h"

#include <algorithm>

namespace game {

bool BuildEnemyDatabase::CanSpawn(int32_t enemyId) const {
    if (!EnemyIds) return false;
    // A missing entry is nullopt, which never equals the wrapped id.
    if (std::find(EnemyIds->begin(), EnemyIds->end(), std::optional<int32_t>(enemyId)) == EnemyIds->end())
        return false;
    if (!SpawnTemplates) return false;
    return std::any_of(SpawnTemplates->begin(), SpawnTemplates->end(), [enemyId](const SpawnTemplate& entry) {
        return entry.EnemyID == enemyId && entry.HasTemplate;
    });
}

}  // namespace game
