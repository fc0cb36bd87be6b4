#pragma once

#include <cstdint>

namespace game {

// Who dealt a hit.
enum class DamageSource : int32_t {
    Unknown = 0,
    HeroBasicAttack = 1,
    HeroSkill = 2,
    EnemyAttack = 3,
    Pet = 4
};

}  // namespace game
