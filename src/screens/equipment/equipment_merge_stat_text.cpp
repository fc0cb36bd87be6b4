/*
 * Turns a stat type and its value into display text. The name comes from the localisation when the
 * stat's key has a usable text there, and otherwise from the enum name split into words. The value
 * is taken apart into a sign and a magnitude, and the stat type alone decides the unit, the
 * scaling and the rounding.
 */
#include "screens/equipment/equipment_merge_stat_text.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "core/text/text_utility.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game {
namespace {

// GoldMul is looked up under a key of its own; the other stats use their StatsTypeTerm.
std::string_view MergeStatKey(StatsType statsType) {
    return statsType == StatsType::GoldMul ? "ui_mm_upgrade_income" : StatsTypeTerm(statsType);
}

std::string MergeStatDecimals(float value) {
    return CompactNumberFormatter::FormatWithDecimalPlaces(
        value, CompactNumberFormatter::EquipmentStatDecimalPlaces);
}

}  // namespace

std::string EquipmentMergeStatText::GetStatDisplayName(StatsType statsType) {
    const std::string_view key = MergeStatKey(statsType);
    if (!key.empty()) {
        std::string text = TextUtility::GetI2(key);
        // A text equal to its key counts as untranslated, so the raw key never reaches the screen.
        if (!text.empty() && text != key) return text;
    }
    if (statsType == StatsType::LifeSteal) return "Life Steal";
    return SplitStatTypeName(StatsTypeName(statsType));
}

std::string EquipmentMergeStatText::SplitStatTypeName(std::string_view name) {
    std::string split;
    split.reserve(name.size() + 4);
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // Testing the previous character keeps a run of capitals together: "HPMax" stays whole,
        // "GoldMul" becomes "Gold Mul".
        if (i > 0 && std::isupper(c) && !std::isupper(static_cast<unsigned char>(name[i - 1])))
            split.push_back(' ');
        split.push_back(name[i]);
    }
    return split;
}

std::string EquipmentMergeStatText::FormatSignedStatValue(StatsType statsType, float value) {
    // Zero is negative in neither branch and gets "+".
    const bool negative = statsType == StatsType::RatePunch ? value > 0 : value < 0;
    const std::string sign = negative ? "-" : "+";
    float magnitude = std::fabs(value);
    switch (statsType) {
        case StatsType::RangePunch:
            return sign + MergeStatDecimals(magnitude) + "m";
        case StatsType::RatePunch:
            return sign + MergeStatDecimals(magnitude) + "s";
        case StatsType::CriticalChange:
        case StatsType::ExpMul:
        case StatsType::GoldMul:
        case StatsType::LifeSteal:
            // 0.05 becomes 5 and exactly 1 becomes 100, while 5 is taken as percent already.
            if (magnitude <= 1.0f) magnitude *= 100.0f;
            return sign + MergeStatDecimals(magnitude) + "%";
        // Not scaled, unlike the group above: 0.05 stays 0.05.
        case StatsType::SkillDamageBonus:
            return sign + MergeStatDecimals(magnitude) + "%";
        case StatsType::MaxEnemiesHitLeft:
        case StatsType::MaxEnemiesHitRight:
        case StatsType::Level:
        case StatsType::GoldEarn:
        case StatsType::GemEarn:
        case StatsType::SunEarn: {
            // Half to the even neighbour, as the default rounding mode does.
            const double whole = std::nearbyint(static_cast<double>(magnitude));
            return sign + std::to_string(static_cast<long long>(whole));
        }
        default:
            return sign + MergeStatDecimals(magnitude);
    }
}

}  // namespace game
