/*
 * Expands the kinds table into a compile-time array and answers lookups from it. A kind of value n
 * is row n - 1.
 */
#include "skills/framework/skill_type.h"

#include <array>

namespace game {
namespace {

// ROW(Volley, 5, ...) becomes the name "Volley" and, by joining adjacent literals, the class
// "VolleySkill".
constexpr std::array kKinds{
#define OSTIV_SKILL_KIND_ROW(name, value, nameKey) SkillKind{SkillType::name, #name, #name "Skill", nameKey},
    OSTIV_SKILL_KINDS(OSTIV_SKILL_KIND_ROW)
#undef OSTIV_SKILL_KIND_ROW
};

// The rows in value order from 1 without a gap, so a value finds its row by index.
constexpr bool RowsFollowTheValues() {
    for (size_t index = 0; index < kKinds.size(); ++index) {
        if (static_cast<size_t>(kKinds[index].type) != index + 1) return false;
    }
    return true;
}
static_assert(RowsFollowTheValues(), "skill kinds are listed in value order from 1 without a gap");

}  // namespace

std::span<const SkillKind> SkillKinds() {
    return kKinds;
}

const SkillKind* FindSkillKind(SkillType type) {
    const auto value = static_cast<int64_t>(type);
    // Rejects None and negative values before the subtraction, which would otherwise give an index
    // outside the array.
    if (value < 1 || value > static_cast<int64_t>(kKinds.size())) return nullptr;
    return &kKinds[static_cast<size_t>(value - 1)];
}

std::string_view SkillTypeName(SkillType type) {
    // None has no row, so without this line it would read "Unknown".
    if (type == SkillType::None) return "None";
    const SkillKind* kind = FindSkillKind(type);
    return kind != nullptr ? kind->name : std::string_view("Unknown");
}

}  // namespace game
