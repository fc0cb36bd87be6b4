/*
 * Turns stats, skills, rarities and upgrade values into the strings shown on upgrade cards. Names
 * go through a localisation term: a stat's from its type, a skill's from a table keyed by its
 * runtime class, a rarity's from its lower-case name, each with its own fallback. Numbers go
 * through small helpers that fix the decimals and the unit, and the stat or the unit selects the
 * helper. Nothing is cached here, so the views have to ask again after a language change.
 */
#include "screens/roguelike/upgrade_card_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <typeinfo>

#include "core/text/text_utility.h"
#include "engine/text/rounding.h"
#include "roguelike/stat_upgrade_infor.h"
#include "skills/heroes/bullet_rain_skill.h"
#include "skills/heroes/bullet_spin_skill.h"
#include "skills/heroes/frost_comet_skill.h"
#include "skills/heroes/frozen_field_skill.h"
#include "skills/heroes/hunting_tornado_skill.h"
#include "skills/heroes/magic_shield_skill.h"
#include "skills/heroes/piercing_focus_skill.h"
#include "skills/heroes/protective_qi_skill.h"
#include "skills/heroes/qi_blast_skill.h"
#include "skills/heroes/qi_trap_skill.h"
#include "skills/heroes/ricochet_arrow_skill.h"
#include "skills/heroes/static_field_skill.h"
#include "skills/heroes/thunder_judgment_skill.h"
#include "skills/heroes/thunders_wrath_skill.h"
#include "skills/heroes/twin_shot_skill.h"
#include "skills/heroes/volley_skill.h"
#include "skills/heroes/wind_collapse_skill.h"
#include "skills/heroes/wind_cyclone_skill.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game {
namespace {

// Both members refer to static data, the type_info of a class and a string literal, so entries and
// the terms taken from them stay valid for the whole run.
struct UpgradeCardSkillTerm {
    const std::type_info& skillClass;
    std::string_view nameTerm;
};

// The array size has to equal the number of rows: a missing row does not compile either, because
// its type_info reference would have nothing to bind to. A new skill needs a name term here and a
// matching text under the same term with "_des".
const std::array<UpgradeCardSkillTerm, 18> kUpgradeCardSkillTerms{{
    {typeid(RicochetArrowSkill), "ui_hero_scarf_skill_1"},
    {typeid(VolleySkill), "ui_hero_scarf_skill_2"},
    {typeid(PiercingFocusSkill), "ui_hero_scarf_skill_3"},
    {typeid(FrozenFieldSkill), "ui_hero_mage_skill_1"},
    {typeid(MagicShieldSkill), "ui_hero_mage_skill_2"},
    {typeid(FrostCometSkill), "ui_hero_mage_skill_3"},
    {typeid(TwinShotSkill), "ui_hero_gunner_skill_1"},
    {typeid(BulletRainSkill), "ui_hero_gunner_skill_2"},
    {typeid(BulletSpinSkill), "ui_hero_gunner_skill_3"},
    {typeid(ProtectiveQiSkill), "ui_hero_qimaster_skill_1"},
    {typeid(QiTrapSkill), "ui_hero_qimaster_skill_2"},
    {typeid(QiBlastSkill), "ui_hero_qimaster_skill_3"},
    {typeid(WindCycloneSkill), "ui_hero_windy_skill_1"},
    {typeid(HuntingTornadoSkill), "ui_hero_windy_skill_2"},
    {typeid(WindCollapseSkill), "ui_hero_windy_skill_3"},
    {typeid(StaticFieldSkill), "ui_hero_thundercaller_skill_1"},
    {typeid(ThundersWrathSkill), "ui_hero_thundercaller_skill_2"},
    {typeid(ThunderJudgmentSkill), "ui_hero_thundercaller_skill_3"},
}};

// The name term of the skill's exact class; empty for a class not listed.
std::string_view UpgradeCardSkillNameTerm(const BaseAbilities* skill) {
    if (skill == nullptr) return {};
    // On a dereferenced pointer typeid gives the object's runtime class, and on a null one it
    // throws, hence the check above. The match is exact: a class derived from a listed skill finds
    // no entry.
    const std::type_info& skillClass = typeid(*skill);
    for (const UpgradeCardSkillTerm& entry : kUpgradeCardSkillTerms) {
        if (entry.skillClass == skillClass) return entry.nameTerm;
    }
    return {};
}

std::string UpgradeCardLocalisedOr(const std::string& term, const std::string& fallback) {
    // The fallback is returned as it stands, without a lookup.
    return term.empty() ? fallback : TextUtility::GetI2(term);
}

std::string UpgradeCardDecimals(float value, int places, std::string_view suffix = {}) {
    std::string text = CompactNumberFormatter::Format(value, places);
    text += suffix;
    return text;
}

std::string UpgradeCardWholeNumber(float value) {
    // Halves go to the even neighbour: 2.5 gives "2" and 3.5 gives "4".
    return fmt::format("{}", engine::RoundHalfToEvenToInt32(value));
}

// A fraction up to 1 is a share to be shown in percent; larger values are percent already.
std::string UpgradeCardPercent(float value) {
    // 0.05 becomes 5 and 1 becomes 100, while 1.5 stays 1.5. Zero and negative values are not
    // scaled.
    const float percent = value > 0 && value <= 1 ? value * 100 : value;
    return UpgradeCardDecimals(percent, 1, "%");
}

void EraseAllCardTextOf(std::string& text, const std::string& part) {
    // An empty part is found at every position and erases nothing, so the loop below would never
    // end.
    if (part.empty()) return;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

std::string TrimmedCardText(const std::string& text) {
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto begin = std::find_if_not(text.begin(), text.end(), isSpace);
    // The backward search stops at begin, so a text of spaces alone gives an empty range instead
    // of crossing it. base() turns the reverse position into the one just past the last character
    // kept.
    const auto end =
        std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), isSpace).base();
    return std::string(begin, end);
}

}  // namespace

std::string_view UpgradeCardText::GetStatTerm(StatsType stat) {
    // Gold income has its own term here, which takes precedence over whatever StatsTypeTerm holds
    // for it.
    return stat == StatsType::GoldEarn ? "stat_income" : StatsTypeTerm(stat);
}

std::string UpgradeCardText::FormatStatValue(StatsType stat, float value) {
    switch (stat) {
        case StatsType::RangePunch:
            return UpgradeCardDecimals(value, 1, "m");
        case StatsType::RatePunch:
            return UpgradeCardDecimals(value, 2, "s");
        case StatsType::CriticalChange:
        case StatsType::LifeSteal:
            return UpgradeCardPercent(value);
        case StatsType::CriticalDamage:
            return std::string(1, 'x').append(CompactNumberFormatter::Format(value, 2));
        case StatsType::MaxEnemiesHitLeft:
        case StatsType::MaxEnemiesHitRight:
        case StatsType::Level:
        case StatsType::GoldEarn:
        case StatsType::GemEarn:
        case StatsType::SunEarn:
            return UpgradeCardWholeNumber(value);
        case StatsType::SkillDamageBonus:
            // The value is taken as percent already, without the share scaling of CriticalChange
            // and LifeSteal: 15 gives "+15%" and 0.5 gives "+0.5%".
            return std::string(1, '+').append(UpgradeCardDecimals(value, 1, "%"));
        default:
            return UpgradeCardDecimals(value, 1);
    }
}

std::string UpgradeCardText::GetStatDisplayName(const StatUpgradeInfor& info) {
    const std::string_view term = GetStatTerm(info.StatsType);
    if (!term.empty()) return TextUtility::GetI2(term);
    std::string name = !info.Name.empty() ? info.Name : std::string(StatsTypeName(info.StatsType));
    const std::string_view rarity = RarityTypeName(info.RarityType);
    // The forms with a leading space come first so that the space goes with the ending: "Damage
    // (Rare)" becomes "Damage". Each form is erased wherever it occurs in the name, not just at
    // its end.
    for (const char* ending : {" ({})", "({})", " - {}", "-{}"}) {
        EraseAllCardTextOf(name, fmt::format(fmt::runtime(ending), rarity));
    }
    return TrimmedCardText(name);
}

std::string UpgradeCardText::FormatValue(float value, std::string_view unit) {
    if (unit == "s" || unit == "%") return UpgradeCardDecimals(value, 1, unit);
    if (unit == "x") return UpgradeCardWholeNumber(value).append(unit);
    std::string text = CompactNumberFormatter::Format(value, 1);
    text += ' ';
    text += unit;
    // With an empty unit the text ends in the added space, which the trim removes: 2 gives "2".
    return TrimmedCardText(text);
}

std::string UpgradeCardText::GetSkillName(const BaseAbilities* skill, const std::string& fallbackTerm) {
    const std::string_view term = UpgradeCardSkillNameTerm(skill);
    // A null skill or an unlisted class has no term of its own, so fallbackTerm is looked up in
    // its place.
    return UpgradeCardLocalisedOr(term.empty() ? fallbackTerm : std::string(term), fallbackTerm);
}

std::string UpgradeCardText::GetSkillDescription(const BaseAbilities* skill,
                                                 const std::string& fallbackTerm) {
    const std::string_view term = UpgradeCardSkillNameTerm(skill);
    // The suffix goes on the class's term alone, as in "ui_hero_scarf_skill_2_des"; fallbackTerm
    // has to be a complete description term already.
    return UpgradeCardLocalisedOr(term.empty() ? fallbackTerm : std::string(term).append("_des"),
                                  fallbackTerm);
}

std::string UpgradeCardText::GetRarityText(RarityType rarity) {
    const std::string_view name = RarityTypeName(rarity);
    std::string term = "rarity_";
    for (const char c : name) term += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string text = TextUtility::GetI2(term);
    // Getting the term itself back is taken as having no text. "UnCommon" is looked up as
    // "rarity_uncommon", and if that comes back the name is shown in its original case.
    return text == term ? std::string(name) : text;
}

}  // namespace game
