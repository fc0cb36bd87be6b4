#pragma once

#include "engine/anim/animator.h"

namespace game {

// The wait of a popup for one animator state to play to its end on layer 0: it first waits to enter the
// state, then for its normalised time to reach 1 outside a transition. The wait never lasts longer than
// the state's clip and WaitMarginSeconds, within LongestWaitSeconds of unscaled time, so a stuck animator
// cannot lock the popup. Main thread only.
class AnimatorStateWait {
public:
    static constexpr double WaitMarginSeconds = 2.0;
    static constexpr double LongestWaitSeconds = 5.0;

    enum class Poll { Waiting, Finished, TimedOut };

    // Starts waiting for stateHash from now; stateEntered when the animator was put in it already.
    void Begin(const engine::anim::Animator& animator, int stateHash, bool stateEntered);
    // The wait's state this frame; Waiting before Begin never ends.
    Poll Check(const engine::anim::Animator& animator);
    void Stop() { waiting_ = false; }
    bool waiting() const { return waiting_; }
    double limitSeconds() const { return limit_; }

private:
    bool waiting_ = false;
    bool entered_ = false;
    int stateHash_ = 0;
    double started_ = 0.0;
    double limit_ = 0.0;
};

}  // namespace game
