#pragma once

#include <memory>

#include "config/economy/card_pack_so.h"
#include "config/economy/chest_config_so.h"
#include "config/economy/free_reward_configs.h"
#include "config/economy/reward_icon_database_so.h"
#include "config/presentation/avatar_frame_config_so.h"
#include "core/mono_singleton.h"
#include "pets/pet_database_so.h"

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

    // Economy, shop and profile configuration.
    std::shared_ptr<game::CardPackSO> CardPackSO;
    std::shared_ptr<game::ChestConfigSO> ChestConfigSO;
    std::shared_ptr<game::FreeGoldConfigSO> FreeGoldConfigSO;
    std::shared_ptr<game::FreeGemConfigSO> FreeGemConfigSO;
    std::shared_ptr<RewardIconDatabaseSO> RewardIconDatabase;
    std::shared_ptr<game::AvatarConfigSO> AvatarConfigSO;
    std::shared_ptr<game::FrameConfigSO> FrameConfigSO;
    std::shared_ptr<PetDatabaseSO> PetDatabase;
    // Number of configured campaign stages; the stage configuration keeps it.
    int StageCount = 0;

    // The stage database in force: the built-in one (downloaded data is not applied here yet).
    StageDatabaseSO* ActiveStageDatabase() const;
};

}  // namespace game
