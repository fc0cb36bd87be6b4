#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "core/data_with_option.h"
#include "enemies/bosses/boss_anim_event.h"
#include "enemies/bosses/boss_skill_config_so.h"
#include "enemies/bosses/boss_skill_types.h"
#include "engine/platform/math.h"
#include "engine/tasks/cancellation.h"

namespace engine::anim {
class Animator;
}

namespace game {

class IBossSkillHost;

// One skill of one boss: a small state machine of its kind, with a cooldown, a reach and a lifecycle the
// boss's attack state drives (Begin once, Tick while Running, then Cancel). Owned by its boss; the
// configuration is shared content and outlives it. Main thread only.
class BossSkillLogic : public DataWithOption<BossSkillType> {
public:
    // --- Virtual slots, in order ---
    virtual void OnSetup() {}
    // A stun waits while this holds.
    virtual bool IsStunDeferred() const { return false; }
    virtual bool CanBegin(engine::Vector3 /*playerPosition*/) { return true; }
    virtual void Begin(engine::Vector3 playerPosition) = 0;
    virtual BossSkillStatus Tick(float deltaTime, engine::Vector3 playerPosition) = 0;
    virtual void OnAnimationEvent(BossAnimEvent /*animEvent*/) {}
    virtual void Cancel() { CancelAsync(); }
    // Every frame, running or not.
    virtual void TickAlways(float /*deltaTime*/) {}
    virtual void StopEffects() {}

    // Stores both, then OnSetup. Called once, when the boss builds its skills.
    void Setup(IBossSkillHost* skillHost, std::shared_ptr<const BossSkillConfigSO> config);

    const BossSkillConfigSO* BaseConfig() const { return baseConfig.get(); }
    IBossSkillHost* Host() const { return host; }
    bool IsReady() const { return cooldownRemaining <= 0; }
    float CooldownRemaining() const { return cooldownRemaining; }
    void SetCooldownRemaining(float seconds) { cooldownRemaining = seconds; }
    // The configured reach; with useConfiguredAttackRange the boss's attack-range stat first. 0: no limit.
    float Range() const;
    // Horizontal distance from the boss within Range (when limited) and at least minRange.
    bool IsInRange(engine::Vector3 playerPosition) const;
    void TickCooldown(float deltaTime);
    void StartCooldown();
    void ResetCooldown() { cooldownRemaining = 0; }
    // Cancels the previous asynchronous work; the token of a new source.
    engine::CancellationToken RestartCancellation();
    void CancelAsync();

    // 0 for an empty or blank name.
    static int32_t ToStateHash(std::string_view stateName);
    static bool Contains(std::span<const BossAnimEvent> events, BossAnimEvent animEvent);

protected:
    explicit BossSkillLogic(BossSkillType kind) : DataWithOption<BossSkillType>(kind) {}

    // The animation component behind the boss's enemy animator; none without either.
    engine::anim::Animator* HostAnimator() const;

    IBossSkillHost* host = nullptr;
    std::shared_ptr<engine::CancellationTokenSource> asyncCancel;
    float cooldownRemaining = 0;
    std::shared_ptr<const BossSkillConfigSO> baseConfig;
};

// A skill kind over its own configuration class.
template <class TConfig>
class BossSkillLogicOf : public BossSkillLogic {
public:
    // None when the configuration is of another class.
    const TConfig* Config() const { return dynamic_cast<const TConfig*>(BaseConfig()); }

protected:
    using BossSkillLogic::BossSkillLogic;
};

}  // namespace game
