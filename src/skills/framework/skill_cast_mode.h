#pragma once

#include <cstdint>

namespace game {

// How the hero casts a skill: through the skill-cast state and its animation, at once, or never (the skill
// works on its own).
enum class SkillCastMode : int32_t { Animated = 0, Instant = 1, Passive = 2 };

}  // namespace game
