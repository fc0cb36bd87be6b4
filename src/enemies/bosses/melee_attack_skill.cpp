/*
 * Runs a basic attack on a countdown that Begin sets and Tick lowers, holding completion back
 * while the clip still plays. Damage comes by one of two routes chosen by the config: a hit per
 * animation event, or hits paced by Tick while a beam is on. For the second route OnAnimationEvent
 * merely flips sustainedActive and primes the accumulator, which TickSustainedDamage then spends.
 */
#include "enemies/bosses/melee_attack_skill.h"

#include <algorithm>

#include "enemies/bosses/boss_combat_utility.h"
#include "enemies/bosses/i_boss_skill_host.h"
#include "enemies/enemy_animator.h"
#include "enemies/enemy_hero_links.h"
#include "engine/anim/animator.h"

namespace game {
namespace {

constexpr float kMinimumSwingDuration = 0.1f;
// A clip counts as still playing until one and a half play-throughs.
constexpr float kClipPlayingUntil = 1.5f;
constexpr float kMinimumTickInterval = 0.05f;

}  // namespace

// Every other field keeps its default, so the duration comes from RatePunch and damage from
// NormalDamage events.
std::shared_ptr<MeleeAttackSkillConfig> MeleeAttackSkillConfig::CreateFallback(std::string animState) {
    auto config = std::make_shared<MeleeAttackSkillConfig>();
    config->animState = std::move(animState);
    return config;
}

void MeleeAttackSkill::OnSetup() {
    const MeleeAttackSkillConfig* config = Config();
    stateHash = config != nullptr ? ToStateHash(config->animState) : 0;
}

void MeleeAttackSkill::Begin(engine::Vector3 playerPosition) {
    const MeleeAttackSkillConfig* config = Config();
    sustainedActive = false;
    sustainedAccumulator = 0;
    const float duration = config != nullptr ? config->duration : 0.0f;
    timeLeft = duration > 0 ? duration : std::max(kMinimumSwingDuration, host->Stats().RatePunch);
    if (config != nullptr && config->facePlayerOnBegin)
        BossCombatUtility::FacePosition(host->Transform(), playerPosition);
    EnemyAnimator* animator = host->GetEnemyAnimator();
    if (config != nullptr && config->setStill && animator != nullptr) animator->SetFloat("vel", 0);
    if (stateHash != 0) host->PlayAnimation(stateHash);
}

BossSkillStatus MeleeAttackSkill::Tick(float deltaTime, engine::Vector3 /*playerPosition*/) {
    // Runs before the time check, so the tick that completes the attack can still deal damage.
    TickSustainedDamage(deltaTime);
    timeLeft -= deltaTime;
    if (timeLeft > 0) return BossSkillStatus::Running;
    // If time runs out after 1 s of a 2 s clip at normal speed, the attack goes on to 3 s, or
    // until the animator leaves the state.
    return IsClipPlaying() ? BossSkillStatus::Running : BossSkillStatus::Completed;
}

void MeleeAttackSkill::TickSustainedDamage(float deltaTime) {
    const MeleeAttackSkillConfig* config = Config();
    if (config == nullptr || !config->sustainedDamage || !sustainedActive) return;
    sustainedAccumulator += deltaTime;
    // The floor also keeps the loop below finite when tickInterval is 0 or negative.
    const float interval = std::max(config->tickInterval, kMinimumTickInterval);
    // A long frame pays out several hits: 0.6 s gathered at an interval of 0.25 gives two and
    // carries 0.1 over.
    while (sustainedAccumulator >= interval) {
        sustainedAccumulator -= interval;
        // A blocked hit still uses up its interval, so it is not made up later. By default each
        // hit has a multiplier of 0.25 * 0.3 = 0.075, which adds up to 0.3 per second.
        if (host->CanResolveAttack() && !EnemyHeroLinks::PlayerUntargetable())
            host->ApplyAttackHit(interval * config->damagePerSecondMultiplier);
    }
}

void MeleeAttackSkill::OnAnimationEvent(BossAnimEvent animEvent) {
    const MeleeAttackSkillConfig* config = Config();
    if (config != nullptr && config->sustainedDamage) {
        if (animEvent == BossAnimEvent::BeamStart) {
            sustainedActive = true;
            // Starting below zero delays the first hit by the delay plus one interval: 0.4 + 0.25
            // = 0.65 s by default.
            sustainedAccumulator = -config->sustainedStartDelay;
        } else if (animEvent == BossAnimEvent::BeamStop) {
            sustainedActive = false;
        }
        // In sustained mode NormalDamage events are dropped here, so the two routes never add up.
        return;
    }
    if (animEvent == BossAnimEvent::NormalDamage)
        host->ApplyAttackHit(config != nullptr ? config->damageMultiplier : 1.0f);
}

void MeleeAttackSkill::Cancel() {
    sustainedActive = false;
    BossSkillLogicOf::Cancel();
}

bool MeleeAttackSkill::IsClipPlaying() const {
    const engine::anim::Animator* animator = HostAnimator();
    if (animator == nullptr || stateHash == 0) return false;
    const engine::anim::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    return state.IsName(stateHash) && state.normalizedTime < kClipPlayingUntil;
}

}  // namespace game
