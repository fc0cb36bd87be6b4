/*
 * Turns a skill configuration, and its runtime instance where there is one, into the strings the
 * player reads. Names and descriptions go through a key from the kinds table, with the
 * configuration's own text as fallback. The damage and cooldown texts are filled in stages: an
 * empty output means not found yet, so a later source writes only what the earlier ones left
 * empty, and a dash closes what none could fill.
 */
#include "skills/framework/skill_display_text.h"

#include <algorithm>
#include <cctype>

#include "core/text/text_utility.h"
#include "hero/player_control.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/base_abilities.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game {
namespace {

constexpr int32_t kDecimals = 1;
// Shown for a value that is not known.
constexpr char kUnknown = '-';

// The term's text; fallback when the term is empty.
std::string Localised(const std::string& term, const std::string& fallback) {
    // The fallback covers an empty term only; what GetI2 gives for a term is returned as it is.
    if (term.empty()) return fallback;
    return TextUtility::GetI2(term);
}

std::string Compact(float value) {
    return CompactNumberFormatter::Format(value, kDecimals);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values other than EOF, so each character goes in as
    // unsigned char.
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

std::string_view SkillDisplayText::NameKey(SkillType type) {
    const SkillKind* kind = FindSkillKind(type);
    return kind != nullptr ? kind->nameKey : std::string_view();
}

std::string SkillDisplayText::GetName(const BaseAbilities* skill) {
    if (skill == nullptr) return {};
    const std::string_view key = NameKey(skill->SkillType);
    // A kind without a key, such as Engetsu, has its Name looked up as the term.
    return Localised(key.empty() ? skill->Name : std::string(key), skill->Name);
}

std::string SkillDisplayText::GetDescription(const BaseAbilities* skill) {
    if (skill == nullptr) return {};
    const std::string_view key = NameKey(skill->SkillType);
    if (key.empty()) return Localised(skill->Description, skill->Description);
    return Localised(std::string(key).append("_des"), skill->Description);
}

void SkillDisplayText::GetDamageAndCooldown(const BaseAbilities* skill, const AbilityRuntimeInstance* runtime,
                                            std::string& damage, std::string& cooldown) {
    damage.clear();
    cooldown.clear();
    if (skill == nullptr) {
        damage.assign(1, kUnknown);
        cooldown.assign(1, kUnknown);
        return;
    }
    const float factor = runtime != nullptr ? runtime->GetDamageMultiplier() : 1.0f;
    const float cooldownSeconds = runtime != nullptr ? runtime->EffectiveCooldown() : skill->SkillCoolDown;
    const PlayerControl* hero = runtime != nullptr ? runtime->OwnerPlayer() : nullptr;
    if (hero != nullptr) {
        const float hit = skill->GetHitDamage(hero->GetCombatStats(), runtime);
        // A hit of zero or less leaves damage empty, so the display stats below can still supply
        // it.
        if (hit > 0) damage = Compact(hit);
    }
    for (const SkillDisplayStat& stat : skill->GetBaseDisplayStats()) {
        const std::string label = Lower(stat.Label);
        // The first matching stat wins. With a factor of 1.5, a stat "DMG" of 180 and "%" is
        // formatted from 270 and keeps its "%".
        if (damage.empty() && (Contains(label, "damage") || Contains(label, "dmg"))) {
            damage = Compact(factor * stat.Value).append(stat.Unit);
        } else if (cooldown.empty() && (Contains(label, "cooldown") || Contains(label, "cd"))) {
            cooldown = Compact(runtime != nullptr ? cooldownSeconds : stat.Value).append(stat.Unit);
        }
    }
    if (damage.empty()) {
        // BaseDamage is a ratio: 1.8 with a factor of 1.5 is formatted from 270, followed by "%".
        if (skill->BaseDamage() > 0)
            damage = Compact(factor * skill->BaseDamage() * 100).append("%");
        else
            damage.assign(1, kUnknown);
    }
    if (cooldown.empty()) {
        if (cooldownSeconds > 0)
            cooldown = Compact(cooldownSeconds).append("s");
        else
            cooldown.assign(1, kUnknown);
    }
}

}  // namespace game
