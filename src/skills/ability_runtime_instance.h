#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/scene/game_object.h"

namespace game {

class BaseAbilities;
class PlayerControl;
class SkillBaseLogic;

// One skill of one owner in a run: its configuration, its logic and its timers. Owned by AbilitiesManager,
// which destroys it on release: hold it across frames through an engine::Ref, which then reads as missing.
// Main thread only.
class AbilityRuntimeInstance {
public:
    AbilityRuntimeInstance(std::shared_ptr<BaseAbilities> config, engine::GameObject* owner);
    ~AbilityRuntimeInstance();
    AbilityRuntimeInstance(const AbilityRuntimeInstance&) = delete;
    AbilityRuntimeInstance& operator=(const AbilityRuntimeInstance&) = delete;

    const std::shared_ptr<BaseAbilities>& Config() const { return config_; }
    // May be null: the configuration's type has no logic.
    SkillBaseLogic* Logic() const { return logic_.get(); }
    void SetLogic(std::unique_ptr<SkillBaseLogic> logic);
    // Null once the owner was destroyed.
    engine::GameObject* Owner() const { return owner_.Get(); }

    // Seconds until the skill may be cast again; 0 is ready.
    float CurrentCooldownTimer = 0;
    // The run's cooldown upgrades: the cooldown becomes factor × configured − reduction, never below 10% of
    // the configured one.
    float CooldownFactor = 1;
    float CooldownFlatReduction = 0;

    bool IsActive() const { return activeTimeRemaining_ > 0; }
    bool IsReady() const { return !IsActive() && CurrentCooldownTimer <= 0; }

    // Nothing while active or cooling down; else activates the logic and starts the configured active time,
    // or the cooldown when the configuration gives none.
    void Trigger();
    // Runs the active time, then the cooldown, by `deltaTime` seconds (negative counts as 0).
    void Tick(float deltaTime);
    // Stops the logic and ends the active time; the cooldown is kept.
    void Release();

    // The token engine::Ref watches; marked destroyed with the instance.
    const std::shared_ptr<engine::LifeToken>& Life() const { return life_; }

    // Named values the run's upgrades give this instance (for instance "TriggerCount").
    bool TryGetSpecialStat(std::string_view name, float& value) const;
    void SetSpecialStat(std::string name, float value);

    // A new logic of the configuration's skill type bound to player and runtime; none when the configuration
    // is missing or its type has no logic.
    static std::unique_ptr<SkillBaseLogic> CreateLogic(const std::shared_ptr<BaseAbilities>& config,
                                                       PlayerControl* player,
                                                       AbilityRuntimeInstance* runtime);

private:
    void StartCooldown();

    std::shared_ptr<BaseAbilities> config_;
    engine::Ref<engine::GameObject> owner_;
    std::unique_ptr<SkillBaseLogic> logic_;
    float activeTimeRemaining_ = 0;
    std::map<std::string, float, std::less<>> specialStats_;
    std::shared_ptr<engine::LifeToken> life_ = std::make_shared<engine::LifeToken>();
};

}  // namespace game
