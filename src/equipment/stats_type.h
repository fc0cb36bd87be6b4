#pragma once

#include <cstdint>

namespace game {

// A hero stat an equipment line or a pet bonus changes. ExpMul and the kinds from Level on have no field in
// PlayerStats.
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
};

}  // namespace game
