/*
 * Runs one boss strike as a small state machine shared by two inputs: Tick, which advances the
 * clock, and OnAnimationEvent, which reports moments of the clip. Begin must come first, since it
 * clears the flags and counters of the last run and picks the duration. Both inputs may call
 * TryHit, so hitCount limits them together. An end event merely sets endReached; Tick is what
 * reports completion, so the strike ends on the next tick.
 */
#include "enemies/bosses/forward_strike_skill.h"

#include <algorithm>

#include "enemies/bosses/boss_combat_utility.h"
#include "enemies/bosses/i_boss_skill_host.h"
#include "enemies/enemy_animator.h"
#include "engine/anim/animator.h"

namespace game {
namespace {

// Floor for RatePunch alone: a fallbackDuration of 0.05 is used as it is, while a RatePunch of
// 0.05 becomes 0.1.
constexpr float kMinimumStrikeDuration = 0.1f;

}  // namespace

void ForwardStrikeSkill::OnSetup() {
    const ForwardStrikeSkillConfig* config = Config();
    // A hash of 0 stands for "no state" in the rest of the class and switches off tracking or
    // direct playback.
    trackStateHash = config != nullptr ? ToStateHash(config->trackState) : 0;
    animStateHash = config != nullptr ? ToStateHash(config->animState) : 0;
}

void ForwardStrikeSkill::Begin(engine::Vector3 /*playerPosition*/) {
    elapsed = 0;
    hitCount = 0;
    startEventSeen = endReached = trackedStateSeen = false;
    const ForwardStrikeSkillConfig* config = Config();
    const float fallback = config != nullptr ? config->fallbackDuration : 0.0f;
    duration = fallback > 0 ? fallback : std::max(kMinimumStrikeDuration, host->Stats().RatePunch);
    // Without a config the strike still runs out its duration, but starts no animation and tries
    // no hit.
    if (config == nullptr) return;
    if (config->facePlayerOnBegin)
        BossCombatUtility::FacePosition(host->Transform(), BossCombatUtility::LivePlayerPosition());
    EnemyAnimator* animator = host->GetEnemyAnimator();
    if (animator != nullptr && config->setStill) animator->SetFloat("vel", 0);
    // Must run before SetTrigger below: if animTrigger is also listed in resetTriggers, the
    // reverse order would clear the trigger just set.
    ResetTriggers();
    if (config->animTrigger.empty()) {
        if (animStateHash != 0) {
            host->PlayAnimation(animStateHash);
        } else {
            host->PlayAttackAnimation();
        }
    } else if (animator != nullptr) {
        animator->SetTrigger(config->animTrigger);
    }
    // Either value is provisional: TrackedStatePlayedThrough overwrites it once the tracked state
    // shows up.
    if (config->lastAttackDurationOnBegin >= 0) {
        host->SetLastAttackDuration(config->lastAttackDurationOnBegin);
    } else if (trackStateHash != 0) {
        host->SetLastAttackDuration(duration);
    }
    if (config->startEvents.empty()) config->startVfx.Play(*host);
}

BossSkillStatus ForwardStrikeSkill::Tick(float deltaTime, engine::Vector3 /*playerPosition*/) {
    elapsed += deltaTime;
    const ForwardStrikeSkillConfig* config = Config();
    // The first try, from an event or the timer, ends both the turning and the timed fall-back, so
    // the timer adds at most one hit even when maxHits is higher.
    if (config != nullptr && hitCount == 0) {
        if (config->facePlayerUntilHit) {
            BossCombatUtility::FacePositionSmooth(host->Transform(), BossCombatUtility::LivePlayerPosition(),
                                                  deltaTime, FaceRate);
        }
        if (config->hitFallbackTime > 0 && elapsed >= config->hitFallbackTime) TryHit();
    }
    // The tracked state, once seen, also sets the duration: read it first.
    const bool tracked = trackStateHash != 0 && TrackedStatePlayedThrough();
    return tracked || endReached || elapsed >= duration ? BossSkillStatus::Completed
                                                        : BossSkillStatus::Running;
}

bool ForwardStrikeSkill::TrackedStatePlayedThrough() {
    const engine::anim::Animator* animator = HostAnimator();
    if (animator == nullptr || animator->IsInTransition(0)) return false;
    const engine::anim::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (!state.IsName(trackStateHash)) return false;
    if (!trackedStateSeen) {
        trackedStateSeen = true;
        // With RatePunch 1.5 and a state length of 2, the attack duration is set to 3; if the
        // state is first seen at elapsed 0.2 and the host reads back 3, the strike may last until
        // 3.2.
        const float interval = host->Stats().RatePunch > 0 ? host->Stats().RatePunch : 1.0f;
        host->SetLastAttackDuration(interval * state.length);
        duration = elapsed + host->LastAttackDuration();
    }
    return state.normalizedTime >= 1;
}

void ForwardStrikeSkill::TryHit() {
    const ForwardStrikeSkillConfig* config = Config();
    if (config == nullptr || hitCount >= config->maxHits) return;
    // The try counts even when no hit may land.
    ++hitCount;
    // A blocked try skips the effect, sound and shake along with the damage.
    if (!host->CanResolveAttack()) return;
    config->hitVfx.Play(*host);
    BossCombatUtility::PlayAudio(config->hitAudio);
    BossCombatUtility::Shake(config->hitShakeMagnitude, config->hitShakeDuration);
    config->hit.Apply(*host, Range());
}

void ForwardStrikeSkill::OnAnimationEvent(BossAnimEvent animEvent) {
    const ForwardStrikeSkillConfig* config = Config();
    if (config == nullptr) return;
    // One event may stand in several lists: each applies, in this order.
    if (Contains(config->startEvents, animEvent)) {
        if (!startEventSeen) config->startVfx.Play(*host);
        startEventSeen = true;
    }
    if (Contains(config->hitEvents, animEvent)) TryHit();
    // Start events were handled above, so an event in both lists ends the strike at once. With
    // minEndEventTime at 0, an end event counts even before a start event.
    if (Contains(config->endEvents, animEvent) && (startEventSeen || elapsed >= config->minEndEventTime))
        endReached = true;
}

void ForwardStrikeSkill::Cancel() {
    BossSkillLogicOf::Cancel();
    ResetTriggers();
}

void ForwardStrikeSkill::ResetTriggers() const {
    const ForwardStrikeSkillConfig* config = Config();
    EnemyAnimator* animator = host != nullptr ? host->GetEnemyAnimator() : nullptr;
    if (config == nullptr || animator == nullptr) return;
    for (const std::string& trigger : config->resetTriggers)
        if (!trigger.empty()) animator->ResetTrigger(trigger);
}

}  // namespace game
