/*
 * Plays the configured animation states in order, with stepIndex pointing into both the config's
 * steps and the hashes cached by OnSetup, which therefore has to run before Begin. Tick passes the
 * frame to RunStep, which walks the boss or waits on the current state and moves on through
 * EnterStep. Animation events come in beside this: they deal damage or show the telegraph and
 * leave the step alone. The shaped hit, the end of the chain, Cancel and a new Begin each take the
 * telegraph down.
 */
#include "enemies/bosses/state_chain_skill.h"

#include <algorithm>

#include "enemies/bosses/boss_combat_utility.h"
#include "enemies/bosses/i_boss_skill_host.h"
#include "enemies/enemy_animator.h"
#include "engine/anim/animator.h"
#include "engine/scene/transform.h"

namespace game {
namespace {

constexpr float kMinimumStopDistance = 0.05f;
constexpr float kReplayBlend = 0.05f;
// A standing last step ends once its state played this far.
constexpr float kLastStepEndsAt = 1.5f;
constexpr float kMinimumTelegraphSize = 0.1f;

}  // namespace

void StateChainSkill::OnSetup() {
    stepHashes.clear();
    const StateChainSkillConfig* config = Config();
    if (config == nullptr) return;
    // Entry i must be the hash of steps[i], since EnterStep and RunStep use one index for both; a
    // changed step list needs another OnSetup.
    for (const StateChainStep& step : config->steps) stepHashes.push_back(ToStateHash(step.state));
}

bool StateChainSkill::CanBegin(engine::Vector3 /*playerPosition*/) {
    return Config() != nullptr && !Config()->steps.empty();
}

void StateChainSkill::Begin(engine::Vector3 playerPosition) {
    host->CompletePendingMovementJob();
    // Allows the next shaped hit; OnAnimationEvent lets one through per Begin.
    hitApplied = false;
    RemoveTelegraph();
    const StateChainSkillConfig* config = Config();
    if (config != nullptr && config->facePlayerOnBegin)
        BossCombatUtility::FacePosition(host->Transform(), playerPosition);
    if (EnemyAnimator* animator = host->GetEnemyAnimator()) animator->SetFloat("vel", 0);
    stepIndex = 0;
    // With no steps nothing is entered, and the first Tick reports Completed.
    if (CanBegin(playerPosition)) EnterStep(0);
}

void StateChainSkill::EnterStep(size_t index) {
    stepIndex = index;
    // Step times count from entering the step, not from its state showing up.
    stepElapsed = 0;
    stepStateReached = false;
    const StateChainStep& step = CurrentStep();
    host->PlayAnimation(stepHashes[index], step.blendDuration, step.startOffset);
}

bool StateChainSkill::Advance() {
    const StateChainSkillConfig* config = Config();
    if (config != nullptr && stepIndex + 1 < config->steps.size()) EnterStep(stepIndex + 1);
    return false;
}

BossSkillStatus StateChainSkill::Tick(float deltaTime, engine::Vector3 /*playerPosition*/) {
    if (!RunStep(deltaTime)) return BossSkillStatus::Running;
    RemoveTelegraph();
    return BossSkillStatus::Completed;
}

// Entering a step ends the tick, so at most one step is passed per call, however long deltaTime
// is.
bool StateChainSkill::RunStep(float deltaTime) {
    const StateChainSkillConfig* config = Config();
    if (config == nullptr || stepIndex >= config->steps.size()) return true;
    stepElapsed += deltaTime;
    const engine::anim::Animator* animator = HostAnimator();
    if (animator == nullptr) return true;
    const StateChainStep& step = CurrentStep();
    const int32_t hash = stepHashes[stepIndex];
    const bool last = stepIndex + 1 == config->steps.size();
    const engine::anim::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    const bool inState = state.shortNameHash == hash;
    // Stays set for the rest of the step, which tells a state that has not started yet from one
    // the animator has already left.
    if (inState) stepStateReached = true;
    const bool inTime = step.maxDuration <= 0 || stepElapsed < step.maxDuration;

    if (step.IsMoving()) {
        const bool arrived = MoveTowardsHero(step, deltaTime);
        // The walk clip restarts at 0.6 of its length, so it does not run out before the boss
        // arrives.
        if (inState && !state.loop && state.normalizedTime >= MovingReplayAt)
            host->PlayAnimation(hash, kReplayBlend, 0);
        // A moving step ends only by arrival or by maxDuration; whether its state ever showed up
        // does not matter.
        if (inTime && !arrived) return false;
        if (last) return true;
        EnterStep(stepIndex + 1);
        return false;
    }
    if (!stepStateReached) {
        // Until the state shows up only this wait counts; minDuration and maxDuration are not
        // looked at.
        if (stepElapsed < MissingStateWait) return false;
        if (last) return true;
        EnterStep(stepIndex + 1);
        return false;
    }
    // The last step ignores advanceAt and minDuration. A 2 s state at normal speed ends the chain
    // 3 s in, unless it is left or maxDuration passes first.
    if (last) return !inState || !inTime || state.normalizedTime >= kLastStepEndsAt;
    // Tested before maxDuration, so the minimum wins: with minDuration 1 and maxDuration 0.6 the
    // step lasts 1 s.
    if (stepElapsed < step.minDuration) return false;
    if (!inState || !inTime || state.normalizedTime >= step.advanceAt) EnterStep(stepIndex + 1);
    return false;
}

bool StateChainSkill::MoveTowardsHero(const StateChainStep& step, float deltaTime) {
    engine::Transform* boss = host->Transform();
    const engine::Vector3 hero = BossCombatUtility::LivePlayerPosition();
    const engine::Vector3 position = boss->position();
    const float distance = BossCombatUtility::HorizontalDistance(position, hero);
    // The floor of 0.05 also keeps the division by distance below away from zero.
    if (distance <= std::max(step.stopDistance, kMinimumStopDistance)) return true;
    BossCombatUtility::FacePosition(boss, hero);
    const float speed = std::max(host->Stats().MovementSpeed, 0.0f) * step.moveSpeedMultiplier;
    // Capped so the boss does not overshoot: at distance 2.3 with stopDistance 2, speed 4.5 and a
    // 0.1 s tick, it moves 0.3 and not 0.45. This call still returns false; arrival is noticed on
    // a later tick.
    const float travel = std::max(0.0f, std::min(distance - step.stopDistance, speed * deltaTime));
    const engine::Vector3 direction{(hero.x - position.x) / distance, 0, (hero.z - position.z) / distance};
    host->SetPosition(host->ClampToCombatBounds(position + direction * travel));
    return false;
}

void StateChainSkill::OnAnimationEvent(BossAnimEvent animEvent) {
    const StateChainSkillConfig* config = Config();
    if (config == nullptr) return;
    if (animEvent == config->indicatorEvent && config->IndicatorPrefab() != nullptr) ShowTelegraph(*config);
    if (animEvent != BossAnimEvent::NormalDamage && animEvent != BossAnimEvent::SkillDamage) return;
    // Plain hits repeat on every damage event, and they neither set hitApplied nor remove the
    // telegraph.
    if (!config->useHitDefinition) {
        host->ApplyAttackHit(config->damageMultiplier);
        return;
    }
    if (hitApplied) return;
    // Set before CanResolveAttack, so a refused hit is used up too and later damage events of this
    // use do nothing.
    hitApplied = true;
    RemoveTelegraph();
    if (!host->CanResolveAttack()) return;
    config->hitVfx.Play(*host);
    BossCombatUtility::PlayAudio(config->hitAudio);
    BossCombatUtility::Shake(config->hitShakeMagnitude, config->hitShakeDuration);
    config->hit.Apply(*host, Range());
}

void StateChainSkill::ShowTelegraph(const StateChainSkillConfig& config) {
    // A repeated indicator event keeps the telegraph already shown and does not restart its
    // duration.
    if (indicator) return;
    const engine::Transform* boss = host->Transform();
    const float reach = config.hit.range > 0 ? config.hit.range : Range();
    // Width comes from damageSize and length from the reach: damageSize 0, hit.range 0 and a
    // Range() of 3 give a scale of (0.1, 1, 3).
    const engine::Vector3 scale{std::max(config.hit.damageSize, kMinimumTelegraphSize), 1,
                                std::max(reach, kMinimumTelegraphSize)};
    indicator = engine::Ref<engine::GameObject>(BossCombatUtility::SpawnIndicator(
        config.IndicatorPrefab(), boss->position(), boss->rotation(), config.indicatorDuration, scale, 0));
}

void StateChainSkill::RemoveTelegraph() {
    engine::GameObject* shown = indicator.Get();
    BossCombatUtility::DestroyIndicator(shown);
    indicator = engine::Ref<engine::GameObject>();
}

void StateChainSkill::Cancel() {
    BossSkillLogicOf::Cancel();
    RemoveTelegraph();
}

}  // namespace game
