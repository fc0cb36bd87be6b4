#pragma once

#include <variant>

#include "roguelike/hero_stat_card_data.h"
#include "roguelike/new_skill_card_data.h"
#include "roguelike/skill_upgrade_card_data.h"

namespace game {

// One card of a level-up offer: a hero stat upgrade, a new skill or an upgrade of a running skill.
using RoguelikeCard = std::variant<HeroStatCardData, NewSkillCardData, SkillUpgradeCardData>;

}  // namespace game
