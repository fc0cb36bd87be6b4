/*
 * Runs one skill through ready, active and cooling down with two timers. Trigger starts the active
 * time or, without one, the cooldown; Tick lowers one of the two timers per call, the active time
 * first.
 */
#include "skills/ability_runtime_instance.h"

#include <algorithm>

#include "skills/base_abilities.h"
#include "skills/skill_base_logic.h"
#include "skills/skill_logic_factory.h"

namespace game {

AbilityRuntimeInstance::AbilityRuntimeInstance(std::shared_ptr<BaseAbilities> config,
                                               engine::GameObject* owner)
    : config_(std::move(config)), owner_(owner) {}

AbilityRuntimeInstance::~AbilityRuntimeInstance() {
    life_->destroyed = true;
}

void AbilityRuntimeInstance::SetLogic(std::unique_ptr<SkillBaseLogic> logic) {
    logic_ = std::move(logic);
}

void AbilityRuntimeInstance::Trigger() {
    if (IsActive() || CurrentCooldownTimer > 0) return;
    // IsActive() still reads false during Activate, since the active time is set afterwards.
    if (logic_) logic_->Activate();
    const float activeDuration = config_ ? config_->ActiveDuration : 0.0f;
    if (activeDuration > 0)
        activeTimeRemaining_ = activeDuration;
    else
        StartCooldown();
}

void AbilityRuntimeInstance::StartCooldown() {
    const float configured = config_ ? config_->Cooldown : 0.0f;
    const float reduced = CooldownFactor * configured - CooldownFlatReduction;
    // For a configured 10 s and factor 0.5, a reduction of 2 gives 3 s; a reduction of 4.5 gives
    // 0.5 s, which is raised to the floor of 1 s.
    CurrentCooldownTimer = std::max(0.0f, std::max(0.1f * configured, reduced));
}

void AbilityRuntimeInstance::Tick(float deltaTime) {
    // The negated comparison also turns away NaN, which would otherwise spoil the timers.
    if (!(deltaTime > 0)) return;
    if (IsActive()) {
        activeTimeRemaining_ -= deltaTime;
        // Time left over is not taken off the cooldown: with 0.25 s active and a step of 0.5 s,
        // the cooldown starts in full.
        if (!IsActive()) {
            activeTimeRemaining_ = 0;
            StartCooldown();
        }
        return;
    }
    CurrentCooldownTimer = std::max(0.0f, CurrentCooldownTimer - deltaTime);
}

void AbilityRuntimeInstance::Release() {
    if (logic_) logic_->Stop();
    activeTimeRemaining_ = 0;
}

bool AbilityRuntimeInstance::TryGetSpecialStat(std::string_view name, float& value) const {
    const auto found = specialStats_.find(name);
    if (found == specialStats_.end()) return false;
    value = found->second;
    return true;
}

void AbilityRuntimeInstance::SetSpecialStat(std::string name, float value) {
    specialStats_.insert_or_assign(std::move(name), value);
}

std::unique_ptr<SkillBaseLogic> AbilityRuntimeInstance::CreateLogic(
    const std::shared_ptr<BaseAbilities>& config, PlayerControl* player, AbilityRuntimeInstance* runtime) {
    if (!config) return nullptr;
    std::unique_ptr<SkillBaseLogic> logic = SkillLogicFactory::Get(config->SkillType);
    if (logic) logic->Bind(config, player, runtime);
    return logic;
}

}  // namespace game
