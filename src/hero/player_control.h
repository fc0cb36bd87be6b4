#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/combat/damage_info.h"
#include "core/combat/i_damageable.h"
#include "data/records/player_stats.h"
#include "engine/content/object_link.h"
#include "engine/fx/renderer.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/transform.h"
#include "engine/tasks/cancellation.h"
#include "hero/attack_target_rank.h"
#include "hero/hero_host.h"
#include "hero/logic/hero_refs_base.h"
#include "run/equipment/equipment_visual_resolver.h"
#include "skills/framework/basic_attack_modifier.h"

namespace engine {
template <class T>
class Task;
}

namespace game {

class AbilityRuntimeInstance;
class BaseAbilities;
class BaseEnemyControl;
class CombatStats;
class HeroBaseLogic;
class CustomCylinderCollider;
class PlayerAnimator;
class PlayerDieState;
class PlayerGameplayStats;
class PlayerIdleState;
class PlayerRecoveryState;
class PlayerSpawnState;
class PlayerState;
class PlayerTurnState;
class HeroConfig;
class HeroDatabaseSO;

// The hero in the arena: owns his state machine, finds, ranks and faces targets, keeps the basic-attack
// cooldown and the locked attack direction, and takes enemy hits. While enabled he is the run's hero
// (GP_Utitlities) and fills the slots through which enemies reach him. Without a weapon logic he answers
// the defaults and never attacks. Main thread only.
class PlayerControl : public engine::Behaviour, public IDamageable, public HeroHost {
public:
    static constexpr float AttackRangeMultiplier = 1.5f;
    static constexpr int kMaxEnemiesPerBasicAttack = 4;

    // Set on the hero's template; all may be missing.
    int heroId = 0;
    // The one on the same object when unset at creation.
    engine::ObjectLink<PlayerGameplayStats> playerStats;
    engine::ObjectLink<PlayerAnimator> playerAnimator;
    // Rotated to face targets; the animator's object (else the hero's own) when empty at Init.
    engine::ObjectLink<engine::Transform> visual;
    engine::ObjectLink<engine::Transform> projectileSpawnPoint;
    engine::ObjectLink<CustomCylinderCollider> customCollider;
    // The body whose first material slot flashes when the hero is hit.
    engine::ObjectLink<engine::Renderer> characterRenderer;
    // The body tint restored after a flash; (almost) zero takes the body material's colour.
    engine::Vector4 defaultColor{1.0f};
    engine::ObjectLink<EquipmentVisualResolver> equipmentVisualResolver;
    // The model's sockets and weapon references.
    engine::ObjectLink<HeroRefsBase> heroRefs;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("heroId", self.heroId);
        v.Member("playerStats", self.playerStats);
        v.Member("playerAnimator", self.playerAnimator);
        v.Member("visual", self.visual);
        v.Member("projectileSpawnPoint", self.projectileSpawnPoint);
        v.Member("customCollider", self.customCollider);
        v.Member("characterRenderer", self.characterRenderer);
        v.Member("equipmentVisualResolver", self.equipmentVisualResolver);
        v.Member("heroRefs", self.heroRefs);
    }

    PlayerControl();
    // A clone copies the template fields only; it starts with no states, logic or target.
    PlayerControl(const PlayerControl& other);
    ~PlayerControl() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

    // Prepares the hero for a run. Missing stats, animator or collider skip only what needs them: the
    // states always exist afterwards and the spawn state is current.
    void Init(const PlayerStats& baseStats);
    // One combat frame: cooldown, the current state, then the weapon logic.
    void OnUpdate(float deltaTime);

    // The weapon logic, bound to this hero; its states are made at the next Init.
    void SetLogic(std::unique_ptr<HeroBaseLogic> newLogic);
    HeroBaseLogic* Logic() const { return logic_.get(); }
    // The logic, made on first use from the configuration's logic type; none (and nothing kept) without a
    // configuration or a logic of that type.
    HeroBaseLogic* EnsureLogic();
    // Warms the weapon logic's projectiles, then each exclusive skill's through a logic made for it alone
    // (no runtime instance), one after the other; completes at once without a logic. A failure ends it.
    engine::Task<void> PrewarmProjectilesAsync(engine::CancellationToken cancellationToken);

    int HeroId() const { return heroId; }
    // The hero database's entry of heroId, kept once found; none without configuration holder, database
    // or entry.
    const HeroConfig* GetHeroConfig() const;
    // The configuration's; 1 second without one.
    float DeathPresentationDuration() const override;
    bool TryConsumeUndyingRevive(CombatStats& stats, float& revivedHealth) override;
    PlayerGameplayStats* GameplayStats() const;
    CombatStats* GetCombatStats() const;
    float EffectiveAttackInterval() const override;
    float EffectiveAttackRange() const;
    // max(left, right) + 1 without overflow, within 1..4; 1 without stats.
    int MaxEnemiesPerBasicAttack() const;
    PlayerState* CurrentState() const { return currentState_; }
    BaseEnemyControl* CurrentTarget() const;
    void SetCurrentTarget(BaseEnemyControl* target);
    bool IsBasicAttackReady() const { return BasicAttackCooldownRemaining <= 0; }
    bool IsBasicAttackInProgress() const;
    // True without a run manager or run mode; else the run mode's rule.
    static bool HeroAttacksAllowed();

    float AttackSearchInterval = 0.1f;
    float BasicAttackCooldownRemaining = 0;

    // --- States ---
    // newState must not be null; re-entering the current state exits and enters it again.
    void ChangeState(PlayerState* newState);
    void GoToRecovery(float duration);
    PlayerSpawnState* SpawnState() const { return spawnState_.get(); }
    PlayerIdleState* IdleState() const { return idleState_.get(); }
    PlayerTurnState* TurnState() const { return turnState_.get(); }
    PlayerRecoveryState* RecoveryState() const { return recoveryState_.get(); }
    PlayerDieState* DieState() const { return dieState_.get(); }
    bool IsAnyActionReady(float targetDistance, bool basicAttackOffCooldown) const;
    void SelectAndExecuteNextAction();
    void StopCombat();
    // Clears the target and the cooldown and idles (unless dying), with the idle animation. A skill cast
    // in progress is kept unless leaveSkillCast.
    void InterruptCombat(bool leaveSkillCast) override;
    // --- Skills (the hero's instances in the abilities manager) ---
    // False for a null state or while a basic attack is in progress; else enters it.
    bool TryStartSkillState(PlayerState* skillState);
    // False for a null instance or while a basic attack is in progress; else triggers it.
    bool TryTriggerSkill(AbilityRuntimeInstance* skillInstance);
    // Any of the hero's skill logics channels.
    bool IsChannelingSkill() const;
    // The logic's cast animation for the skill; "DefaultShoot_execute" without a logic.
    int32_t GetSkillAnimationStateHash(const BaseAbilities* skill) const;
    // Each skill logic pauses or resumes its effects.
    void SetSkillPresentationPaused(bool paused) override;
    // Each of the hero's skill logics stops.
    void StopSkills();
    // The unchanged attack as each skill logic changes it in turn.
    BasicAttackModifier GetBasicAttackModifier() const;
    // The skills' callbacks for a hit of a basic-attack projectile, joined into one; empty when no skill
    // gives one.
    std::function<void(BaseEnemyControl*, engine::Vector3)> NotifyBasicAttackFired() const;
    // A skill the player picked from the level-up cards this run; ignored unless the logic supports it
    // and it is attached already. Forgotten at Init.
    void MarkSkillSelectedThroughRoguelike(const BaseAbilities* skill);
    bool WasSkillSelectedThroughRoguelike(const BaseAbilities* skill) const;
    // Animation events of the basic attack, passed to the basic-attack state when it is current.
    void TriggerBasicAttackHit(int hitIndex = 0);
    void TriggerBasicAttackFollowUpHit();

    // --- Cooldown ---
    void BeginBasicAttackCooldown(float duration);
    void EnsureBasicAttackCooldownAtLeast(float duration);
    void MatchBasicAttackCooldownToAnimation(float remainingDuration);

    // --- Targets and aiming ---
    // Targetable enemies within the attack range, lowest health percent first, then nearest; at most
    // maxTargetCount.
    void GetBasicAttackTargets(std::vector<BaseEnemyControl*>& targets, int maxTargetCount) const;
    void GetBasicAttackTargets(std::vector<BaseEnemyControl*>& targets) const;
    bool CompareAttackTargetPriority(const BaseEnemyControl* a, const BaseEnemyControl* b) const;
    // Stores and answers the ground-plane unit direction; a flat or zero direction takes the visual's.
    engine::Vector3 LockAttackDirection(engine::Vector3 direction);
    engine::Vector3 GetLockedAttackDirection();
    engine::Vector3 LockedAttackDirection{0.0f};
    engine::Transform* VisualTransform() const;
    HeroRefsBase* HeroRefs() const { return heroRefs.Get(); }
    // The refs' socket of that id, else the hero's own transform.
    engine::Transform* GetSocket(std::string_view socketId) const;
    // Where projectiles leave: the spawn point turned with the visual when it hangs on the hero's own object,
    // else its world position; without one 0.45 ahead of the visual and 1 up (the hero's position and 1 up
    // without a visual).
    engine::Vector3 ProjectileSpawnPosition() const;

    // --- Presentation ---
    // Turns the visual about the vertical axis by degrees (ignored when approximately 0), cancelling a
    // smooth rotation.
    void RotatePreviewYaw(float degrees);
    // Turns the visual back to its default facing over duration seconds of engine frame time; a new request
    // replaces a running one.
    void RotateToDefaultSmooth(float duration);
    // Colours the body's first material slot ("_Color" and "_BaseColor"); the reset restores defaultColor.
    void PlayDamageFlash(engine::Vector4 color);
    void ResetDamageFlash();

    // --- Damage ---
    void TakeDamage(DamageInfo info) override;

    // --- Answers to the hero's components ---
    void EnterDieState() override;
    bool IsInDieState() const override;
    void EnterIdleState() override;
    void FreezeAnimationIfPaused() override;
    int32_t IdleAnimationStateHash() const override;
    bool PlayLevelUpAnimation() override;
    // The weapon logic's level-up state; 0 without a logic.
    int32_t LevelUpAnimationStateHash() const;
    bool IsSkillAnimationPlaying() const override;
    PlayerAnimator* GetPlayerAnimator() const { return playerAnimator.Get(); }

private:
    void RegisterAsRunHero();
    void UnregisterAsRunHero();
    void SubscribeDamageFlash(bool subscribe);
    void CacheDefaultColorFromMaterial();
    void WriteDamageFlashColor(engine::Vector4 color);
    void CancelRotation();

    mutable std::shared_ptr<HeroDatabaseSO> heroDatabase_;  // keeps the cached entry alive
    mutable const HeroConfig* heroConfig_ = nullptr;
    std::unique_ptr<engine::CancellationTokenSource> rotationCancellation_;
    bool damageFlashSubscribed_ = false;

    std::unique_ptr<HeroBaseLogic> logic_;
    static AttackTargetRank RankOf(const BaseEnemyControl& enemy, engine::Vector3 hero);
    // The same at a squared distance from the hero already measured.
    static AttackTargetRank RankOf(const BaseEnemyControl& enemy, float distanceSq);
    struct RankedTarget {
        uint64_t key = 0;
        // The place among the enemies in range: equal keys keep it.
        uint32_t order = 0;
        BaseEnemyControl* enemy = nullptr;
    };
    // Scratch of GetBasicAttackTargets, kept so a query allocates nothing once grown.
    mutable std::vector<RankedTarget> rankedTargets_;
    mutable std::vector<float> targetDistancesSq_;
    PlayerState* currentState_ = nullptr;
    engine::Ref<BaseEnemyControl> currentTarget_;
    std::unique_ptr<PlayerSpawnState> spawnState_;
    std::unique_ptr<PlayerIdleState> idleState_;
    std::unique_ptr<PlayerTurnState> turnState_;
    std::unique_ptr<PlayerRecoveryState> recoveryState_;
    std::unique_ptr<PlayerDieState> dieState_;
    // Compared only, never followed.
    std::unordered_set<const BaseAbilities*> roguelikeSelectedSkills_;
    bool registered_ = false;
};

}  // namespace game

#include "core/utils/gp_utitlities.h"

namespace game {

template <>
struct HeroTraits<PlayerControl> {
    static glm::vec3 Position(const PlayerControl& hero) { return hero.transform()->position(); }
    static bool IsUntargetable(const PlayerControl& hero);
};

}  // namespace game
