#include "challenges/challenge_config_so.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "config/builtin/config_json.h"
#include "config/content_object.h"
#include "config/stage_config.h"
#include "engine/platform/log.h"

namespace game {

RewardItem ChallengeRewardEntry::ToRewardItem() const {
    RewardItem item;
    item.RewardType = RewardType;
    item.ItemId = ItemId;
    // nearbyint rounds halves to even in the default rounding mode; the bound keeps the cast defined.
    const float rounded = std::nearbyint(Amount);
    item.Quantity = std::isfinite(rounded) ? static_cast<int32_t>(std::clamp(rounded, -2.0e9f, 2.0e9f)) : 0;
    item.RarityType =
        RewardType == RewardType::RarityShard ? static_cast<RarityType>(ItemId) : RarityType::Common;
    return item;
}

bool ChallengeConfigSO::TryGetDifficulty(int32_t difficulty, const ChallengeDifficultyConfig*& entry) const {
    entry = nullptr;
    if (difficulty <= 0) return false;
    for (const ChallengeDifficultyConfig& candidate : Difficulties) {
        if (candidate.Difficulty != difficulty) continue;
        entry = &candidate;
        return true;
    }
    return false;
}

std::shared_ptr<ChallengeConfigSO> ChallengeConfigSO::Load(const std::filesystem::path& folder,
                                                           const std::string& name) {
    std::shared_ptr<ChallengeConfigSO> config = LoadContentObject<ChallengeConfigSO>(folder, name);
    if (!config) return nullptr;
    for (ChallengeDifficultyConfig& difficulty : config->Difficulties) {
        const std::optional<nlohmann::json> json = ReadContentJson(folder / (difficulty.Stage + ".json"));
        if (!json) continue;
        try {
            difficulty.StageConfig = std::make_shared<StageConfigSO>(StageFromJson(*json));
        } catch (const std::exception& failure) {
            engine::Log::Warning("Challenge {} difficulty {}: stage {} is malformed: {}", name,
                                 difficulty.Difficulty, difficulty.Stage, failure.what());
        }
    }
    return config;
}

}  // namespace game
