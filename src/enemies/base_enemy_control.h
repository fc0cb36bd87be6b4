#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/enemy_config.h"
#include "core/combat/active_dot_effect.h"
#include "core/combat/i_damageable.h"
#include "enemies/enemy_health_bar.h"
#include "enemies/enemy_stats.h"
#include "enemies/states/enemy_reaction_states.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
namespace anim {
class Animator;
class AnimatorController;
}  // namespace anim
}  // namespace engine

namespace game {

class BaseEnemyAttackState;
class CustomCylinderCollider;
class EnemyAnimator;
class EnemyIdleState;
class EnemyMovingState;
class EnemyState;
class EnvironmentControl;
class GameFeelConfigSO;

// The component every enemy and boss carries: its stats, its seven-state machine, its damage, healing and
// status-effect rules, and the hooks the registry, the spawner, the hero's weapons, skills and pets use.
// Movement is the registry's: it asks for speed, hop height and state and writes the transform back.
// Main thread only.
//
// Life of a pooled instance: Init (set up once; configuration re-read on every call), ResetToBase,
// ApplyStatScaling, ApplyStatsExtra, placed, enabled; then idle, moving and attack with flinch, stun and
// knock-up interruptions until its health reaches 0; the die state disables the object half a second
// later and it waits in its pool, still registered.
class BaseEnemyControl : public engine::Behaviour, public IDamageable {
public:
    static constexpr uint8_t NameFlagsResolved = 1;
    static constexpr uint8_t NameFlagBoss = 2;
    static constexpr uint8_t NameFlagElite = 4;
    static constexpr const char* DefaultAttackStateName = "Attack";

    // Template fields (content); all may be missing.
    engine::ObjectLink<EnemyAnimator> enemyAnimator;
    // Without it Init never completes and the enemy is never registered.
    engine::ObjectLink<CustomCylinderCollider> customCollider;
    // Where drops appear; the enemy's own position when missing.
    engine::ObjectLink<engine::Transform> dropSpawnPoint;
    // Empty or white space: the default "Attack" state.
    std::string normalAttackStateName;
    // Played on every hit. An object under the enemy is used as it stands; any other is copied under it.
    engine::ObjectLink<engine::GameObject> hitVfxPrefab;
    // The body hidden at death (when there is no bot binding) and the effect played at death.
    engine::ObjectLink<engine::GameObject> deathVisual;
    engine::ObjectLink<engine::GameObject> deathVfx;
    // Binding of an imported bot model: any of the four set makes the bot model the enemy's body.
    // The controller is set by code (content gives it on the bot's own animator); none keeps the one there.
    std::shared_ptr<const engine::anim::AnimatorController> botAnimatorController;
    engine::ObjectLink<engine::anim::Animator> botAnimator;
    // The root death hides; the bot animator's object when missing.
    engine::ObjectLink<engine::GameObject> botVisualRoot;
    // The older model, switched off when the bot model is bound.
    engine::ObjectLink<engine::GameObject> legacyVisualRoot;
    // The floating combat text (damage, healing, "MISS", "BLOCK").
    engine::ObjectLink<EnemyHealthBar> enemyHealthBar;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("enemyAnimator", self.enemyAnimator);
        v.Member("customCollider", self.customCollider);
        v.Member("dropSpawnPoint", self.dropSpawnPoint);
        v.Member("normalAttackStateName", self.normalAttackStateName);
        v.Member("hitVfxPrefab", self.hitVfxPrefab);
        v.Member("deathVisual", self.deathVisual);
        v.Member("deathVfx", self.deathVfx);
        v.Member("botAnimator", self.botAnimator);
        v.Member("botVisualRoot", self.botVisualRoot);
        v.Member("legacyVisualRoot", self.legacyVisualRoot);
        v.Member("enemyHealthBar", self.enemyHealthBar);
    }

    // Raised each time the object is enabled; pets tell a reused enemy from the one they targeted by it.
    int PetLifetimeVersion = 0;
    // Where the current walk began: the hop arc is measured from it.
    engine::Vector3 StartMovingPosition{0.0f};
    // Seconds walked since the walk began; advanced by the registry.
    float MovementTimer = 0;
    // The status effect every hit of this enemy carries; none without configuration.
    std::optional<EnemyAttackStatusEffect> AttackStatusEffect;

    BaseEnemyControl();
    // A clone copies the template fields only; it starts uninitialised with no states.
    BaseEnemyControl(const BaseEnemyControl& other);
    ~BaseEnemyControl() override;

    void OnCloned(const engine::CloneMap& clones) override;
    void OnTransformParentChanged() override;

    // Every enabled enemy, in set order, into destination (emptied first).
    static void CopyActiveTo(std::vector<BaseEnemyControl*>& destination);
    static size_t ActiveEnemyCount() { return activeEnemies.size(); }

    // --- Virtual slots, in order ---
    virtual EnemyAnimator* GetEnemyAnimator() const;                 // 1
    virtual EnemyStats Stats() const { return enemyStats; }          // 2
    virtual float AttackDistance() const { return attackDistance; }  // 3
    // Enabled and not in the die state.
    virtual bool IsActiveState() const { return isActiveField && !IsDying(); }           // 4
    virtual std::string NormalAttackStateName() const;                                   // 5
    virtual int32_t NormalAttackStateHash() const;                                       // 6
    virtual bool IsAvailableForProjectileTargeting() const;                              // 7
    virtual bool CanBeTargetedByProjectile() const;                                      // 8
    virtual bool CanEnterAttackFromMovement() const { return true; }                     // 9
    virtual bool CanMove() const { return true; }                                        // 10
    virtual bool CanReceiveKnockback() const { return true; }                            // 11
    virtual bool UsesHeavyEnemyHitRules() const;                                         // 12
    virtual bool CanInterruptOnDamage() const { return true; }                           // 13
    virtual bool CanSpawnDropsOnDeath() const { return true; }                           // 14
    virtual float DropAmountMultiplier() const { return 1; }                             // 15
    virtual float LastAttackDuration() const { return lastAttackDuration; }              // 16
    virtual void SetLastAttackDuration(float seconds) { lastAttackDuration = seconds; }  // 17
    // 18: the creation hook: the hit effect, the death effect's particles (both following the run's
    // speed), the bot binding and the animation relay. Overrides call it first.
    void Awake() override;
    void OnEnable() override;   // 19
    void OnDisable() override;  // 20
    void OnDestroy() override;  // 21
    // Configuration may be none: base stats 1, 1, 1, 1, 0 and the stage's range.
    virtual void Init(const EnemyConfigs* config, float stageAttackDistance);  // 22
    virtual void InitStates();                                                 // 23
    virtual std::unique_ptr<BaseEnemyAttackState> CreateAttackState();         // 24
    virtual void ResetToBase();                                                // 25
    // None changes nothing.
    virtual void ApplyStatsExtra(const EnemyStatsExtra* statsExtra);  // 26
    // Exit of the current state, then entry of newState (also when it is the current one).
    virtual void ChangeState(EnemyState* newState);                          // 27
    virtual void OnUpdate(float deltaTime, engine::Vector3 playerPosition);  // 28
    virtual bool CanBeStunned() const { return CanInterruptOnDamage(); }     // 29
    virtual bool IsStunDeferred() const { return false; }                    // 30
    // Back to idle without marking a state change (the hero's death sequence began).
    virtual void FreezeCombatForPlayerDeath();  // 31
    // One melee hit on the hero.
    virtual void PerformAttack();                                                            // 32
    virtual void OnNormalAttackDamageAnimationEvent();                                       // 33
    virtual void OnSkillDamageAnimationEvent();                                              // 34
    virtual void PerformSkillAttack() { PerformAttack(); }                                   // 35
    virtual void PlayIdleAnimation();                                                        // 36
    virtual void PlayMoveAnimation(float speed);                                             // 37
    virtual void PlayAttackAnimation();                                                      // 38
    virtual void PlayTakeDamageAnimation();                                                  // 39
    virtual void PlayDeathAnimation();                                                       // 40
    void TakeDamage(DamageInfo info) override;                                               // 41
    virtual void ApplyKnockback(engine::Vector3 attackerPosition, float knockbackDistance);  // 42
    // Also the damage-over-time tick.
    virtual void ApplyImmediateDamage(float amount, bool isCritical);  // 43
    virtual void ApplyDotDamage(float dotDamage, float duration);      // 44
    // OnUpdate calls it while any effect runs.
    virtual void UpdateDotEffects(float deltaTime);  // 45
    // The bot model's root when bound, else deathVisual; each does nothing when that target is missing.
    virtual void HideDeathVisual();     // 46
    virtual void RestoreDeathVisual();  // 47
    // Restarts deathVfx and its collected particle systems.
    virtual void PlayDeathVfx();  // 48
    // The die state's drops: each configured drop that passes its chance comes from the pool and is thrown
    // out (gold in several pieces, only the first carrying the value); the fortune multiplier is rolled
    // once per death. Nothing in a run mode without enemy drops, and then no random number is drawn.
    virtual void SpawnDrops();        // 49
    virtual void RegisterToSystem();  // 50

    // --- Stats and health ---
    void ApplyStatScaling(float healthMultiplier, float attackMultiplier) {
        ApplyStatScaling(healthMultiplier, attackMultiplier, 0, 0);
    }
    // Overrides above 0 replace the base health and attack; baseStats stay, so the next reset undoes it.
    void ApplyStatScaling(float healthMultiplier, float attackMultiplier, float baseHealthOverride,
                          float baseAttackOverride);
    // The health gained; 0 when disabled, dying, dead or amount is 0 or less.
    float Heal(float amount);
    const EnemyStats& BaseStats() const { return baseStats; }
    float MaxHealth() const { return maxHealth; }
    // Health / maxHealth, 1 while maxHealth is 0.
    float HealthPercent() const;
    float BodyRadius() const;
    float GetConfiguredAttackRange(float fallbackRange) const;
    const std::vector<EnemyEconomyDrop>& EconomyDrops() const { return economyDrops; }
    bool IsInitialized() const { return isInitialized; }
    bool IsEnabled() const { return isActiveField; }
    engine::Transform* DropSpawnPoint() const { return dropSpawnPoint.Get(); }
    // The arena of the run manager, fetched by Init; may be missing.
    EnvironmentControl* CombatEnvironment() const;

    // --- Hit, stun and death visuals (each does nothing while what it needs is missing) ---
    bool HasImportedBotVisualBinding() const;
    // Each hit restarts the hit effect from its beginning.
    void PlayHitVfx();
    void StopHitVfx();
    // The stun marker of the game-feel configuration, made once under the enemy and floated at the top
    // of its visible body.
    void ShowStunVfx();
    void PlaceStunVfx(const GameFeelConfigSO& config);
    void HideStunVfx();
    engine::GameObject* HitVfxInstance() const { return hitVfxInstance.Get(); }
    engine::GameObject* StunVfxInstance() const { return stunVfxInstance.Get(); }
    engine::GameObject* ResolvedBotVisualRoot() const { return resolvedBotVisualRoot.Get(); }

    // --- Name flags: "Boss" / "Elite" anywhere on the path to the root, any case ---
    bool IsBossByName() const;
    bool IsEliteByName() const;
    // 0 until first read after a parent change.
    uint8_t HierarchyNameFlags() const;
    // Not a boss by name, and CanReceiveKnockback.
    bool CanReceiveKnockbackByRules() const;

    // Enabled, in the attack state, and combat is running (no run manager, or Loop with no death sequence
    // and a multiplier above 0).
    bool CanApplyAnimationEventDamage() const;

    // --- States ---
    EnemyState* CurrentState() const { return currentState; }
    EnemyIdleState* IdleState() const { return idleState.get(); }
    EnemyMovingState* MovingState() const { return movingState.get(); }
    BaseEnemyAttackState* AttackState() const { return attackState.get(); }
    EnemyTakeDamageState* TakeDamageState() const { return takeDamageState.get(); }
    EnemyDieState* DieState() const { return dieState.get(); }
    EnemyKnockedUpState* KnockedUpState() const { return knockedUpState.get(); }
    EnemyStunnedState* StunnedState() const { return stunnedState.get(); }
    bool IsInState(const EnemyState* state) const { return state != nullptr && currentState == state; }
    bool IsDying() const { return IsInState(dieState.get()); }
    bool IsKnockedUp() const { return IsInState(knockedUpState.get()); }

    // --- Status effects ---
    // False when refused (disabled, dying, not stunnable, no stunned state, duration 0 or less). While
    // deferred or knocked up the stun waits and starts as soon as the block ends.
    bool ApplyStun(float duration);
    bool IsStunned() const;
    float PendingStunDuration() const { return pendingStunDuration; }
    // Percent clamped to [0, 100]; the strongest percent and the longest time win.
    void ApplyMovementSlow(float slowPercent, float duration);
    void ClearMovementSlow();
    // Called every frame: the test for a running slow is inline.
    void UpdateMovementSlow(float deltaTime) {
        if (!(slowTimeRemaining <= 0)) CountDownMovementSlow(deltaTime);
    }
    bool IsSlowed() const { return slowTimeRemaining > 0; }
    void ScaleMovementSpeed(float factor);
    bool TryApplyKnockUp(float duration, float height);
    // The next attack may start as soon as the enemy is back in range.
    void ResetAttackCooldown();
    void ClearActiveDotEffects() { activeDotEffects.clear(); }
    size_t ActiveDotEffectCount() const { return activeDotEffects.size(); }

    // --- Projectile damage reservations (a reserver is identified by its component) ---
    void ReserveProjectileDamage(const engine::Component* owner, float amount);
    void ReleaseProjectileDamage(const engine::Component* owner);
    void ClearPendingProjectileDamageReservations();
    // An owner never rules a target out by its own reservation.
    bool CanBeTargetedByProjectileFor(const engine::Component* reservationOwner) const;
    float ReservedProjectileDamage() const { return reservedProjectileDamage; }

protected:
    // Leaves the current state (its exit) and enters the idle state with no state-change mark.
    void ReturnToIdleWithoutMark();
    // Binds every animation relay on the animator's object (adding one when there is none).
    void EnsureAnimationDamageEventReceiver();
    void ResolveHitVfx();
    void CacheDeathVfxParticles();
    // Runs on every Init: switches the legacy model off and binds the bot model's animator.
    void ResolveBotVisual();
    void SetStatsFromBase();
    // maxHealth = the current health, and the combat text starts hidden for it.
    void SetMaxHealthFromCurrent();
    void PushAttackSpeedToAnimator();

    EnemyStats baseStats;
    EnemyStats enemyStats;
    float maxHealth = 0;
    std::vector<EnemyEconomyDrop> economyDrops;
    EnemyState* currentState = nullptr;
    EnemyState* enteringState = nullptr;
    float attackDistance = 0;
    bool isInitialized = false;
    bool isActiveField = false;
    bool statesCreated = false;
    std::vector<ActiveDotEffect> activeDotEffects;
    float reservedProjectileDamage = 0;
    // Each shooter's reserved damage; few at a time, and kept in place so a steady frame allocates nothing.
    static constexpr size_t kProjectileReservationRoom = 4;
    std::vector<std::pair<const engine::Component*, float>> projectileDamageReservations;
    float slowTimeRemaining = 0;
    float slowPercent = 0;
    float unslowedMovementSpeed = 0;
    float pendingStunDuration = 0;
    float lastAttackDuration = 0;
    mutable std::string cachedAttackStateName;
    mutable int32_t cachedAttackStateHash = 0;
    mutable bool attackHashCached = false;
    mutable uint8_t hierarchyNameFlags = 0;
    engine::Ref<EnvironmentControl> combatEnvironment;

    std::unique_ptr<EnemyIdleState> idleState;
    std::unique_ptr<EnemyMovingState> movingState;
    std::unique_ptr<BaseEnemyAttackState> attackState;
    std::unique_ptr<EnemyTakeDamageState> takeDamageState;
    std::unique_ptr<EnemyDieState> dieState;
    std::unique_ptr<EnemyKnockedUpState> knockedUpState;
    std::unique_ptr<EnemyStunnedState> stunnedState;

private:
    // The running slow's countdown; it ends the slow at 0.
    void CountDownMovementSlow(float deltaTime);
    void ResolveNameFlags() const;
    void LeaveActiveSet();
    engine::GameObject* DeathVisualTarget() const;

    engine::Ref<engine::GameObject> hitVfxInstance;
    std::vector<engine::Ref<engine::ParticleSystem>> hitVfxParticles;
    engine::Ref<engine::GameObject> stunVfxInstance;
    std::vector<engine::Ref<engine::ParticleSystem>> deathVfxParticles;
    engine::Ref<engine::GameObject> resolvedBotVisualRoot;

    static inline std::vector<BaseEnemyControl*> activeEnemies;
    // The stun marker's placement walks the body's renderers here; emptied after each use.
    static inline std::vector<engine::SpriteRenderer*> rendererScratch;
};

}  // namespace game
