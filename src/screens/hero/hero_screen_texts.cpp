/*
 * Turns mastery steps and player statistics into the texts and rows that the hero detail draws.
 * Nothing is kept between calls, so a redraw can ask again at any time.
 */
#include "screens/hero/hero_screen_texts.h"

#include <fmt/format.h>

#include <string_view>
#include <vector>

#include "config/hero_mastery_config_so.h"
#include "core/text/text_utility.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_display_text.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game::hero_screen_texts {
namespace {

constexpr std::string_view kMasteryEffectColor = "<color=#41D800>";

// White space goes first, so that a stop hidden behind it is found: "Speed. " becomes "Speed".
// Just one stop is removed, so "Wait..." keeps two.
std::string DescriptionWithoutTrailingStop(std::string text) {
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string MasteryEffectText(const HeroMasteryLevelConfig& step) {
    if (step.UpgradeType == HeroMasteryUpgradeType::UnlockSkill) {
        // The caller gets an empty text here, and the row is still drawn with it.
        if (!step.UnlockSkill) return {};
        std::string skill(kMasteryEffectColor);
        skill += SkillDisplayText::GetDescription(step.UnlockSkill.get());
        skill += "</color>";
        return TextUtility::GetI2Format("ui_hero_unlock", skill);
    }
    return fmt::format(
        "{} {}{}{}</color>", DescriptionWithoutTrailingStop(TextUtility::GetI2(step.Description)),
        kMasteryEffectColor, step.Value >= 0 ? "+" : "", CompactNumberFormatter::Format(step.Value, 2));
}

std::vector<StatRow> StatRows(const PlayerStats& stats) {
    // The chance may be a fraction or already a percentage, told apart by its size: 0.25 gets the
    // multiplier 100 and 25 gets 1. Exactly 1 counts as a fraction, and 0 keeps the multiplier 1.
    const float chance = stats.CriticalChange;
    return {
        {stats.Health, HeroMasteryUpgradeType::Health, "", 1},
        {stats.DamagePunch, HeroMasteryUpgradeType::DamagePunch, "", 1},
        {stats.RangePunch, HeroMasteryUpgradeType::RangePunch, "", 1},
        {stats.RatePunch, HeroMasteryUpgradeType::RatePunch, "", 1},
        {chance, HeroMasteryUpgradeType::CriticalChance, "%", chance > 0 && chance <= 1 ? 100.0f : 1.0f},
        {stats.CriticalDamage, HeroMasteryUpgradeType::CriticalDamage, "x", 1},
    };
}

}  // namespace game::hero_screen_texts
