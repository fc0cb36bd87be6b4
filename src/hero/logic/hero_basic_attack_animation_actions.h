#pragma once

#include <string>

#include "engine/anim/animation_event_receiver.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/game_object.h"

namespace game {

class HeroBaseLogic;
class PlayerControl;

// Sits on a hero model's animator object and passes the clips' basic-attack, hand, twin-shot and skill
// events to the hero and his weapon logic, and shows or hides the model's lightning object. Its hero is
// the one on its object or nearest above it, resolved when it wakes; without hero or logic an event does
// nothing.
class HeroBasicAttackAnimationActions : public engine::Behaviour,
                                        public engine::anim::AnimationEventReceiver {
public:
    std::string lightningObjectName = "Lightning";

    HeroBasicAttackAnimationActions();

    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override;

    void BasicAttackHit();
    void ShowLightning() { SetLightningActive(true); }
    void HideLightning() { SetLightningActive(false); }
    void RightHandHit() { HandHit(true); }
    void LeftHandHit() { HandHit(false); }
    void GunnerTwinShotHit();
    void SkillHit();
    void SkillChargeHit();
    void GunnerBulletRainHit();
    void GunnerBulletSpinHit();
    void GunnerBulletSpinEndHit();

    PlayerControl* Player() const { return player.Get(); }
    HeroBaseLogic* Logic() const;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("lightningObjectName", self.lightningObjectName);
    }

private:
    void HandHit(bool rightHand);
    void SetLightningActive(bool active);
    // The first descendant of that name, breadth first, this object excluded.
    engine::GameObject* FindLightning() const;

    engine::Ref<PlayerControl> player;
    engine::Ref<engine::GameObject> lightning;
    bool lightningSearched = false;
};

}  // namespace game
