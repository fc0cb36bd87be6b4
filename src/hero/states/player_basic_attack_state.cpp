/*
 * Runs one basic attack from aiming to the choice of the next state. Enter picks targets, turns
 * the hero and starts the animation of hit 0; OnUpdate then follows the animator's clock and fires
 * what animation events have not. Both ways end in FireHit, which records each hit as a bit in
 * firedHits, so an event and the timer cannot deal the same hit twice. Calls into the logic can
 * change the player's state, so IsCurrent is tested again before going on.
 */
#include "hero/states/player_basic_attack_state.h"

#include <algorithm>

#include "enemies/base_enemy_control.h"
#include "engine/platform/math.h"
#include "engine/scene/transform.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "hero/states/player_flow_states.h"
#include "hero/states/player_turn_state.h"

namespace game {

PlayerBasicAttackState::PlayerBasicAttackState(PlayerControl& owner) : PlayerState(owner) {
    targets.reserve(32);
}

HeroBaseLogic* PlayerBasicAttackState::Logic() const {
    return player.Logic();
}

// Kept within 1..30 so that each hit has its own bit in the 32-bit firedHits: an answer of 0 gives
// 1, and 40 gives 30.
int PlayerBasicAttackState::HitCount() const {
    const HeroBaseLogic* logic = Logic();
    return std::max(1, std::min(kMaxHits, logic != nullptr ? logic->BasicAttackHitCount() : 1));
}

bool PlayerBasicAttackState::IsCurrent() const {
    return player.CurrentState() == this;
}

float PlayerBasicAttackState::FallbackDuration() const {
    const HeroBaseLogic* logic = Logic();
    return std::max(0.05f, logic != nullptr ? logic->BasicAttackFallbackAnimationDuration() : 1.0f);
}

void PlayerBasicAttackState::Enter() {
    elapsed = 0;
    expectedDuration = 0;
    firedHits = 0;
    anyHitPerformed = false;
    sequenceComplete = false;
    followUpPlaying = false;
    followUpHitPerformed = false;
    animationSynced = false;

    player.GetBasicAttackTargets(targets);
    BaseEnemyControl* target = targets.empty() ? nullptr : targets.front();
    player.SetCurrentTarget(target);
    engine::Transform* visual = player.VisualTransform();
    engine::Vector3 aim(0.0f);
    if (target != nullptr) {
        const engine::Vector3 to = target->transform()->position() - player.transform()->position();
        const float length = glm::length(to);
        aim = length > 1e-5f ? to / length : engine::Vector3(0.0f);
        // Flattened after normalising, so a target at another height gives a vector shorter than
        // 1: an offset of (3, 4, 0) becomes (0.6, 0, 0).
        aim.y = 0;
    } else if (visual != nullptr) {
        aim = visual->rotation() * engine::Vector3(0, 0, 1);
    }
    const engine::Vector3 locked = player.LockAttackDirection(aim);
    // A zero direction gives no rotation to look along, so the visual then keeps its facing.
    if (visual != nullptr && glm::dot(locked, locked) > 0)
        visual->SetRotation(engine::VectorMath::LookRotation(locked));

    if (PlayerAnimator* animator = player.GetPlayerAnimator()) {
        const float interval = player.EffectiveAttackInterval();
        animator->SetAttackSpeed(interval > 0 ? 1.0f / interval : 1.0f);
    }
    PlayAnimationForHit(0, true);
}

// Restarts the attack's clock for one hit. The fallback duration holds until SyncWithAnimator
// learns the real one. Only the attack's first animation starts the cooldown from the attack
// interval; those of later hits ask for no less than their expected duration.
void PlayerBasicAttackState::PlayAnimationForHit(int hitIndex, bool beginCooldown) {
    currentHitIndex = hitIndex;
    HeroBaseLogic* logic = Logic();
    animationStateHash = logic != nullptr ? logic->GetBasicAttackAnimationStateHashForHit(hitIndex) : 0;
    animationSynced = false;
    elapsed = 0;
    expectedDuration = FallbackDuration();
    if (PlayerAnimator* animator = player.GetPlayerAnimator())
        animator->PlayState(animationStateHash, kCrossFade);
    if (beginCooldown)
        player.BeginBasicAttackCooldown(player.EffectiveAttackInterval());
    else
        player.EnsureBasicAttackCooldownAtLeast(expectedDuration);
}

void PlayerBasicAttackState::SyncWithAnimator() {
    const PlayerAnimator* animator = player.GetPlayerAnimator();
    float t = 0;
    float length = 0;
    if (animator == nullptr || !animator->TryGetStateNormalizedTime(animationStateHash, t) ||
        !animator->TryGetStateDuration(animationStateHash, length))
        return;
    // The accepted lead is a quarter of the animation: at elapsed 0.2 of a length of 0.8, t may be
    // at most 0.5. Until a playing is accepted, the fallback duration stays in force.
    if (!animationSynced) {
        // An older playing of the same state still showing is not this attack's.
        if (t >= 1 || t > elapsed / length + 0.25f) return;
        animationSynced = true;
    }
    // A negative t counts as the whole length still to come. With length 0.8, t 0.25 and elapsed
    // 0.2, 0.6 remains and the end moves to 0.8; this is worked out again on each update, so speed
    // changes are followed.
    const float remaining = t < 0 ? length : std::max(0.0f, length * (1 - std::clamp(t, 0.0f, 1.0f)));
    expectedDuration = elapsed + remaining;
    player.MatchBasicAttackCooldownToAnimation(remaining);
}

void PlayerBasicAttackState::OnUpdate(float deltaTime) {
    elapsed += deltaTime;
    SyncWithAnimator();
    const float endTime = expectedDuration > 0 ? expectedDuration : FallbackDuration();
    // A follow-up is only timed here. Its hit comes solely through OnFollowUpAnimationHit, with no
    // timed substitute.
    if (followUpPlaying) {
        if (elapsed >= endTime && IsCurrent()) Finish();
        return;
    }
    HeroBaseLogic* logic = Logic();
    // Waits for animationSynced because the time of an older playing could already lie past the
    // hit time. A negative h turns this way of firing off; with h at 0.4 the hit fires on the
    // first update that finds t from 0.4 up to, but not including, 1.
    if (!IsFired(currentHitIndex) && logic != nullptr && animationSynced && elapsed >= 0.05f) {
        const float h = logic->BasicAttackFallbackHitNormalizedTime();
        float t = 0;
        const PlayerAnimator* animator = player.GetPlayerAnimator();
        if (h >= 0 && animator != nullptr && animator->TryGetStateNormalizedTime(animationStateHash, t) &&
            h <= t && t < 1) {
            FireHit(currentHitIndex);
            if (!IsCurrent() || followUpPlaying) return;
        }
    }
    if (elapsed < endTime) return;
    // A logic that depends on animation events gets no forced hits: if some are still missing when
    // time runs out, the attack is dropped.
    if (logic != nullptr && logic->BasicAttackRequiresAnimationEvents() && !sequenceComplete) {
        player.ChangeState(player.IdleState());
        return;
    }
    const int n = HitCount();
    // With one animation for all hits, everything still unfired goes off now in ascending order,
    // unless a hit leaves the state.
    if (logic != nullptr && logic->BasicAttackHitsShareAnimation()) {
        for (int hit = 0; hit < n; ++hit) {
            if (!IsFired(hit)) FireHit(hit);
            if (!IsCurrent() || followUpPlaying) return;
        }
    } else if (!IsFired(currentHitIndex)) {
        FireHit(currentHitIndex);
        if (!IsCurrent()) return;
    }
    if (!sequenceComplete) {
        const bool shared = logic != nullptr && logic->BasicAttackHitsShareAnimation();
        // Hits with their own animations play one after another: for three hits, the end of hit 0
        // starts hit 1 and returns, and the end of that one starts hit 2.
        for (int hit = currentHitIndex + 1; !shared && hit < n; ++hit) {
            if (IsFired(hit)) continue;
            PlayAnimationForHit(hit, false);
            return;
        }
        // Nothing left to play: the sequence cannot complete, so it ends here.
        if (shared || currentHitIndex + 1 >= n) Finish();
        return;
    }
    if (TryBeginFollowUp()) return;
    Finish();
}

// Ignores a hit that is out of range, already fired or, unless hits share an animation, not the
// one now playing. Late or repeated animation events therefore do nothing.
void PlayerBasicAttackState::FireHit(int hitIndex) {
    const int n = HitCount();
    HeroBaseLogic* logic = Logic();
    const bool shared = logic != nullptr && logic->BasicAttackHitsShareAnimation();
    if (!IsCurrent() || hitIndex < 0 || hitIndex >= n || (!shared && hitIndex != currentHitIndex) ||
        IsFired(hitIndex))
        return;
    const bool refresh = logic != nullptr && logic->RefreshBasicAttackTargetsPerHit();
    if (refresh) player.GetBasicAttackTargets(targets);
    // An empty list after a refresh ends the attack. Without a refresh the hit is only counted as
    // fired, so the sequence can still complete, unless the logic can strike without a target.
    if (targets.empty()) {
        if (refresh) {
            MarkFired(hitIndex);
            player.ChangeState(player.IdleState());
            return;
        }
        if (logic == nullptr || !logic->CanPerformBasicAttackWithoutTarget()) {
            MarkFired(hitIndex);
            CompleteSequenceIfReady(n);
            return;
        }
    }
    anyHitPerformed = true;
    // Marked before the logic runs, so an event raised from within the hit cannot fire it again.
    MarkFired(hitIndex);
    if (logic != nullptr) logic->PlayBasicAttackSound();
    player.SetCurrentTarget(targets.empty() ? nullptr : targets.front());
    if (logic != nullptr) logic->PerformBasicAttackHit(targets, hitIndex);
    if (IsCurrent()) CompleteSequenceIfReady(n);
}

void PlayerBasicAttackState::CompleteSequenceIfReady(int hitCount) {
    if (sequenceComplete) return;
    const int n = std::clamp(hitCount, 1, kMaxHits);
    // One bit per hit, so three hits give binary 111. Shifting a 32-bit value by 32 would be
    // undefined, hence the separate case.
    const uint32_t all = n >= 32 ? ~0u : (1u << n) - 1u;
    if ((firedHits & all) != all) return;
    // Set ahead of the callback so that it runs once per attack; an attack whose hits all lacked a
    // target completes without it.
    sequenceComplete = true;
    if (anyHitPerformed && Logic() != nullptr) Logic()->OnBasicAttackSequenceCompleted();
}

bool PlayerBasicAttackState::TryBeginFollowUp() {
    HeroBaseLogic* logic = Logic();
    int32_t hash = 0;
    if (logic == nullptr || !logic->TryBeginBasicAttackFollowUpAnimation(hash) || hash == 0) return false;
    followUpPlaying = true;
    followUpHitPerformed = false;
    animationStateHash = hash;
    animationSynced = false;
    elapsed = 0;
    // Zero makes OnUpdate use the fallback duration if the animator cannot tell the length.
    expectedDuration = 0;
    PlayerAnimator* animator = player.GetPlayerAnimator();
    if (animator != nullptr) animator->PlayState(hash, kCrossFade);
    float length = 0;
    if (animator != nullptr && animator->TryGetStateDuration(hash, length)) {
        expectedDuration = length;
        player.EnsureBasicAttackCooldownAtLeast(length);
    } else {
        player.EnsureBasicAttackCooldownAtLeast(FallbackDuration());
    }
    return true;
}

void PlayerBasicAttackState::OnFollowUpAnimationHit() {
    if (!IsCurrent() || !followUpPlaying || followUpHitPerformed) return;
    followUpHitPerformed = true;
    if (HeroBaseLogic* logic = Logic()) logic->PerformBasicAttackFollowUpHit();
}

void PlayerBasicAttackState::Finish() {
    // Searched afresh, since the list may date from the start of the attack.
    player.GetBasicAttackTargets(targets);
    BaseEnemyControl* target = targets.empty() ? nullptr : targets.front();
    player.SetCurrentTarget(target);
    if (target != nullptr)
        player.ChangeState(player.TurnState());
    else
        player.ChangeState(player.IdleState());
}

}  // namespace game
