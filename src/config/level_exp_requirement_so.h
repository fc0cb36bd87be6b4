#pragma once

#include <vector>

namespace game {

// The experience the hero needs to leave each in-run level.
class LevelExpRequirementSO {
public:
    // Index level - 1: the experience needed to leave that level.
    std::vector<float> ExpRequirements{100, 150, 220, 320, 450};
    // Added per level beyond the listed ones.
    float ExpGrowthPerLevel = 100;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("ExpRequirements", self.ExpRequirements);
        v.Member("ExpGrowthPerLevel", self.ExpGrowthPerLevel);
    }

    // 0 below level 1; the listed entry when there is one; else the last entry (100 when none is listed)
    // plus ExpGrowthPerLevel for every level beyond the list.
    float GetRequiredExp(int currentLevel) const;
};

}  // namespace game
