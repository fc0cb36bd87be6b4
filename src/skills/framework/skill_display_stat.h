#pragma once

#include <string>
#include <utility>

namespace game {

// One labelled value of a skill's display statistics ("Damage", 180, "%").
struct SkillDisplayStat {
    SkillDisplayStat() = default;
    SkillDisplayStat(std::string label, float value, std::string unit)
        : Label(std::move(label)), Value(value), Unit(std::move(unit)) {}

    std::string Label;
    float Value = 0;
    std::string Unit;

    // "Label: value" with one decimal at most, then the unit.
    std::string ToString() const;
};

}  // namespace game
