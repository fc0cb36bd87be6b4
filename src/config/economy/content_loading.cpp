#include "config/economy/content_loading.h"

#include "config/config_holder.h"
#include "config/content_object.h"
#include "config/economy/economy_json.h"
#include "config/presentation/presentation_json.h"

namespace game {

void LoadEconomyContent(ConfigHolder& holder, const std::filesystem::path& contentFolder) {
    holder.CardPackSO = LoadContentObject<CardPackSO>(contentFolder, "CardPackSO");
    holder.ChestConfigSO = LoadContentObject<ChestConfigSO>(contentFolder, "ChestConfigSO");
    holder.FreeGoldConfigSO = LoadContentObject<FreeGoldConfigSO>(contentFolder, "FreeGoldConfigSO");
    holder.FreeGemConfigSO = LoadContentObject<FreeGemConfigSO>(contentFolder, "FreeGemConfigSO");
    holder.RewardIconDatabase =
        LoadContentObject<RewardIconDatabaseSO>(contentFolder, "RewardIconDatabaseSO");
    holder.AvatarConfigSO = LoadContentObject<AvatarConfigSO>(contentFolder, "AvatarConfigSO");
    holder.FrameConfigSO = LoadContentObject<FrameConfigSO>(contentFolder, "FrameConfigSO");
}

}  // namespace game
