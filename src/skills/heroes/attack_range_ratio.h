#pragma once

#include <string_view>

namespace game {

class AbilityRuntimeInstance;

// Stats given as a multiple of the hero's attack range.

// The runtime's stat of key over baseRatio × attackRange, at least 0.01 (also for a value that is not a
// number).
float UpgradedRangeFromRatio(const AbilityRuntimeInstance* runtime, std::string_view key, float baseRatio,
                             float attackRange);
// ratio in metres of the effective attack range of the runtime's hero; ratio itself without one.
float AttackRangeRatioInMetres(const AbilityRuntimeInstance* runtime, float ratio);

}  // namespace game
