/*
 * Counts the gunner's fired basic attacks and turns every full count into a twin shot played after
 * an attack. OnBasicAttackFired queues it, TryBeginBasicAttackFollowUpAnimation takes it from the
 * queue and names the animation, and PerformBasicAttackFollowUpHit launches the two projectiles.
 * Each step checks again that the skill is still available. The target list is scratch space
 * refilled by the last two steps, so no enemy pointer is carried from one to the other.
 */
#include "hero/logic/hero_gunner_logic.h"

#include <algorithm>
#include <memory>

#include "core/sound/sound_manager.h"
#include "enemies/base_enemy_control.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/states/player_basic_attack_state.h"
#include "hero/states/player_flow_states.h"
#include "progression/hero_progression_service.h"
#include "skills/framework/abilities_manager.h"
#include "skills/heroes/twin_shot_skill.h"
#include "ui/widgets/animation_lib_hash.h"

namespace game {
namespace {

// Upper limit for the target queries and the capacity reserved for their list; the hit reads no
// more than the first two entries.
constexpr int kTwinShotTargets = 2;

}  // namespace

void HeroGunnerLogic::OnBindDualHand() {
    gunnerRefs = ResolveRefs<HeroGunnerRefs>();
    twinShotTargets.reserve(kTwinShotTargets);
}

void HeroGunnerLogic::OnInitDualHandStates() {
    TwinShotTemplate();
    // Both counters start again with the states, so neither a part count nor a queued shot carries
    // over.
    twinShotFireCount = 0;
    pendingTwinShots = 0;
}

KazekiriProjectile* HeroGunnerLogic::TwinShotTemplate() {
    engine::GameObject* source = nullptr;
    if (gunnerRefs) {
        // Without a twin-shot prefab of its own the skill uses the basic projectile's.
        source = gunnerRefs->TwinShotProjectilePrefab() != nullptr ? gunnerRefs->TwinShotProjectilePrefab()
                                                                   : gunnerRefs->BasicProjectilePrefab();
    }
    return twinShotPrefabCache.Get(source);
}

engine::Task<void> HeroGunnerLogic::PrewarmProjectilesAsync(engine::CancellationToken cancellationToken) {
    co_await DualHandHeroLogic::PrewarmProjectilesAsync(cancellationToken);
    co_await PrewarmPool(TwinShotTemplate(), kTwinShotPrewarmCount, TwinShotPoolKey, cancellationToken);
}

int32_t HeroGunnerLogic::IdleAnimationStateHash() const {
    return AnimationLibHash::GunnerIdle;
}
int32_t HeroGunnerLogic::LevelUpAnimationStateHash() const {
    return AnimationLibHash::GunnerLevelUp;
}
int32_t HeroGunnerLogic::RightHandAttackStateHash() const {
    return AnimationLibHash::GunnerAttackRight;
}
int32_t HeroGunnerLogic::LeftHandAttackStateHash() const {
    return AnimationLibHash::GunnerAttackLeft;
}

bool HeroGunnerLogic::IsSkillAnimationPlaying() const {
    if (DualHandHeroLogic::IsSkillAnimationPlaying()) return true;
    const PlayerBasicAttackState* attack = BasicAttackState();
    // The attack state must also be the current one, so a follow-up flag on a state the hero has
    // left does not count.
    return attack != nullptr && Player->CurrentState() == attack && attack->IsFollowUpAnimationPlaying();
}

TwinShotSkill* HeroGunnerLogic::GetTwinShotSkill() const {
    const CombatStats* stats = Player != nullptr ? Player->GetCombatStats() : nullptr;
    if (stats == nullptr) return nullptr;
    for (const std::shared_ptr<BaseAbilities>& skill : ExclusiveSkills) {
        auto* twinShot = dynamic_cast<TwinShotSkill*>(skill.get());
        // The attached list is searched by pointer, so it must hold this very skill object;
        // another twin shot would not match. A candidate that fails a test does not end the loop.
        if (twinShot != nullptr &&
            std::ranges::find(stats->SkillAttached(), skill) != stats->SkillAttached().end() &&
            Player->WasSkillSelectedThroughRoguelike(twinShot) &&
            HeroProgressionService::IsSkillUnlocked(Player->HeroId(), static_cast<int>(twinShot->SkillType)))
            return twinShot;
    }
    return nullptr;
}

AbilityRuntimeInstance* HeroGunnerLogic::TwinShotRuntime(const TwinShotSkill* skill) const {
    engine::Ref<AbilitiesManager> abilities = AbilitiesManager::Instance();
    // A null result is handed on as it is to GetTriggerCount and GetHitDamage.
    return abilities ? abilities->GetRuntimeInstance(skill, Player->gameObject()) : nullptr;
}

void HeroGunnerLogic::OnBasicAttackFired() {
    // An attack fired outside the basic attack state is treated like a missing skill: it clears
    // the part count and the queue.
    const TwinShotSkill* skill = Player->CurrentState() == BasicAttackState() ? GetTwinShotSkill() : nullptr;
    if (skill == nullptr) {
        twinShotFireCount = 0;
        pendingTwinShots = 0;
        return;
    }
    // Asked with the hero's instance, so a "TriggerCount" upgrade changes the count as its card shows.
    const int triggerCount = skill->GetTriggerCount(TwinShotRuntime(skill));
    // With a trigger count of 3, the third attack queues a shot and leaves 0. Subtracting keeps a
    // surplus when the count shrinks: at 4 of 5, a drop to 3 makes the next attack 5, which queues
    // one and leaves 2, so the attack after it queues another.
    if (++twinShotFireCount >= triggerCount) {
        twinShotFireCount -= triggerCount;
        ++pendingTwinShots;
    }
}

bool HeroGunnerLogic::TryBeginBasicAttackFollowUpAnimation(int32_t& stateHash) {
    // Cleared ahead of the early returns, so false always comes with a hash of 0.
    stateHash = 0;
    if (pendingTwinShots <= 0 || GetTwinShotSkill() == nullptr) {
        // Losing the skill or finding no target drops the whole queue, not just one shot.
        pendingTwinShots = 0;
        return false;
    }
    Player->GetBasicAttackTargets(twinShotTargets, kTwinShotTargets);
    if (twinShotTargets.empty()) {
        pendingTwinShots = 0;
        return false;
    }
    FaceTarget(twinShotTargets.front());
    // Spent when the animation starts, not at its hit, so an animation cut short does not give the
    // shot back.
    --pendingTwinShots;
    stateHash = AnimationLibHash::GunnerTwinShot;
    return true;
}

void HeroGunnerLogic::PerformBasicAttackFollowUpHit() {
    CombatStats* stats = Player != nullptr ? Player->GetCombatStats() : nullptr;
    TwinShotSkill* skill = stats != nullptr ? GetTwinShotSkill() : nullptr;
    if (skill == nullptr) return;
    // Targets are asked for again because enemies may have moved or died since the animation
    // began. If none is left, the hero goes to idle without firing.
    Player->GetBasicAttackTargets(twinShotTargets, kTwinShotTargets);
    if (twinShotTargets.empty()) {
        Player->ChangeState(Player->IdleState());
        return;
    }
    const BaseEnemyControl* a = twinShotTargets.front();
    // A lone target is aimed at by both hands. Each shot carries the full damage, so two hits of
    // 50 deal up to 100.
    const BaseEnemyControl* b = twinShotTargets.size() > 1 ? twinShotTargets[1] : a;
    FaceTarget(a);
    const float damage = skill->GetHitDamage(stats, TwinShotRuntime(skill));
    if (engine::Ref<SoundManager> sound = SoundManager::Instance())
        sound->PlayOneShot(AudioClipName::sfx_skill_Twinshot);
    FireTwinShot(true, a, damage);
    FireTwinShot(false, b, damage);
}

void HeroGunnerLogic::FireTwinShot(bool rightHand, const BaseEnemyControl* target, float damage) {
    ProjectileLaunch shot;
    shot.prefab = TwinShotTemplate();
    shot.poolKey = TwinShotPoolKey;
    shot.position = HandPoint(rightHand);
    // The aim starts from the hand, so the position has to be set before this line.
    shot.direction = AimFromHand(shot.position, target);
    shot.damage = damage;
    shot.maxRange = Player->EffectiveAttackRange();
    // Marks the damage as a skill's, although the shot is launched from within the basic attack.
    shot.damageSource = DamageSource::HeroSkill;
    shot.visualScale = gunnerRefs ? gunnerRefs->TwinShotVisualScale() : 1.6f;
    Fire(shot);
}

}  // namespace game
