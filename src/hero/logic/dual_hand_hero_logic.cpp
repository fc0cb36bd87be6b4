/*
 * Runs a basic attack that alternates between two hands and fires pooled projectiles from the hand
 * whose turn it is. Asking for the next attack animation picks the hand and flips the turn; that
 * hand's animation event then goes through the hero and comes back as PerformBasicAttackHit, which
 * rolls damage once and fires at several targets. The chosen hand stays in currentHandIsRight
 * between those two steps, so the animation has to be requested before its event arrives.
 * Projectile hits report back later and send the hero to idle once no target is left. Subclasses
 * supply the animation states and may hook into binding, firing and clearing.
 */
#include "hero/logic/dual_hand_hero_logic.h"

#include <algorithm>
#include <limits>

#include "enemies/base_enemy_control.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/projectiles/kazekiri_projectile.h"
#include "hero/states/player_basic_attack_state.h"
#include "hero/states/player_flow_states.h"
#include "skills/framework/basic_attack_modifier.h"
#include "ui/widgets/animation_lib_hash.h"

namespace game {
namespace {

// The hand's stat + 1, within 1..4; the largest int counts as 1.
int TargetsForHandStat(int stat) {
    // Adding 1 to the largest int would overflow, which is undefined, so that value is handled
    // first. Otherwise -2 gives 0 + 1 = 1, 2 gives 3, and 9 gives 10, cut to 4.
    if (stat == std::numeric_limits<int>::max()) return 1;
    return std::min(std::max(stat, 0) + 1, DualHandHeroLogic::kMaxTargetsPerHand);
}

}  // namespace

// A virtual call made in a constructor does not reach subclasses of this class, so overriding
// ProjectilePoolPrefix there would not change these two names. With the prefix "QiMaster" they are
// "QiMaster.BasicProjectile" and "HeroQiMasterProjectile_Template".
DualHandHeroLogic::DualHandHeroLogic(HeroLogicType logicType)
    : HeroWeaponLogic(logicType),
      basicProjectilePoolKey(ProjectilePoolPrefix().append(".BasicProjectile")),
      projectilePrefabCache(
          std::string("Hero").append(ProjectilePoolPrefix()).append("Projectile_Template")) {
    remainingTargets.reserve(PlayerControl::kMaxEnemiesPerBasicAttack);
}

void DualHandHeroLogic::OnBind() {
    dualHandRefs = ResolveRefs<DualHandHeroRefs>();
    OnBindDualHand();
}

void DualHandHeroLogic::OnInitStates() {
    // The result is not used; the call makes the cache deal with the prefab now instead of at the
    // first attack.
    BasicTemplate();
    // States are rebuilt at every Init of the hero, so the turn restarts as well: the first
    // request selects right, the second left.
    nextHandIsRight = true;
    currentHandIsRight = false;
    OnInitDualHandStates();
}

// Without refs the cache is asked with a null prefab, so the decision about a missing prefab is
// left to the cache.
KazekiriProjectile* DualHandHeroLogic::BasicTemplate() {
    return projectilePrefabCache.Get(dualHandRefs ? dualHandRefs->BasicProjectilePrefab() : nullptr);
}

// Unlike BasicTemplate, this returns the component on the prefab itself and bypasses the cache.
KazekiriProjectile* DualHandHeroLogic::DefaultSkillProjectilePrefab() {
    engine::GameObject* basic = dualHandRefs ? dualHandRefs->BasicProjectilePrefab() : nullptr;
    return basic != nullptr ? basic->GetComponent<KazekiriProjectile>() : nullptr;
}

engine::Task<void> DualHandHeroLogic::PrewarmProjectilesAsync(engine::CancellationToken cancellationToken) {
    return PrewarmPool(BasicTemplate(), kBasicPrewarmCount, basicProjectilePoolKey,
                       std::move(cancellationToken));
}

// Only peeks at the coming hand. The default skill animation also comes from here, so a skill cast
// does not use up a hand's turn.
int32_t DualHandHeroLogic::GetBasicAttackAnimationStateHash() const {
    return nextHandIsRight ? RightHandAttackStateHash() : LeftHandAttackStateHash();
}

// Call once per attack, because each call flips the turn and a second call would skip a hand. The
// hand is stored before the flip since the event check, target count and spawn point all read it
// afterwards.
int32_t DualHandHeroLogic::GetNextBasicAttackAnimationStateHash() {
    currentHandIsRight = nextHandIsRight;
    nextHandIsRight = !nextHandIsRight;
    return currentHandIsRight ? RightHandAttackStateHash() : LeftHandAttackStateHash();
}

void DualHandHeroLogic::TriggerHandHit(bool rightHand) {
    if (Player != nullptr && rightHand == currentHandIsRight) Player->TriggerBasicAttackHit(0);
}

// The target list is cut by position: with 5 targets and a hand stat of 2, the first 3 are
// considered. The hero turns to the first entry before anything is fired.
void DualHandHeroLogic::PerformBasicAttackHit(const std::vector<BaseEnemyControl*>& targets, int hitIndex) {
    CombatStats* stats = Player != nullptr ? Player->GetCombatStats() : nullptr;
    if (hitIndex != 0 || stats == nullptr) return;
    const int handTargets =
        TargetsForHandStat(currentHandIsRight ? stats->MaxEnemiesHitRight() : stats->MaxEnemiesHitLeft());
    const size_t count = std::min(static_cast<size_t>(handTargets), targets.size());
    if (count == 0) return;
    FaceTarget(targets.front());

    // One roll covers all projectiles of this hit, so they crit together or not at all.
    // OnBasicAttackFired comes after it, so whatever a subclass changes there cannot alter the
    // damage already rolled.
    bool isCritical = false;
    const float damage = RollBasicAttackDamage(Player->GetBasicAttackModifier(), isCritical);
    OnBasicAttackFired();

    ProjectileLaunch shot;
    shot.prefab = BasicTemplate();
    shot.poolKey = basicProjectilePoolKey;
    shot.position = HandPoint(currentHandIsRight);
    shot.damage = damage;
    shot.isCritical = isCritical;
    shot.maxRange = Player->EffectiveAttackRange();
    // The projectile may outlive the hero, or this logic on him.
    shot.hitCallback = [player = engine::Ref<PlayerControl>(Player), logic = this](BaseEnemyControl*,
                                                                                   engine::Vector3) {
        // The hero reference is tested first, and the raw logic pointer is only compared, not
        // followed, until it matches the hero's present logic.
        if (player && player->Logic() == logic) logic->OnBasicProjectileHit();
    };
    for (size_t i = 0; i < count; ++i) {
        const BaseEnemyControl* target = targets[i];
        // A skipped target still uses up its place; targets beyond the count do not move up to
        // replace it.
        if (target == nullptr || !target->IsActiveState()) continue;
        shot.direction = AimFromHand(shot.position, target);
        Fire(shot);
    }
}

// Projectiles can land after the attack has ended, so a hero already in another state, such as a
// skill cast, is not pulled out of it. The caller has already checked Player. The target list is a
// member so that its storage, reserved in the constructor, is reused from hit to hit.
void DualHandHeroLogic::OnBasicProjectileHit() {
    if (Player->CurrentState() != BasicAttackState()) return;
    Player->GetBasicAttackTargets(remainingTargets);
    if (!remainingTargets.empty()) return;
    OnBasicAttackTargetsCleared();
    Player->ChangeState(Player->IdleState());
}

engine::Vector3 DualHandHeroLogic::HandPoint(bool rightHand) const {
    if (dualHandRefs) {
        const engine::Transform* socket =
            rightHand ? dualHandRefs->RightHandSocket() : dualHandRefs->LeftHandSocket();
        if (socket != nullptr) return socket->position();
    }
    // Without a socket the offset follows the visual model's own right axis, or the hero's when
    // there is no model. For an unrotated model the right hand is 0.22 along +x from the spawn
    // position and the left hand 0.22 along -x.
    const engine::Transform* model =
        Player->VisualTransform() != nullptr ? Player->VisualTransform() : Player->transform();
    const engine::Vector3 right = model->rotation() * engine::Vector3(1, 0, 0);
    return Player->ProjectileSpawnPosition() + right * (rightHand ? HandSpawnOffset : -HandSpawnOffset);
}

engine::Vector3 DualHandHeroLogic::AimFromHand(engine::Vector3 handPoint,
                                               const BaseEnemyControl* target) const {
    const engine::Vector3 direction = target != nullptr
                                          ? GroundDirection(handPoint, target->transform()->position())
                                          : engine::Vector3(0.0f);
    // A zero vector means no usable direction, whether the target is null or the ground direction
    // itself came out zero.
    return direction != engine::Vector3(0.0f) ? direction : Player->GetLockedAttackDirection();
}

int32_t HeroQiMasterLogic::IdleAnimationStateHash() const {
    return AnimationLibHash::QiMasterIdle;
}
int32_t HeroQiMasterLogic::LevelUpAnimationStateHash() const {
    return AnimationLibHash::QiMasterLevelUp;
}
int32_t HeroQiMasterLogic::RightHandAttackStateHash() const {
    return AnimationLibHash::QiMasterAttackRight;
}
int32_t HeroQiMasterLogic::LeftHandAttackStateHash() const {
    return AnimationLibHash::QiMasterAttackLeft;
}

}  // namespace game
