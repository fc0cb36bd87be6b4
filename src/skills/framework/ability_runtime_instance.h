#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/object.h"
#include "engine/scene/game_object.h"
#include "skills/framework/ability_slot_view_data.h"

namespace game {

class BaseAbilities;
class CombatStats;
class PlayerControl;
class SkillBaseLogic;
struct SkillUpgradeInfor;

// One skill of one owner in a run: its configuration, its logic, its timers and the upgrades the run gave
// it. Shared by the ability manager and whoever walks it during a frame (the hero's fan-out, a cast); once
// released it is out of the manager and its logic is never asked anything again. Hold it across frames
// through an engine::Ref, which reads as missing once the last owner let go. Main thread only.
class AbilityRuntimeInstance {
public:
    static constexpr float kMinCooldownRatio = 0.1f;
    static constexpr std::string_view UPGRADE_KEY_DAMAGE = "Damage";
    static constexpr std::string_view UPGRADE_KEY_COOLDOWN = "Cooldown";

    // Makes the configuration's logic, bound to the owner's hero (the current hero when the owner is his
    // object, else the owner's own hero component, else none).
    AbilityRuntimeInstance(std::shared_ptr<BaseAbilities> config, engine::GameObject* owner);
    ~AbilityRuntimeInstance();
    AbilityRuntimeInstance(const AbilityRuntimeInstance&) = delete;
    AbilityRuntimeInstance& operator=(const AbilityRuntimeInstance&) = delete;

    const std::shared_ptr<BaseAbilities>& Config() const { return config_; }
    // Null once the owner was destroyed.
    engine::GameObject* Owner() const { return owner_.Get(); }
    PlayerControl* OwnerPlayer() const;
    // May be null: the configuration's type has no logic. Null once released.
    SkillBaseLogic* Logic() const { return released_ ? nullptr : logic_.get(); }
    // The logic as shared ownership, for callbacks that may outlive this frame.
    const std::shared_ptr<SkillBaseLogic>& SharedLogic() const { return logic_; }
    // Replaces the logic (binding is the caller's business).
    void SetLogic(std::shared_ptr<SkillBaseLogic> logic) { logic_ = std::move(logic); }

    // Time left of the cooldown; ready at or below 0.
    float CurrentCooldownTimer = 0;
    // Time left, and length, of the active phase.
    float CurrentActiveTimer = 0;
    float CurrentActiveDuration = 0;
    bool IsActive = false;
    // Accumulated flat cooldown reduction, seconds.
    float CooldownReductionSeconds = 0;

    float EffectiveCooldown() const { return ComputeCooldown(cooldownFactor_, CooldownReductionSeconds); }
    bool IsReady() const { return !IsActive && CurrentCooldownTimer <= 0; }
    // 0 while active; else the cooldown left as a fraction of the effective cooldown, in [0, 1].
    float CooldownPercent() const;
    // 0 when not active; else the active time left as a fraction of the phase, in [0, 1].
    float ActivePercent() const;
    float DamageBonusPercent() const { return (damageFactor_ - 1) * 100; }
    float CooldownReductionPercent() const { return (1 - cooldownFactor_) * 100; }
    float CooldownFactor() const { return cooldownFactor_; }

    // Nothing while active or cooling down. Else, with a positive active time, starts the active phase
    // and activates the logic (the cooldown waits for the phase's end); without one, activates the logic
    // and starts the cooldown.
    void Trigger();
    // Runs the active phase, then the cooldown, by deltaTime seconds (not positive: nothing).
    void Update(float deltaTime);
    // Ends the active phase early and starts the cooldown; nothing when not active.
    void EndActivePhase();
    // Ready at once: no cooldown, no active phase.
    void ForceReady();
    // The engine frame in which Trigger or EndActivePhase last started a timer; -1 before. The time of that
    // frame had passed before the timer started, so the run's per-frame update leaves the timer alone in it.
    int64_t TimerStartFrame() const { return timerStartFrame_; }
    // Releases the logic (stops it, destroys its effects); from then on no logic is answered.
    void Release();
    bool IsReleased() const { return released_; }

    float ComputeCooldown(float factor, float reductionSeconds) const;
    // max(0, 1 + percent / 100) and max(0, 1 − percent / 100).
    static float IncreaseFactor(float percent);
    static float DecreaseFactor(float percent);
    // The product of the damage upgrades.
    float GetDamageMultiplier() const { return damageFactor_; }
    // multiplier(key) × baseValue + bonus(key); 1 and 0 for a key never upgraded.
    float GetSpecialStat(std::string_view key, float baseValue) const;
    // (multiplier, bonus) of the key.
    std::pair<float, float> GetSpecialStatState(std::string_view key) const;

    // Applies the upgrade and raises its key's level; answers that key.
    std::string ApplyUpgrade(const SkillUpgradeInfor& info);
    void AddDamageBonus(float percentBonus);
    // A percent reduction also shrinks the flat seconds already gained.
    void AddCooldownReduction(float percentReduction);
    void AddSpecialStatBonus(std::string_view key, float bonus);
    // A percent upgrade also scales the flat bonus already gained.
    void MultiplySpecialStat(std::string_view key, float percent);
    // "Cooldown", "Damage", else the info's special-stat key.
    static std::string GetUpgradeLevelKey(const SkillUpgradeInfor& info);
    int GetUpgradeLevel(std::string_view key) const;
    void IncrementUpgradeLevel(std::string_view key);

    // What an upgrade would give, changing nothing.
    float PreviewDamageMultiplier(const SkillUpgradeInfor& info) const;
    float PreviewHitDamage(const SkillUpgradeInfor& info, const CombatStats* stats);
    float PreviewCooldown(const SkillUpgradeInfor& info) const;
    float PreviewSpecialStat(const SkillUpgradeInfor& info, float baseValue) const;

    AbilitySlotViewData BuildViewData() const;
    // BuildViewData into view, reusing the room of its texts.
    void FillViewData(AbilitySlotViewData& view) const;

    // A new logic of the configuration's skill type bound to config, player and runtime; none when the
    // configuration is missing, its type is None or has no logic class. Without a runtime (a logic made
    // only to prewarm) the logic gets no OnBind.
    static std::shared_ptr<SkillBaseLogic> CreateLogic(const std::shared_ptr<BaseAbilities>& config,
                                                       PlayerControl* player,
                                                       AbilityRuntimeInstance* runtime);

    // The token engine::Ref watches; marked destroyed with the instance.
    const std::shared_ptr<engine::LifeToken>& Life() const { return life_; }

private:
    float ConfiguredCooldown() const;

    std::shared_ptr<engine::LifeToken> life_ = std::make_shared<engine::LifeToken>();
    std::shared_ptr<BaseAbilities> config_;
    engine::Ref<engine::GameObject> owner_;
    engine::Ref<PlayerControl> ownerPlayer_;
    std::shared_ptr<SkillBaseLogic> logic_;
    float damageFactor_ = 1;
    float cooldownFactor_ = 1;
    std::map<std::string, float, std::less<>> specialStatBonuses_;
    std::map<std::string, float, std::less<>> specialStatMultipliers_;
    std::map<std::string, int, std::less<>> upgradeLevels_;
    int64_t timerStartFrame_ = -1;
    bool released_ = false;
};

}  // namespace game
