#pragma once

#include <string>

#include "core/reward_item.h"

namespace game {

// The "x{0:N0}" count a wheel slot or chance row shows for its rewards: the summed quantity of a single
// reward, the number of rewards for a bundle of two or more, 0 for none.
std::string RewardQuantityText(const RewardList* rewards);

}  // namespace game
