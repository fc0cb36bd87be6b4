#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// A hero stat an equipment line, a pet bonus or a level-up card changes. ExpMul and the kinds from Level on
// have no field in PlayerStats; the kinds from Experience on are the run's own (CombatStats).
enum class StatsType : int32_t {
    Health = 0,
    DamagePunch = 1,
    RangePunch = 2,
    RatePunch = 3,
    CriticalChange = 4,
    CriticalDamage = 5,
    MaxEnemiesHitLeft = 6,
    MaxEnemiesHitRight = 7,
    KnockBack = 8,
    ExpMul = 9,
    GoldMul = 10,
    LifeSteal = 11,
    Level = 12,
    Experience = 13,
    GoldEarn = 14,
    GemEarn = 15,
    SunEarn = 16,
    SkillDamageBonus = 17,
};

// The member's name ("DamagePunch"); "Unknown" for a value outside the list.
std::string_view StatsTypeName(StatsType type);

// The localisation term every screen names the stat by ("stat_dmg"); empty for a stat whose term differs
// between screens or that has none.
std::string_view StatsTypeTerm(StatsType type);

}  // namespace game
