#pragma once

#include <filesystem>
#include <memory>

#include "config/economy_database.h"
#include "config/enemy_config.h"
#include "config/level_config.h"
#include "config/map_database.h"
#include "config/remote_data/user_segment.h"
#include "config/stage_database.h"
#include "config/version_data_so.h"

namespace game {

class ConfigHolder;

// The configuration objects shipped with the game, one JSON file per object in the content folder
// (stages as "Stage_<id>.json", named by the stage database). A missing or unreadable file gives none
// and is logged; the game never needs the network for any of them.
struct BuiltInContent {
    std::shared_ptr<StageDatabaseSO> StageDatabase;
    std::shared_ptr<EnemyDatabaseSO> EnemyDatabase;
    std::shared_ptr<UserSegmentConfigSO> UserSegmentConfig;
    std::shared_ptr<LevelConfigSO> LevelConfig;
    std::shared_ptr<MapDatabaseSO> MapDatabase;
    std::shared_ptr<EconomyDatabaseSO> EconomyDatabase;
    std::shared_ptr<VersionDataSO> VersionData;

    static BuiltInContent Load(const std::filesystem::path& contentFolder);
    // Sets the holder's references to the loaded objects, then rebuilds its lookups.
    void AssignTo(ConfigHolder& holder) const;
};

}  // namespace game
