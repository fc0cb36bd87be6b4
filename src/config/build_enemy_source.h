#pragma once

#include "config/enemy_config.h"
#include "config/remote_data/build_enemy_database.h"

namespace game {

// What remote data validation needs to know of an enemy database.
BuildEnemyDatabase DescribeBuildEnemies(const EnemyDatabaseSO& database);

// Makes remote data validation consult the configuration holder's enemy database.
void UseConfigHolderEnemiesForValidation();

}  // namespace game
