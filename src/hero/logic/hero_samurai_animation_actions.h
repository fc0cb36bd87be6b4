#pragma once

#include "engine/anim/animation_event_receiver.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/clone_map.h"

namespace game {

class PlayerControl;

// The samurai model's relay: a slash event fires the basic attack's hit when that attack is the hero's
// current state, an arc event the skill's hit. Its hero is the one on its object or nearest above it.
class HeroSamuraiAnimationActions : public engine::Behaviour, public engine::anim::AnimationEventReceiver {
public:
    HeroSamuraiAnimationActions();

    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override;

    void SlashHit();
    void SkillArcHit();

    PlayerControl* Samurai() const { return samurai.Get(); }

private:
    engine::Ref<PlayerControl> samurai;
};

}  // namespace game
