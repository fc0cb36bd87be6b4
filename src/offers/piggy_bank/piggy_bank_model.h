#pragma once

#include <cstdint>
#include <vector>

#include "core/reward_item.h"

namespace game {

// One tier of the energy piggy bank's ladder.
struct PiggyBankModel {
    // 0 is not a valid id.
    int32_t id = 0;
    // Points per unit of energy spent; a negative value counts as 0.
    int32_t perPoint = 0;
    // From here the bank can be bought.
    int32_t minPoint = 0;
    // Filling stops here and the payout is whole; below 1 the bank has no maximum.
    int32_t maxPoint = 0;
    // The payout of a bank at maxPoint.
    RewardList Rewards{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("id", self.id);
        v.Member("perPoint", self.perPoint);
        v.Member("minPoint", self.minPoint);
        v.Member("maxPoint", self.maxPoint);
        v.Member("Rewards", self.Rewards);
    }
};

// The authored tiers, in ladder order; read-only once loaded.
class PiggyBankEnergyCollection {
public:
    std::vector<PiggyBankModel> dataGroups;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("dataGroups", self.dataGroups);
    }
};

}  // namespace game
