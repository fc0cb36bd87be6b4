#pragma once

#include <string_view>

namespace game {

class AbilityRuntimeInstance;

// The runtime's special stat of key over baseValue; baseValue itself without a runtime.
float UpgradedStat(const AbilityRuntimeInstance* runtime, std::string_view key, float baseValue);

}  // namespace game
