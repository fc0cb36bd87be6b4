#pragma once

#include <cstdint>

#include "core/reward_item.h"

namespace game {

// One day of the deluxe starter pack's schedule. The schedule goes by the entry's position; `day` is only
// the label the designers see.
struct DeluxeStarterPackModel {
    int32_t day = 0;
    RewardList Rewards;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("day", self.day);
        v.Member("Rewards", self.Rewards);
    }
};

}  // namespace game
