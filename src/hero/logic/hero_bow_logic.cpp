/*
 * Fires a bow hero's basic attack as pooled projectiles and names the animation states of the bow,
 * ninja, scarf and thundercaller variants. OnBind must come first: the arrow template is made from
 * the prefab in the refs it resolves. Prewarming then fills two pools from that one template, and
 * PerformBasicAttack chooses between them by the attack modifier before launching its arrows.
 */
#include "hero/logic/hero_bow_logic.h"

#include <limits>

#include "enemies/base_enemy_control.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/projectiles/kazekiri_projectile.h"
#include "skills/framework/basic_attack_modifier.h"
#include "ui/widgets/animation_lib_hash.h"

namespace game {

// The names derive from the pool prefix, which keeps heroes with different prefixes apart. A
// prefix of "Bow" would give "Bow.ArrowProjectile", "Bow.PiercingArrow" and
// "HeroBowProjectile_Template".
HeroBowLogic::HeroBowLogic(HeroLogicType logicType)
    : HeroWeaponLogic(logicType),
      arrowPoolKey(ProjectilePoolPrefix().append(".ArrowProjectile")),
      piercingArrowPoolKey(ProjectilePoolPrefix().append(".PiercingArrow")),
      projectilePrefabCache(
          std::string("Hero").append(ProjectilePoolPrefix()).append("Projectile_Template")) {}

void HeroBowLogic::OnBind() {
    bowRefs = ResolveRefs<HeroBowRefs>();
}

void HeroBowLogic::OnInitStates() {
    // Called for its effect on the cache, with the result ignored, so the template is requested
    // before the first attack needs it.
    ArrowTemplate();
}

KazekiriProjectile* HeroBowLogic::ArrowTemplate() {
    return projectilePrefabCache.Get(bowRefs ? bowRefs->ArrowProjectilePrefab() : nullptr);
}

// Gives the component on the prefab itself, not the cached template; null when the refs, the
// prefab or the component is absent.
KazekiriProjectile* HeroBowLogic::DefaultSkillProjectilePrefab() {
    engine::GameObject* arrow = bowRefs ? bowRefs->ArrowProjectilePrefab() : nullptr;
    return arrow != nullptr ? arrow->GetComponent<KazekiriProjectile>() : nullptr;
}

engine::Task<void> HeroBowLogic::PrewarmProjectilesAsync(engine::CancellationToken cancellationToken) {
    KazekiriProjectile* arrow = ArrowTemplate();
    // The keys must be the ones PerformBasicAttack launches with, or the warmed arrows would sit
    // in pools it never draws from.
    co_await PrewarmPool(arrow, kArrowPrewarmCount, arrowPoolKey, cancellationToken);
    co_await PrewarmPool(arrow, kPiercingArrowPrewarmCount, piercingArrowPoolKey, cancellationToken);
}

int32_t HeroBowLogic::IdleAnimationStateHash() const {
    return AnimationLibHash::HeroBowIdle;
}

int32_t HeroBowLogic::LevelUpAnimationStateHash() const {
    return AnimationLibHash::HeroBowLevelUp;
}

int32_t HeroBowLogic::GetBasicAttackAnimationStateHash() const {
    return AnimationLibHash::HeroBowAttack;
}

void HeroBowLogic::PerformBasicAttack(const std::vector<BaseEnemyControl*>& targets) {
    CombatStats* stats = Player != nullptr ? Player->GetCombatStats() : nullptr;
    // Leaving here, before the roll and the notification, means an attack without targets does not
    // count as fired.
    if (stats == nullptr || targets.empty()) return;
    const BasicAttackModifier modifier = Player->GetBasicAttackModifier();
    bool isCritical = false;
    const float damage = RollBasicAttackDamage(modifier, isCritical);
    // Notified once per attack, not per arrow: three targets still make one fired attack.
    KazekiriProjectile::HitCallback firstArrowCallback = Player->NotifyBasicAttackFired();
    const engine::Vector3 origin = Player->ProjectileSpawnPosition();
    const float range = Player->EffectiveAttackRange();

    ProjectileLaunch shot;
    shot.prefab = ArrowTemplate();
    shot.position = origin;
    shot.damage = damage;
    shot.isCritical = isCritical;
    if (modifier.Piercing) {
        shot.poolKey = piercingArrowPoolKey;
        shot.maxTargets = std::numeric_limits<int>::max();
        // With a range of 10 and a multiplier of 1.5, a piercing arrow flies 15.
        shot.maxRange = modifier.PiercingRangeMultiplier * range;
    } else {
        shot.poolKey = arrowPoolKey;
        shot.maxTargets = 1;
        shot.maxRange = range;
    }
    for (size_t i = 0; i < targets.size(); ++i) {
        BaseEnemyControl* target = targets[i];
        if (target != nullptr) {
            shot.direction = GroundDirection(origin, target->transform()->position());
            // A target right at the spawn point on the ground plane gives no direction, so the
            // arrow takes the locked or forward one instead.
            if (shot.direction == engine::Vector3(0.0f)) shot.direction = LockedOrHeroForward();
        } else {
            // A null entry still costs an arrow, sent along the locked direction with no assigned
            // target.
            shot.direction = Player->GetLockedAttackDirection();
        }
        // One launch record serves all arrows, so target and callback are written anew on each
        // pass; otherwise an arrow would inherit those of the one before.
        shot.assignedTarget = !modifier.Piercing && BasicProjectileLocksTarget() ? target : nullptr;
        // The callback is moved out on the first pass and replaced by an empty one afterwards:
        // with three targets, arrow 0 carries it and arrows 1 and 2 carry none.
        shot.hitCallback = i == 0 ? std::move(firstArrowCallback) : KazekiriProjectile::HitCallback{};
        Fire(shot);
    }
}

int32_t HeroNinjaLogic::IdleAnimationStateHash() const {
    return AnimationLibHash::HeroNinjaIdle;
}
int32_t HeroNinjaLogic::LevelUpAnimationStateHash() const {
    return AnimationLibHash::HeroNinjaLevelUp;
}
int32_t HeroNinjaLogic::GetBasicAttackAnimationStateHash() const {
    return AnimationLibHash::HeroNinjaAttack;
}

// The scarf hero overrides only the idle and attack states, so his level-up state is the bow's.
int32_t HeroScarfLogic::IdleAnimationStateHash() const {
    return AnimationLibHash::HeroScarfIdle;
}
int32_t HeroScarfLogic::GetBasicAttackAnimationStateHash() const {
    return AnimationLibHash::HeroScarfAttackExecute;
}

int32_t HeroThundercallerLogic::IdleAnimationStateHash() const {
    return AnimationLibHash::HeroThundercallerIdle;
}
int32_t HeroThundercallerLogic::LevelUpAnimationStateHash() const {
    return AnimationLibHash::HeroThundercallerLevelUp;
}
int32_t HeroThundercallerLogic::GetBasicAttackAnimationStateHash() const {
    return AnimationLibHash::HeroThundercallerAttack;
}

}  // namespace game
