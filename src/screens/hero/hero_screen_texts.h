#pragma once

#include <string>
#include <vector>

#include "config/hero_mastery_upgrade_type.h"
#include "data/records/player_stats.h"

namespace game {

struct HeroMasteryLevelConfig;

// The texts and numbers of the hero screen's detail that come from the configuration alone.
namespace hero_screen_texts {

// "ui_hero_unlock" with the skill's coloured description for a skill step (empty without a skill); for a
// stat step the effect's translated description without trailing white space and one trailing stop,
// then the coloured value, a plus before values from 0 up: "Attack speed <color=#41D800>-0.1</color>".
std::string MasteryEffectText(const HeroMasteryLevelConfig& step);

// One statistic row of the detail: its value, the icon kind, its suffix and display multiplier.
struct StatRow {
    float value = 0;
    HeroMasteryUpgradeType iconType = HeroMasteryUpgradeType::Health;
    std::string suffix;
    float displayMultiplier = 1;
};
// Health, damage, range, attack interval, critical chance ("%", x100 for a fraction in (0, 1]) and
// critical damage ("x"), in that order.
std::vector<StatRow> StatRows(const PlayerStats& stats);

}  // namespace hero_screen_texts
}  // namespace game
