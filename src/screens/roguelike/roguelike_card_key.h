#pragma once

#include <string>

#include "roguelike/roguelike_card.h"

namespace game {

// The card's offer content key: "stat_" and the stat's name for a stat card, "skill_{ID}_new" for a new
// skill, "skill_{ID}_{SkillStatType}" with "_{SpecialStatKey}" when the upgrade has a special value for a
// skill upgrade. A card without its skill gives the ID 0.
std::string RoguelikeCardContentKey(const RoguelikeCard& card);

}  // namespace game
