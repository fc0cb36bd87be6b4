#pragma once

#include <cstdint>

namespace game {

// How a level-up card's value moves its stat (CombatStats::ComputeNewValue).
enum class StatFormulaType : int32_t {
    // c × (1 + v / 100); the attack range stays within 2..10.
    MultiplyPercentIncrease = 0,
    // c × (1 − v / 100), for the attack interval, where smaller is better.
    MultiplyPercentDecrease = 1,
    // c + v within 0..100.
    AddPercentPoints = 2,
    AddFlat = 3,
    SkillDamageBonusAdd = 4,
};

}  // namespace game
