/*
 * Reduces an enemy database to the ids and spawn templates that remote data validation checks, and
 * registers a callback that supplies them.
 */
#include "config/build_enemy_source.h"

#include "config/config_holder.h"
#include "config/remote_data/remote_data_files.h"

namespace game {

BuildEnemyDatabase DescribeBuildEnemies(const EnemyDatabaseSO& database) {
    BuildEnemyDatabase described;
    described.EnemyIds.emplace();
    for (const auto& enemy : database.Enemies) {
        // A missing enemy keeps its position as an empty id.
        described.EnemyIds->push_back(enemy ? std::optional<int32_t>(enemy->ID) : std::nullopt);
    }
    described.SpawnTemplates.emplace();
    for (const EnemyPrefabConfig& entry : database.EnemyPrefabs) {
        described.SpawnTemplates->push_back({entry.EnemyID, !entry.EnemyPrefab.empty()});
    }
    return described;
}

void UseConfigHolderEnemiesForValidation() {
    // The holder is looked up at each call, so a database assigned later is seen; without one the
    // answer is none.
    RemoteDataFiles::SetBuildEnemySource([]() -> std::optional<BuildEnemyDatabase> {
        auto holder = ConfigHolder::Instance();
        if (!holder || !holder->EnemyDatabase) return std::nullopt;
        return DescribeBuildEnemies(*holder->EnemyDatabase);
    });
}

}  // namespace game
