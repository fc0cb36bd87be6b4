#pragma once

#include <nlohmann/json_fwd.hpp>

#include "config/economy_database.h"
#include "config/enemy_config.h"
#include "config/level_config.h"
#include "config/map_database.h"
#include "config/remote_data/user_segment.h"
#include "config/stage_database.h"
#include "config/version_data_so.h"

namespace game {

// Reading of the built-in configuration objects from their JSON form through the JSON field reader.
// Members a file lacks, or sets to null, keep the type's defaults; a member of the wrong type throws a
// std::exception naming its path.
StageConfigSO StageFromJson(const nlohmann::json& json);
// The constants only; the stage list is a list of stage file names, read by the content loader.
StageDatabaseSO StageDatabaseFromJson(const nlohmann::json& json);
EnemyDatabaseSO EnemyDatabaseFromJson(const nlohmann::json& json);
UserSegmentConfigSO UserSegmentConfigFromJson(const nlohmann::json& json);
LevelConfigSO LevelConfigFromJson(const nlohmann::json& json);
MapDatabaseSO MapDatabaseFromJson(const nlohmann::json& json);
EconomyDatabaseSO EconomyDatabaseFromJson(const nlohmann::json& json);
VersionDataSO VersionDataFromJson(const nlohmann::json& json);

}  // namespace game
