/*
 * Supplies the numbers of a ticking area. GetBaseStatValue and GetBaseDisplayStats report the
 * configured base values, while the three getters that take a runtime apply its special stat first
 * and a lower bound last, so a stat of 0 or less still comes out positive.
 */
#include "skills/heroes/ticking_area_skill.h"

#include <algorithm>

#include "skills/heroes/upgraded_stat.h"

namespace game {

TickingAreaSkill::TickingAreaSkill(game::SkillType type, const Defaults& defaults)
    : duration(defaults.duration),
      tickInterval(defaults.tickInterval),
      radius(defaults.radius),
      damagePercentPerTick(defaults.damagePercentPerTick) {
    SkillType = type;
}

float TickingAreaSkill::GetBaseStatValue(std::string_view key) const {
    if (key == KeyDuration) return duration;
    if (key == KeyTickInterval) return tickInterval;
    if (key == KeyRadius) return radius;
    return 0;
}

std::vector<SkillDisplayStat> TickingAreaSkill::GetBaseDisplayStats() const {
    // Base values only, without upgrades; the damage fraction is shown as a percentage, so 0.35
    // reads 35.
    return {SkillDisplayStat("Damage", damagePercentPerTick * 100.0f, "% / hit"),
            SkillDisplayStat("Duration", duration, "s"), SkillDisplayStat("Radius", radius, "m"),
            SkillDisplayStat("Cooldown", SkillCoolDown, "s")};
}

float TickingAreaSkill::GetDuration(const AbilityRuntimeInstance* runtime) const {
    return std::max(UpgradedStat(runtime, KeyDuration, duration), 0.01f);
}

float TickingAreaSkill::GetTickInterval(const AbilityRuntimeInstance* runtime) const {
    // The bound caps the rate at 20 ticks per second: a stat of 0.02 gives 0.05.
    return std::max(UpgradedStat(runtime, KeyTickInterval, tickInterval), 0.05f);
}

float TickingAreaSkill::GetRadius(const AbilityRuntimeInstance* runtime) const {
    return std::max(UpgradedStat(runtime, KeyRadius, radius), 0.01f);
}

}  // namespace game
