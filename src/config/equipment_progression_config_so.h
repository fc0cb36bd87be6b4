#pragma once

#include <cstdint>

namespace game {

// How an upgrade cost is made whole; Unset keeps upgrades off.
enum class EquipmentCostRounding : int32_t { Unset = 0, Ceiling = 1, Floor = 2, Nearest = 3 };

// Slot levels and upgrade costs, one for all slots. With the construction values nothing can be upgraded
// until the content chooses a rounding.
class EquipmentProgressionConfigSO {
public:
    static constexpr float DefaultSlotLevelGrowthPercent = 5;

    int MaxSlotLevel = 1;
    // Main-stat growth per slot level above 1, in percent.
    float SlotLevelGrowthPercent = DefaultSlotLevelGrowthPercent;
    // The cost from level 1 to 2 before rounding; each further level multiplies it by UpgradeCostGrowth.
    float BaseUpgradeCost = 1;
    float UpgradeCostGrowth = 1.085f;
    EquipmentCostRounding CostRounding = EquipmentCostRounding::Unset;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("MaxSlotLevel", self.MaxSlotLevel);
        v.Member("SlotLevelGrowthPercent", self.SlotLevelGrowthPercent);
        v.Member("BaseUpgradeCost", self.BaseUpgradeCost);
        v.Member("UpgradeCostGrowth", self.UpgradeCostGrowth);
        v.Member("CostRounding", self.CostRounding);
    }

    bool IsConfigured() const;
    // The price of raising a slot from currentLevel to currentLevel + 1: false (cost 0) outside
    // 1..MaxSlotLevel-1, without a rounding, or when the whole price is not within 1..2^31-1.
    bool TryGetUpgradeCost(int currentLevel, int& cost) const;
};

}  // namespace game
