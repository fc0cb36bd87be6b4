/*
 * Adds up enemy counts from spawn entries to waves to a whole stage, with missing entries and
 * waves counting as zero.
 */
#include "config/stage_config.h"

namespace game {

int StageEnemyConfig::TotalEnemyCount() const {
    int total = 0;
    for (const auto& entry : WayEnemies)
        if (entry) total += entry->EnemyCount;
    return total;
}

int StageConfigSO::TotalEnemyCount() const {
    int total = 0;
    for (const auto& wave : StageEnemyConfigs)
        if (wave) total += wave->TotalEnemyCount();
    return total;
}

}  // namespace game
