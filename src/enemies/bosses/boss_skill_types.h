#pragma once

#include <cstdint>

namespace game {

// The kind of a boss skill; the numbers are fixed by content.
enum class BossSkillType : int32_t {
    None = 0,
    MeleeAttack = 1,
    ForwardStrike = 3,
    RangedProjectile = 5,
    StateChain = 12,
};

// What a running skill answers each frame.
enum class BossSkillStatus : int32_t {
    Running = 0,
    Completed = 1,
    Aborted = 2,
};

}  // namespace game
