#pragma once

#include <cstdint>

#include "config/sprite.h"
#include "offers/boosters/booster_type.h"

namespace game {

// One booster's configuration: the booster it is, its gold price, the level it opens at and its icon.
struct BoosterDataSO {
    game::BoosterType BoosterType = game::BoosterType::None;
    int32_t BoosterCost = 0;
    int32_t LevelOpen = 0;
    Sprite BoosterIcon;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("BoosterType", self.BoosterType);
        v.Member("BoosterCost", self.BoosterCost);
        v.Member("LevelOpen", self.LevelOpen);
        v.Member("BoosterIcon", self.BoosterIcon);
    }
};

}  // namespace game
