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

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("GoldReward", self.GoldReward);
        v.Member("LevelIcon", self.LevelIcon);
        v.Member("LevelType", self.LevelType);
    }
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

    // Renumber() after reading.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("LevelStartLoopCampaign", self.LevelStartLoopCampaign);
        v.Member("LevelConfigDataList", self.LevelConfigDataList);
    }
};

}  // namespace game
