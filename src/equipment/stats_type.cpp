#include "equipment/stats_type.h"

#include <array>

namespace game {

std::string_view StatsTypeName(StatsType type) {
    static constexpr std::array<std::string_view, 18> kStatsTypeNames = {
        "Health",         "DamagePunch",     "RangePunch",        "RatePunch",
        "CriticalChange", "CriticalDamage",  "MaxEnemiesHitLeft", "MaxEnemiesHitRight",
        "KnockBack",      "ExpMul",          "GoldMul",           "LifeSteal",
        "Level",          "Experience",      "GoldEarn",          "GemEarn",
        "SunEarn",        "SkillDamageBonus"};
    const auto index = static_cast<size_t>(type);
    return index < kStatsTypeNames.size() ? kStatsTypeNames[index] : "Unknown";
}

}  // namespace game
