#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/combat/active_dot_effect.h"
#include "core/combat/damage_info.h"
#include "data/records/player_stats.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "hero/combat_stats.h"
#include "run/run_update_groups.h"

namespace game {

class HeroHost;

// The hero's in-run body beside the hero controller: the run's combat stats, incoming damage, heals,
// timed status effects, the undying revive, death, and the level-up sequence (pause, animation, shockwave
// pushing the enemies out of the attack range). Status effects advance in gameplay time in Loop only; the
// level-up timers run on the engine's unscaled clock, also while paused. Main thread only.
class PlayerGameplayStats : public engine::Behaviour {
public:
    static constexpr int kUpdateGroup = kPlayerGameplayStatsUpdateGroup;

    // Distance beyond the attack range to which the level-up push moves enemies.
    float levelUpKnockbackPadding = 0.1f;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("levelUpKnockbackPadding", self.levelUpKnockbackPadding);
    }

    PlayerGameplayStats() = default;
    // A clone copies the template fields only; it starts with no stats, effects or owner.
    PlayerGameplayStats(const PlayerGameplayStats& other)
        : engine::Behaviour(other), levelUpKnockbackPadding(other.levelUpKnockbackPadding) {}

    // The owner; it outlives this component (both sit on the hero's object). May stay unset.
    void SetHost(HeroHost* host) { host_ = host; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Builds the run's stats from the base stats and resets every effect, flag and queue.
    void Init(const PlayerStats& baseStats);
    CombatStats* GetCombatStats() { return combatStats_.get(); }
    const CombatStats* GetCombatStats() const { return combatStats_.get(); }

    // RatePunch (1 when not positive or without stats) slowed by the frozen reduction.
    float EffectiveAttackInterval() const;
    // RangePunch × 1.5; 0 without stats.
    float EffectiveAttackRange() const;

    // An incoming hit after the hero's damage modifiers: damage, then its status effect unless it killed.
    void TakeDamage(const DamageInfo& info);
    // Positive heals (reduced by the running heal reductions), negative hurts; reaching 0 dies or revives.
    void ModifyHealth(float amount);
    virtual void ApplyImmediateDamage(float amount);
    // The hero is never displaced by hits.
    virtual void ApplyKnockback(engine::Vector3 attackerPosition, float knockbackDistance);
    virtual void UpdateDotEffects(float deltaTime);
    virtual void Die();

    void ApplyStatusEffect(const DamageInfo& info);
    void ApplyFrozenEffect(float duration, float attackSpeedReductionPercent);
    // A plain damage over time: never merged with another.
    void ApplyDotDamage(float dotDamage, float duration);
    struct DotEffectRequest {
        PlayerStatusEffectType status = PlayerStatusEffectType::None;
        bool hasPalette = false;
        float dotDamage = 0;
        float duration = 0;
        engine::Vector4 poisonColor{0};
        engine::Vector4 poisonDeepColor{0};
        float healReductionPercent = 0;
    };
    // A status other than None refreshes the running effect of that status.
    void ApplyDotDamage(const DotEffectRequest& request);
    float GetHealingMultiplier() const;
    bool HasActiveStatusEffect(PlayerStatusEffectType type) const;
    bool TryGetStatusPoisonPalette(PlayerStatusEffectType type, engine::Vector4& poisonColor,
                                   engine::Vector4& poisonDeepColor) const;
    void ClearStatusEffects();
    void RestoreHealthFromEquipmentSet(float amount);
    const std::vector<ActiveDotEffect>& ActiveDotEffects() const { return activeDotEffects_; }

    void CompleteUndyingRevive();
    void CancelUndyingRevive();
    // Pushes the enemies out of the attack range; answers the push time.
    float PushEnemiesForUndyingRevive();
    bool IsUndyingRevivePending() const { return undyingRevivePending_; }

    // The offer system switched its logic: queued level-ups are dropped and a running sequence ends.
    void CancelPendingLevelUpOfferInterruption();
    bool IsLevelUpEffectInProgress() const { return levelUpEffectInProgress_; }
    int PendingLevelUpCount() const { return static_cast<int>(pendingLevelUps_.size()); }

    bool IsDead() const { return isDead_; }
    float AttackSpeedReductionPercent() const { return attackSpeedReductionPercent_; }
    bool IsInvulnerable = false;
    bool IsUntargetable = false;

private:
    void CheckLevelUp();
    void HandleLevelChanged();
    // Begins the next queued sequence when the run can stop for it.
    void TryStartNextLevelUp();
    bool CanBeginLevelUpSequence() const;
    void BeginLevelUpSequence(int level);
    void StartShockwavePhase();
    void FinishShockwave();
    void ResetLevelUpSequenceState();
    // True when at least one enemy was queued a knockback.
    bool PushEnemiesOutsideAttackRange(float duration);
    void ApplyDotTickDamage(float damage);
    void UpdateFrozen(float deltaTime);
    void SubscribeLevelEvents(bool subscribe);

    HeroHost* host_ = nullptr;
    std::unique_ptr<CombatStats> combatStats_;
    std::vector<ActiveDotEffect> activeDotEffects_;
    float frozenTimeRemaining_ = 0;
    float attackSpeedReductionPercent_ = 0;
    int lastSeenLevel_ = 0;
    bool isDead_ = false;
    bool undyingRevivePending_ = false;
    float undyingReviveHealth_ = 0;

    std::deque<int> pendingLevelUps_;
    std::deque<int> shockwaveLevels_;
    int levelUpLevel_ = 0;
    float sequencePushDuration_ = 0;
    float sequenceVfxDuration_ = 0;
    double vfxPhaseStartTime_ = 0;
    double shockwaveEndTime_ = 0;
    bool waitingForLevelUpAnimation_ = false;
    bool checkingLevelUp_ = false;
    bool levelUpEffectInProgress_ = false;
    bool levelEventsSubscribed_ = false;
};

}  // namespace game
