#pragma once

#include "engine/anim/animation_event_receiver.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/clone_map.h"

namespace game {

class PlayerControl;

// The mage model's relay: its attack event fires the basic attack's hit whatever the hero is casting,
// and its cast event the skill's hit. Its hero is the one on its object or nearest above it.
class HeroMageAnimationActions : public engine::Behaviour, public engine::anim::AnimationEventReceiver {
public:
    HeroMageAnimationActions();

    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override;

    void BasicAttackHit();
    void SkillCastHit();

    PlayerControl* Mage() const { return mage.Get(); }

private:
    engine::Ref<PlayerControl> mage;
};

}  // namespace game
