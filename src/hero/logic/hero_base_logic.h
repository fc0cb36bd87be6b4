#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/hero_logic_type.h"
#include "core/combat/damage_info.h"
#include "core/data_with_option.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "hero/logic/projectile_launch.h"
#include "skills/framework/basic_attack_modifier.h"
#include "skills/framework/skill_type.h"

namespace game {

class AbilityRuntimeInstance;
class BaseAbilities;
class BaseEnemyControl;
class KazekiriProjectile;
class PlayerBasicAttackState;
class PlayerControl;
class PlayerSkillCastState;
class PoolHolder;

// A hero's weapon logic: decides whether the hero, free to act, casts a ready skill or makes a basic attack,
// and describes how that attack plays (animation states, hit timing and count, follow-up) and what it fires.
// Bound once to one hero, which outlives it; InitStates runs at every Init of the hero and replaces the
// states.
class HeroBaseLogic : public DataWithOption<HeroLogicType> {
public:
    ~HeroBaseLogic() override;

    PlayerControl* Player = nullptr;

    // Stores the hero, then OnBind.
    void Bind(PlayerControl* player);
    // A new basic-attack and a new skill-cast state for Player, then OnInitStates.
    void InitStates();
    PlayerBasicAttackState* BasicAttackState() const { return basicAttackState_.get(); }
    PlayerSkillCastState* SkillCastState() const { return skillCastState_.get(); }

    virtual void OnBind() {}
    virtual void OnInitStates() = 0;
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void StopCombat() {}
    virtual void OnDisable() {}
    // Fills the projectile pools the logic fires from; completes at once by default.
    virtual engine::Task<void> PrewarmProjectilesAsync(engine::CancellationToken cancellationToken);
    // --- Skill choice ---
    // The hero's own skills in configured order; empty: no skill is ever chosen. SyncExclusiveSkills
    // copies them from his configuration (HeroConfig::ExclusiveSkills).
    std::vector<std::shared_ptr<BaseAbilities>> ExclusiveSkills;
    // Copies ExclusiveSkills from the configuration when the skill database's version moved since the
    // last copy; leaves them as they are without hero configuration or skill database.
    void SyncExclusiveSkills();
    // A type that has a skill logic.
    virtual bool SupportsAbility(const BaseAbilities* ability) const;
    // The first exclusive skill that is not passive, supported, attached in this run and whose instance of
    // the hero is ready, selectable and in cast range of targetDistance; null when none (also without the
    // abilities manager or combat stats).
    AbilityRuntimeInstance* GetReadySkill(float targetDistance) const;
    // False while a skill channels; a ready skill, else the basic attack's off cooldown with the target
    // within the attack range.
    virtual bool IsAnyActionReady(float targetDistance, bool basicAttackOffCooldown);
    // Casts a ready skill (through the skill-cast state, or at once when instant), else attacks the current
    // target when in range and ready; otherwise idles. Idles without a target or while a skill channels.
    virtual void SelectAndExecuteNextAction();
    // The skill-cast state is current.
    bool IsCastingSkill() const;
    // Casting, and `skillType` is None or the cast skill's type.
    bool IsCastingSkillOfType(SkillType skillType) const;
    // Animation events of a skill cast, passed to the skill-cast state when casting a skill of `expected`.
    void OnSkillAnimationHit(SkillType expected);
    void OnSkillChargeAnimation(SkillType expected);
    void OnSkillLoopEndAnimation(SkillType expected);
    // The skill's own cast animation, else DefaultSkillAnimationStateHash.
    int32_t GetSkillAnimationStateHash(const BaseAbilities* skill) const;
    virtual int32_t DefaultSkillAnimationStateHash() const { return GetBasicAttackAnimationStateHash(); }
    virtual int32_t IdleAnimationStateHash() const;
    // 0: no level-up animation.
    virtual int32_t LevelUpAnimationStateHash() const { return 0; }
    virtual bool IsSkillAnimationPlaying() const { return IsCastingSkill(); }
    virtual int32_t GetBasicAttackAnimationStateHash() const;
    virtual int32_t GetNextBasicAttackAnimationStateHash() { return GetBasicAttackAnimationStateHash(); }
    virtual int32_t GetBasicAttackAnimationStateHashForHit(int /*hitIndex*/) {
        return GetNextBasicAttackAnimationStateHash();
    }
    // Negative: no hit by time.
    virtual float BasicAttackFallbackHitNormalizedTime() const { return -1; }
    virtual int BasicAttackHitCount() const { return 1; }
    virtual bool BasicAttackHitsShareAnimation() const { return false; }
    virtual bool BasicAttackRequiresAnimationEvents() const { return false; }
    // The hero's attack interval.
    virtual float BasicAttackFallbackAnimationDuration() const;
    virtual bool RefreshBasicAttackTargetsPerHit() const { return false; }
    virtual bool CanPerformBasicAttackWithoutTarget() const { return false; }
    virtual void PerformBasicAttack(const std::vector<BaseEnemyControl*>& /*targets*/) {}
    // Hit 0 is PerformBasicAttack; the others do nothing.
    virtual void PerformBasicAttackHit(const std::vector<BaseEnemyControl*>& targets, int hitIndex);
    virtual void OnBasicAttackSequenceCompleted() {}
    // A non-zero state to play after the last hit.
    virtual bool TryBeginBasicAttackFollowUpAnimation(int32_t& stateHash);
    virtual void PerformBasicAttackFollowUpHit() {}
    // Once per fired hit: the skills' sound override, else the hero configuration's sound, else
    // "sfx_player_attack"; nothing without a sound manager.
    virtual void PlayBasicAttackSound();
    virtual DamageInfo ModifyIncomingDamage(DamageInfo info) { return info; }

    // --- Projectiles ---
    // The template projectile skills fire when they have none of their own; none by default.
    virtual KazekiriProjectile* DefaultSkillProjectilePrefab() { return nullptr; }
    // Prefix of the skills' pool keys: the name of the logic's type ("Bow", "Gunner").
    virtual std::string ProjectilePoolPrefix() const;
    // One roll serves every projectile of a basic-attack hit: DamagePunch, × CriticalDamage when the
    // draw in [0, 1) falls below CriticalChange percent, × the modifier's DamageMultiplier. 0 and not
    // critical without combat stats.
    float RollBasicAttackDamage(const BasicAttackModifier& modifier, bool& isCritical) const;
    // The shared pool every projectile comes from and returns to; nullptr when none exists.
    static PoolHolder* ProjectilePool();
    // The configured speed, never below 0.01; 24 without a hero configuration.
    float ProjectileSpeed() const;
    // Takes a projectile of launch.prefab from the pool under launch.poolKey, placed at launch.position,
    // and starts its flight with the hero's speed, knockback, current position and hit feedback. nullptr
    // (nothing launched) without combat stats, pool or projectile.
    KazekiriProjectile* LaunchProjectile(ProjectileLaunch launch);

protected:
    explicit HeroBaseLogic(HeroLogicType logicType);

private:
    int exclusiveSkillsVersion_ = 0;
    std::unique_ptr<PlayerBasicAttackState> basicAttackState_;
    std::unique_ptr<PlayerSkillCastState> skillCastState_;
};

}  // namespace game
