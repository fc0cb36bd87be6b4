#pragma once

#include <string_view>
#include <vector>

#include "skills/framework/base_abilities.h"

namespace game {

// A skill whose area hits every active enemy inside it at a fixed interval for its duration; the active
// phase lasts as long as the area. Each skill gives the defaults and describes the fields in its own
// order.
class TickingAreaSkill : public BaseAbilities {
public:
    static constexpr const char* KeyDuration = "Duration";
    static constexpr const char* KeyTickInterval = "TickInterval";
    static constexpr const char* KeyRadius = "Radius";

    float duration = 0;
    float tickInterval = 0;
    float radius = 0;
    // Damage per tick as a multiple of the hero's attack damage.
    float damagePercentPerTick = 0;

    float SkillActiveTime() const override { return duration; }
    // The upgraded duration.
    float GetActiveTime(const AbilityRuntimeInstance* runtime) const override { return GetDuration(runtime); }
    float BaseDamage() const override { return damagePercentPerTick; }
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override {
        return damagePercentPerTick * UpgradeMultiplier(runtime);
    }
    // The duration, tick interval and radius; 0 for other keys.
    float GetBaseStatValue(std::string_view key) const override;
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;

    // At least 0.01 s.
    float GetDuration(const AbilityRuntimeInstance* runtime) const;
    // At least 0.05 s.
    float GetTickInterval(const AbilityRuntimeInstance* runtime) const;
    // At least 0.01.
    float GetRadius(const AbilityRuntimeInstance* runtime) const;

protected:
    struct Defaults {
        float duration;
        float tickInterval;
        float radius;
        float damagePercentPerTick;
    };
    TickingAreaSkill(game::SkillType type, const Defaults& defaults);
};

}  // namespace game
