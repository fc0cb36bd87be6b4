#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

enum class LevelType { None = 0, Normal = 1, Medium = 2, Hard = 3, Extreme = 4 };

struct LevelConfigData {
    int32_t Level = 0;  // 1-based position in the list
    int32_t GoldReward = 0;
    std::string LevelIcon;
    game::LevelType LevelType = game::LevelType::None;
};

// The campaign levels; levels past the list loop over its last ones.
class LevelConfigSO {
public:
    int32_t LevelStartLoopCampaign = 1;
    std::vector<LevelConfigData> LevelConfigDataList;

    int32_t GetLevelToLoad(int32_t playerCurrentLevel) const;
    const LevelConfigData* GetLevelConfigData(int32_t levelId) const;
    // Sets every entry's Level to its 1-based position.
    void Renumber();
};

}  // namespace game
