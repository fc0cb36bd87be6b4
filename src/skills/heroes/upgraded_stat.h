#pragma once

#include <string_view>

namespace game {

class AbilityRuntimeInstance;

// The runtime's special stat of key over baseValue; baseValue itself without a runtime.
float UpgradedStat(const AbilityRuntimeInstance* runtime, std::string_view key, float baseValue);
// The stat of key over baseValue as a count: rounded to the nearest whole number with halves to the even one
// (2.5 gives 2, 3.5 gives 4), at least 1 (also for a value that is not a number) and at most kMaxSkillCount,
// however far upgrades raise it.
int UpgradedCount(const AbilityRuntimeInstance* runtime, std::string_view key, float baseValue);

}  // namespace game
