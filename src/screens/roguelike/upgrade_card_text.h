#pragma once

#include <string>
#include <string_view>

#include "core/rarity_type.h"
#include "equipment/stats_type.h"

namespace game {

class BaseAbilities;
struct StatUpgradeInfor;

// The texts of the level-up card views: values by stat and by unit, stat, skill and rarity names in the
// current language. Numbers are invariant: decimals rounded halves away from zero without trailing zeros,
// whole numbers rounded halves to even.
class UpgradeCardText {
public:
    UpgradeCardText() = delete;

    // The stat's localisation term ("stat_dmg"); empty for a stat without one.
    static std::string_view GetStatTerm(StatsType stat);
    // A stat's value with the stat's unit: "3m", "0.63s", "5%" (a fraction up to 1 is shown in percent),
    // "x1.5", "2".
    static std::string FormatStatValue(StatsType stat, float value);
    // The localised term of the stat; without a term, the upgrade's Name (else the stat's member name)
    // without its rarity ending (" (Rare)", "(Rare)", " - Rare", "-Rare"), trimmed.
    static std::string GetStatDisplayName(const StatUpgradeInfor& info);

    // A skill upgrade's value with its unit: "s" and "%" follow one decimal, "x" a whole number, any other
    // unit one decimal and a space.
    static std::string FormatValue(float value, std::string_view unit);
    // The localised name of the skill's own class, else of fallbackTerm; an empty term gives fallbackTerm.
    static std::string GetSkillName(const BaseAbilities* skill, const std::string& fallbackTerm);
    // As GetSkillName with the class's description term (its name term and "_des").
    static std::string GetSkillDescription(const BaseAbilities* skill, const std::string& fallbackTerm);

    // The localised "rarity_" term of the rarity's lower-case name; the member's name ("UnCommon") when it
    // has no text.
    static std::string GetRarityText(RarityType rarity);
};

}  // namespace game
