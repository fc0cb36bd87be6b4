/*
 * Tells a popup when an animator state has played out, or when it has waited long enough. Begin
 * fixes the time limit once, and Check is then polled until it reports an end and clears the
 * waiting flag.
 */
#include "screens/common/animator_state_wait.h"

#include <algorithm>

#include "engine/anim/animator_controller.h"
#include "engine/time.h"

namespace game {

void AnimatorStateWait::Begin(const engine::anim::Animator& animator, int stateHash, bool stateEntered) {
    float length = 0.0f;
    if (const auto& controller = animator.controller()) {
        const int found = controller->FindState(stateHash);
        if (found >= 0) length = controller->states()[static_cast<size_t>(found)].length;
    }
    stateHash_ = stateHash;
    entered_ = stateEntered;
    started_ = engine::Time::unscaledTime();
    // A 1.2 second state may take 3.2 seconds, a 4 second one is cut from 6 to 5, and an unknown
    // state, with length 0, gets 2.
    limit_ = std::min(static_cast<double>(std::max(length, 0.0f)) + WaitMarginSeconds, LongestWaitSeconds);
    waiting_ = true;
}

AnimatorStateWait::Poll AnimatorStateWait::Check(const engine::anim::Animator& animator) {
    if (!waiting_) return Poll::Waiting;
    const engine::anim::AnimatorStateInfo current = animator.GetCurrentAnimatorStateInfo(0);
    if (!entered_ && current.IsName(stateHash_)) entered_ = true;
    // Tested before the time limit, so a state that ends on the limit's own frame counts as
    // finished.
    if (entered_ && !animator.IsInTransition(0) && current.IsName(stateHash_) &&
        current.normalizedTime >= 1.0f) {
        waiting_ = false;
        return Poll::Finished;
    }
    if (engine::Time::unscaledTime() - started_ >= limit_) {
        waiting_ = false;
        return Poll::TimedOut;
    }
    return Poll::Waiting;
}

}  // namespace game
