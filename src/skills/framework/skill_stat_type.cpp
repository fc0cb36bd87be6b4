/*
 * Gives the text names of the two upgrade enumerations. One function is a switch over the
 * enumerators, the other a table indexed by the enumerator's number, so that table has to keep the
 * order of the header.
 */
#include "skills/framework/skill_stat_type.h"

#include <array>

namespace game {

std::string_view SkillStatTypeName(SkillStatType type) {
    switch (type) {
        case SkillStatType::Damage:
            return "Damage";
        case SkillStatType::Cooldown:
            return "Cooldown";
        case SkillStatType::Special:
            return "Special";
    }
    // Reached only by a number cast to the type that no enumerator has, such as 3.
    return "Unknown";
}

std::string_view SpecialStatKey(SkillSpecialStat stat) {
    // A key's position is its enumerator's number: Duration = 1 sits at index 1 and StunDuration =
    // 25 at index 25, which with the empty key of None makes 26. A key put in the wrong place
    // shifts the ones after it without a compile error, and a list shorter than the array size
    // leaves empty keys at the end.
    static constexpr std::array<std::string_view, 26> kKeys{"",
                                                            "Duration",
                                                            "Radius",
                                                            "SlowPercent",
                                                            "ImpactRadius",
                                                            "CastDelay",
                                                            "DamageInterval",
                                                            "HitboxWidth",
                                                            "HitboxLength",
                                                            "DamageReduction",
                                                            "BuffDuration",
                                                            "DamageBonus",
                                                            "BarrierPercent",
                                                            "RangeRatio",
                                                            "Width",
                                                            "LengthRatio",
                                                            "TickInterval",
                                                            "PullDistance",
                                                            "BounceCount",
                                                            "TriggerCount",
                                                            "KnockUpDuration",
                                                            "MoveSpeed",
                                                            "ChargeDuration",
                                                            "StrikeCount",
                                                            "CloneCount",
                                                            "StunDuration"};
    // A negative value turns into a very large unsigned index, so the one upper bound below
    // rejects both ends of the range.
    const auto index = static_cast<size_t>(stat);
    return index < kKeys.size() ? kKeys[index] : std::string_view();
}

}  // namespace game
