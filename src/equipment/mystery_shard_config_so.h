#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/rarity_type.h"

namespace game {

struct MysteryShardWeight {
    RarityType Rarity = RarityType::Common;
    float Weight = 0;

    MysteryShardWeight() = default;
    MysteryShardWeight(RarityType rarity, float weight) : Rarity(rarity), Weight(weight) {}

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Rarity", self.Rarity);
        v.Member("Weight", self.Weight);
    }
};

// The rarity odds of a mystery shard reward.
class MysteryShardConfigSO {
public:
    static constexpr size_t kRarityCount = 6;

    // The configuration's name in messages.
    std::string name = "MysteryShardConfig";
    std::vector<MysteryShardWeight> Weights = {{RarityType::Common, 50},      {RarityType::UnCommon, 25},
                                               {RarityType::Rare, 15},        {RarityType::Epic, 7},
                                               {RarityType::Legendary, 2.5f}, {RarityType::Mythic, 0.5f}};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Weights", self.Weights);
    }

    // One cell per rarity value: the positive weights of valid rarities, summed; other entries count
    // nothing.
    std::array<float, kRarityCount> GetRarityWeights() const;
    // False, with a message naming the configuration, when no rarity has a positive weight.
    bool TryValidate(std::string& error) const;
    // The rarity value of the roll, or -1.
    int PickRarity(double unitRoll) const;
};

}  // namespace game
