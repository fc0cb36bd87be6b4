#pragma once

#include <cstdint>
#include <string>

namespace game {

// Game speeds a milestone can unlock (flags).
enum class GameSpeedOption : int32_t { None = 0, X2 = 1, X3 = 2, All = 3 };

// Rewarded actions of the level-up offers a milestone can unlock (flags).
enum class RogueLikeRewardedAction : int32_t { None = 0, Reroll = 1, ClaimAll = 2, All = 3 };

std::string FlagName(GameSpeedOption speeds);
std::string FlagName(RogueLikeRewardedAction actions);

// `value` is not None and every bit of it is in `set`.
template <class Flags>
bool IncludesFlags(Flags set, Flags value) {
    const auto bits = static_cast<int32_t>(value);
    return bits != 0 && (static_cast<int32_t>(set) & bits) == bits;
}

}  // namespace game
