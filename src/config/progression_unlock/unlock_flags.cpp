#include "config/progression_unlock/unlock_flags.h"

namespace game {
namespace {

// The names of None, the two single flags and All, in value order; other values as their number.
std::string NameOf(int32_t value, const char* const (&names)[4]) {
    if (value >= 0 && value < 4) return names[value];
    return std::to_string(value);
}

}  // namespace

std::string FlagName(GameSpeedOption speeds) {
    static const char* const kNames[4] = {"None", "X2", "X3", "All"};
    return NameOf(static_cast<int32_t>(speeds), kNames);
}

std::string FlagName(RogueLikeRewardedAction actions) {
    static const char* const kNames[4] = {"None", "Reroll", "ClaimAll", "All"};
    return NameOf(static_cast<int32_t>(actions), kNames);
}

}  // namespace game
