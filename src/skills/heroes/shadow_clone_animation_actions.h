#pragma once

#include "engine/anim/animation_event_receiver.h"
#include "engine/scene/behaviour.h"
#include "engine/signal.h"

namespace game {

// Sits on a shadow clone model's animator object: the throw clip's "BasicAttackHit" event at its release
// frame raises HitRelease, which the clone skill listens to. A copy of the component starts with the
// original's listeners; the skill connects to each clone's own copy.
class ShadowCloneAnimationActions : public engine::Behaviour, public engine::anim::AnimationEventReceiver {
public:
    engine::Signal<> HitRelease{"ShadowCloneAnimationActions.HitRelease"};

    ShadowCloneAnimationActions() {
        RegisterAnimationEvent("BasicAttackHit", &ShadowCloneAnimationActions::BasicAttackHit);
    }

    // Raises HitRelease when anyone listens.
    void BasicAttackHit() {
        if (!HitRelease.Empty()) HitRelease.Raise();
    }
};

}  // namespace game
