/*
 * Translates a stat kind into its member name, through a table indexed by the enumeration value,
 * and into its shared localisation term, through a switch.
 */
#include "equipment/stats_type.h"

#include <array>

namespace game {

std::string_view StatsTypeName(StatsType type) {
    // The order must follow the enumeration's values 0 to 17; a name out of place would label
    // another stat.
    static constexpr std::array<std::string_view, 18> kStatsTypeNames = {
        "Health",         "DamagePunch",     "RangePunch",        "RatePunch",
        "CriticalChange", "CriticalDamage",  "MaxEnemiesHitLeft", "MaxEnemiesHitRight",
        "KnockBack",      "ExpMul",          "GoldMul",           "LifeSteal",
        "Level",          "Experience",      "GoldEarn",          "GemEarn",
        "SunEarn",        "SkillDamageBonus"};
    // A negative value converts to a huge unsigned index, so the single upper bound test rejects
    // it as well.
    const auto index = static_cast<size_t>(type);
    return index < kStatsTypeNames.size() ? kStatsTypeNames[index] : "Unknown";
}

std::string_view StatsTypeTerm(StatsType type) {
    switch (type) {
        case StatsType::Health:
            return "stat_atk_hp";
        case StatsType::DamagePunch:
            return "stat_dmg";
        case StatsType::RangePunch:
            return "stat_range";
        case StatsType::RatePunch:
            return "stat_atk_rate";
        case StatsType::CriticalChange:
            return "stat_crc";
        case StatsType::CriticalDamage:
            return "stat_crd";
        case StatsType::KnockBack:
            return "stat_knock_back";
        // A caller that gets an empty view has to supply its own term.
        default:
            return {};
    }
}

}  // namespace game
