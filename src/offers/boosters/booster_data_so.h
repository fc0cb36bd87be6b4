#pragma once

#include <cstdint>

#include "config/sprite.h"
#include "core/reward_type.h"

namespace game {

// One booster's configuration: the item it is, its gold price, the level it opens at and its icon.
struct BoosterDataSO {
    RewardType BoosterType = RewardType::None;
    int32_t BoosterCost = 0;
    int32_t LevelOpen = 0;
    Sprite BoosterIcon;
};

}  // namespace game
