#pragma once

#include "engine/anim/animation_event_receiver.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"

namespace game {

class BasePet;

// On a pet's animated model: passes the attack clip's shot event to the nearest actor above it.
class PetAnimationActions : public engine::Behaviour, public engine::anim::AnimationEventReceiver {
public:
    static constexpr const char* kShotEvent = "OnAttackProjectileAnimationEvent";

    PetAnimationActions();

    BasePet* Owner() const { return owner_.Get(); }

    void Awake() override;
    void OnAttackProjectileAnimationEvent();

private:
    void FindOwner();

    engine::Ref<BasePet> owner_;
};

}  // namespace game
