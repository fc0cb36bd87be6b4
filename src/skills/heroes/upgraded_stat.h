#pragma once

#include <string_view>

namespace game {

class AbilityRuntimeInstance;

// The runtime's special stat of key over baseValue; baseValue itself without a runtime.
float UpgradedStat(const AbilityRuntimeInstance* runtime, std::string_view key, float baseValue);
// The upgraded stat as a count: rounded half to even, at least 1 (also for a value that is not a number).
int UpgradedCount(const AbilityRuntimeInstance* runtime, std::string_view key, float baseValue);

}  // namespace game
