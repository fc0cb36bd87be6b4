#pragma once

#include <string_view>
#include <vector>

#include "engine/object.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"

namespace game {

class EnvironmentControl;

// The mage's frozen field: for a duration the arena's frozen-field effect plays and every enemy within the
// hero's attack range takes a hit at his attack interval. No status effect, no knock-back.
class FrozenFieldSkill : public BaseAbilities {
public:
    static constexpr std::string_view KeyDuration = "Duration";
    static constexpr std::string_view KeyDamageInterval = "DamageInterval";
    static constexpr std::string_view KeyRadius = "Radius";

    FrozenFieldSkill() { SkillType = game::SkillType::FrozenField; }

    // Seconds the field lasts before upgrades; also the active phase.
    float duration = 6;
    // Damage per tick as a multiple of the hero's attack.
    float damageMultiplier = 0.6f;

    float SkillActiveTime() const override { return duration; }
    float BaseDamage() const override { return damageMultiplier; }
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override {
        return damageMultiplier * UpgradeMultiplier(runtime);
    }
    float GetBaseStatValue(std::string_view key) const override {
        return key == KeyDuration ? duration : 0.0f;
    }
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;
    // The upgraded duration, at least 0.01.
    float GetDuration(const AbilityRuntimeInstance* runtime) const;
    // The "DamageInterval" stat over attackInterval, at least 0.01.
    float GetDamageInterval(const AbilityRuntimeInstance* runtime, float attackInterval) const;
    // The "Radius" stat over attackRange, at least 0.
    float GetRadius(const AbilityRuntimeInstance* runtime, float attackRange) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("duration", self.duration);
        v.Member("damageMultiplier", self.damageMultiplier);
    }
};

class FrozenFieldSkillLogic : public SkillBaseLogicOf<FrozenFieldSkill> {
public:
    static constexpr float kLoopFadeOutSeconds = 0.4f;

    FrozenFieldSkillLogic() : SkillBaseLogicOf<FrozenFieldSkill>(SkillType::FrozenField) {}

    // Starts (or restarts) the field with its arena effect and loop sound; nothing without combat stats.
    void Activate() override;
    // Runs the field's time down and deals a tick whenever one is due; a field out of time, or stopped
    // by force, ends naturally once.
    void Tick(float deltaTime) override;
    // A forced end: the loop stops at once.
    void Stop() override;

    bool IsRunning() const { return running_; }
    float TimeLeft() const { return timeLeft_; }

private:
    void DamageTick() const;
    void StopField(bool natural);

    // Looked up once from the run manager; reads as missing once the arena is gone.
    engine::Ref<EnvironmentControl> arena_;
    bool arenaLookedUp_ = false;
    bool running_ = false;
    float timeLeft_ = 0;
    float timeToTick_ = 0;
    bool endedNaturally_ = false;
};

}  // namespace game
