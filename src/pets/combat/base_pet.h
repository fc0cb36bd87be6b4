#pragma once

#include <memory>

#include "engine/anim/animator.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "pets/combat/pet_state.h"

namespace game {

struct PetDatabaseSO;
class PlayerControl;

// The actor of one equipped pet, made by the arena from the pet's template beside the hero. In the main menu
// it bobs on its slot, its slots a third of a turn apart, and looks the way the hero looks; in a run the
// pets' combat drives it: it follows the hero, turns towards its target on the ground plane, plays its
// attack and reports the shot (through PetAnimationActions on its model). Its animator runs at the game's
// time multiplier and stands still while the game is paused. Main thread only.
class BasePet : public engine::Behaviour {
public:
    // Fraction of the remaining turn covered per second of gameplay time (all of it at most).
    static constexpr float kTurnRate = 25.f;
    static constexpr float kFacingToleranceDegrees = 10.f;

    // Where projectiles leave; the actor's own position without one.
    engine::ObjectLink<engine::Transform> muzzle;
    engine::ObjectLink<engine::anim::Animator> animator;
    engine::Vector4 projectileColor{1.f, 1.f, 1.f, 1.f};

    PetState State = PetState::Idle;
    bool IsCombatReady = true;

    BasePet() = default;

    bool IsAttackAnimationPlaying() const;
    engine::Vector3 ShotPosition() const;
    engine::Vector4 ProjectileColor() const { return projectileColor; }
    bool InMenuBob() const { return inMenuBob_; }
    float BobPhase() const { return bobPhase_; }
    int IdleStateHash() const { return idleStateHash_; }

    // Puts the actor there, out of menu bobbing, idle.
    void Place(engine::Vector3 position);
    // Remembers the slot; starts bobbing at once without a run loop or in the main menu.
    void SetMenuSlot(int slotIndex);
    // Out of menu bobbing, idle, ready to fight; the current local rotation becomes the flight facing.
    void BeginCombat();
    // Moves factor (0..1) of the way to position; with faceMovement (and no attack playing) faces the step.
    void Follow(engine::Vector3 position, float factor, bool faceMovement);
    // Turns on the ground plane by min(25 deltaTime, 1) of the way towards the enemy; true once facing it
    // (within 10 degrees, then snapped). False at once for a delta that is not positive and finite.
    bool TurnTowardsEnemy(engine::Vector3 enemyPosition, float deltaTime);
    // Moves as Follow, always facing the step, state Move.
    void MoveTo(engine::Vector3 position, float factor);
    // State Attack and the attack animation from its start.
    void Fire();
    // Idle, playing the idle animation.
    void ResetActor();
    void PlayIdle();
    void EnterMenuBob();
    void UpdateMenuBob(const PetDatabaseSO* database, float deltaTime);
    // Looks along the hero's facing on the ground plane; world back (0, 0, -1) without a hero.
    void FaceMenuHero(const PlayerControl* hero);
    void FaceFlightDirection(engine::Vector3 direction);
    // The attack clip's shot: hands it to the pets' combat.
    void OnAttackProjectileAnimationEvent();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnCloned(const engine::CloneMap& clones) override;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("muzzle", self.muzzle);
        v.Member("animator", self.animator);
        v.Member("projectileColor", self.projectileColor);
    }

private:
    // Writes the animator's speed only when it differs.
    void SetAnimatorSpeed(float speed);
    void MoveBy(engine::Vector3 position, float factor, bool face);

    engine::Quaternion flightRotation_ = engine::IdentityRotation();
    engine::Ref<engine::Transform> menuParent_;
    engine::Vector3 menuWorldBase_{0.f};
    engine::Vector3 menuLocalBase_{0.f};
    int menuSlot_ = 0;
    float bobPhase_ = 0.f;
    bool inMenuBob_ = false;
    int idleStateHash_ = 0;
    int64_t fireFrame_ = -1;
};

}  // namespace game
