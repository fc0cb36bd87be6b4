#pragma once

#include <cstdint>

namespace game {

// The kinds of level-up card a run offers.
enum class RoguelikeCardType : int32_t { HeroStat = 0, NewSkill = 1, SkillUpgrade = 2 };

}  // namespace game
