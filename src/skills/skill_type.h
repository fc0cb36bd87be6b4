#pragma once

#include <cstdint>

namespace game {

// A skill's kind, as skill configurations store it by number; keys the skill-logic factory.
enum class SkillType : int32_t {
    None = 0,
    BulletRain = 10,
    BulletSpin = 11,
    // The gunner's twin shot.
    TwinShot = 12
};

}  // namespace game
