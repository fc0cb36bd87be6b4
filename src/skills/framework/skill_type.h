#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "skills/framework/skill_kinds.h"

namespace game {

// A skill's kind, as skill configurations store it by number; keys the skill-logic factory. Each value
// from 1 to 25 has one configuration class and one logic class (skill_kinds.h).
enum class SkillType : int32_t {
    None = 0,
#define OSTIV_SKILL_TYPE_VALUE(name, value, nameKey) name = value,
    OSTIV_SKILL_KINDS(OSTIV_SKILL_TYPE_VALUE)
#undef OSTIV_SKILL_TYPE_VALUE
};

// One row of the kinds table.
struct SkillKind {
    SkillType type;
    // "Engetsu".
    std::string_view name;
    // The class content names for it ("EngetsuSkill").
    std::string_view configurationClass;
    // Empty for a kind without one.
    std::string_view nameKey;
};

// Every kind but None, in value order.
std::span<const SkillKind> SkillKinds();
// The kind's row; null for None and outside the enumeration.
const SkillKind* FindSkillKind(SkillType type);
// The value's name ("Engetsu"); "None" for None, "Unknown" outside the enumeration.
std::string_view SkillTypeName(SkillType type);

}  // namespace game
