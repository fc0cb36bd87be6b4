/*
 * Reads the experience needed for a level from the list, or extends the list linearly.
 */
#include "config/level_exp_requirement_so.h"

#include <cstddef>

namespace game {

float LevelExpRequirementSO::GetRequiredExp(int currentLevel) const {
    if (currentLevel < 1) return 0;
    const auto index = static_cast<std::size_t>(currentLevel - 1);
    if (index < ExpRequirements.size()) return ExpRequirements[index];
    const float last = ExpRequirements.empty() ? 100.0f : ExpRequirements.back();
    // With the default five entries, level 7 has index 6, so beyond is 2 and the result is 450 + 2
    // * 100 = 650.
    const auto beyond = static_cast<float>(index + 1 - ExpRequirements.size());
    return last + ExpGrowthPerLevel * beyond;
}

}  // namespace game
