/*
 * Turns one upgrade record into the number shown for it, a summary line for the editor and a
 * message for the first rule it breaks, without changing the record.
 */
#include "skills/framework/skill_upgrade_infor.h"

#include <cmath>

#include "engine/text/culture.h"
#include "engine/text/number_format.h"

namespace game {
namespace {

// The value on "+0.###;-0.###": the negative section writes the magnitude after its literal sign.
std::string Signed(float value) {
    const engine::Culture& culture = engine::Culture::Invariant();
    if (std::signbit(value) && value != 0) return engine::FormatNumber(-value, "-0.###", culture);
    return engine::FormatNumber(value, "+0.###", culture);
}

}  // namespace

// The percent value wins when both are set: 2 flat and 10 percent give 10, and the result does not
// tell the caller which of the two it came from.
float SkillUpgradeInfor::DisplayValue() const {
    if (PercentValue != 0) return PercentValue;
    return SkillStatType != SkillStatType::Damage ? FlatValue : 0.0f;
}

std::string SkillUpgradeInfor::BuildSummary() const {
    std::string stat;
    if (SkillStatType == SkillStatType::Special)
        stat.append("Special ").append(SpecialStatKey());
    else
        stat.append(SkillStatTypeName(SkillStatType));
    // A cooldown upgrade shortens: both of its values read as reductions.
    const float sign = SkillStatType == SkillStatType::Cooldown ? -1.0f : 1.0f;
    std::string values;
    // A Rare cooldown with 2 flat and 10 percent gives "-2s " here and "-10%" below, so the line
    // ends in "-2s -10%".
    if (SkillStatType != SkillStatType::Damage && FlatValue != 0) {
        values.append(Signed(sign * FlatValue));
        if (SkillStatType == SkillStatType::Cooldown) values.append("s");
        values.append(" ");
    }
    // Without a percent value the space written after the flat value is left at the end, and the
    // loop below trims it.
    if (PercentValue != 0) values.append(Signed(sign * PercentValue)).append("%");
    while (!values.empty() && values.back() == ' ') values.pop_back();
    // Reached when both values are 0, and also for a Damage record that has just a flat value.
    if (values.empty()) values = "(chưa nhập giá trị)";
    std::string summary = stat;
    summary.append(" | ").append(RarityTypeName(RarityType)).append(" | ").append(values);
    return summary;
}

std::optional<std::string> SkillUpgradeInfor::Validate() const {
    if (SkillStatType != SkillStatType::Special && SpecialStat != SkillSpecialStat::None) {
        std::string message(SkillStatTypeName(SkillStatType));
        return message.append(" không dùng SpecialStat.");
    }
    if (SkillStatType == SkillStatType::Damage && FlatValue != 0)
        return "Damage chỉ dùng PercentValue, FlatValue bị bỏ qua.";
    if (SkillStatType == SkillStatType::Special && SpecialStat == SkillSpecialStat::None)
        return "Special nhưng chưa chọn SpecialStat.";
    // A Damage record that gets this far has a flat value of 0, so for it this asks for a percent
    // value.
    if (FlatValue == 0 && PercentValue == 0) return "Chưa nhập FlatValue hoặc PercentValue.";
    return std::nullopt;
}

}  // namespace game
