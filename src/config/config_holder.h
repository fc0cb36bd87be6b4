#pragma once

#include <memory>

#include "core/mono_singleton.h"

namespace game {

class EquipmentDatabaseSO;
class HeroDatabaseSO;
class ProgressionBarConfigSO;
class StageDatabaseSO;
struct PlayerDefaultConfigSO;

// The one access point to the game's configuration objects. Each reference is set when the game is
// assembled; an empty one counts as missing.
class ConfigHolder : public MonoSingleton<ConfigHolder> {
public:
    std::shared_ptr<game::ProgressionBarConfigSO> ProgressionBarConfigSO;
    std::shared_ptr<PlayerDefaultConfigSO> PlayerDefaultConfig;
    std::shared_ptr<StageDatabaseSO> StageDatabase;
    std::shared_ptr<HeroDatabaseSO> HeroDatabase;
    std::shared_ptr<EquipmentDatabaseSO> EquipmentDatabase;

    // The stage database in force: the built-in one (downloaded data is not applied here yet).
    StageDatabaseSO* ActiveStageDatabase() const;
};

}  // namespace game
