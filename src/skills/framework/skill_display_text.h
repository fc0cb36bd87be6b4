#pragma once

#include <string>
#include <string_view>

#include "skills/framework/skill_type.h"

namespace game {

class AbilityRuntimeInstance;
class BaseAbilities;

// A skill's texts as the player reads them: its localised name and description, and the damage and
// cooldown texts of the hero screens and tooltips.
class SkillDisplayText {
public:
    SkillDisplayText() = delete;

    // The localisation key of the kind's name ("ui_hero_mage_skill_2", from the kinds table); empty for a
    // kind without one. The description's key is the name's + "_des".
    static std::string_view NameKey(SkillType type);
    // Empty without a skill. The text of the skill's key, else the text of its Name (the term itself
    // when it has no translation).
    static std::string GetName(const BaseAbilities* skill);
    // As GetName, with the description's key and Description.
    static std::string GetDescription(const BaseAbilities* skill);
    // "-" for each text without a skill. The damage from the hero's stats, else from a display stat
    // labelled damage or dmg, else the damage ratio in percent; the cooldown from a stat labelled
    // cooldown or cd, else the effective or configured cooldown in seconds; "-" where none is known.
    static void GetDamageAndCooldown(const BaseAbilities* skill, const AbilityRuntimeInstance* runtime,
                                     std::string& damage, std::string& cooldown);
};

}  // namespace game
