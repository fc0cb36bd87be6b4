#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// What a skill upgrade changes.
enum class SkillStatType : int32_t { Damage = 0, Cooldown = 1, Special = 2 };

// "Damage", "Cooldown", "Special"; "Unknown" for a value outside the enumeration.
std::string_view SkillStatTypeName(SkillStatType type);

// A skill's upgradable value; its member name is the value's key in the runtime's special stats.
enum class SkillSpecialStat : int32_t {
    None = 0,
    Duration = 1,
    Radius = 2,
    SlowPercent = 3,
    ImpactRadius = 4,
    CastDelay = 5,
    DamageInterval = 6,
    HitboxWidth = 7,
    HitboxLength = 8,
    DamageReduction = 9,
    BuffDuration = 10,
    DamageBonus = 11,
    BarrierPercent = 12,
    RangeRatio = 13,
    Width = 14,
    LengthRatio = 15,
    TickInterval = 16,
    PullDistance = 17,
    BounceCount = 18,
    TriggerCount = 19,
    KnockUpDuration = 20,
    MoveSpeed = 21,
    ChargeDuration = 22,
    StrikeCount = 23,
    CloneCount = 24,
    StunDuration = 25
};

// The member name ("Duration"); empty for None and values outside the enumeration.
std::string_view SpecialStatKey(SkillSpecialStat stat);

}  // namespace game
