#pragma once

#include <cstdint>

namespace game {

// What one mastery step grants, as mastery tables store it by number: a stat of the hero, or one of his
// exclusive skills.
enum class HeroMasteryUpgradeType : int32_t {
    Health = 0,
    DamagePunch = 1,
    RangePunch = 2,
    RatePunch = 3,
    // Raises CriticalChange.
    CriticalChance = 4,
    CriticalDamage = 5,
    UnlockSkill = 6
};

}  // namespace game
