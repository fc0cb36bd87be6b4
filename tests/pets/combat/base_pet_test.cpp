/*
 * Checks a single pet actor through direct calls for turning, flight, menu pose and firing, and
 * through host frames where the animator has to advance. Every test makes its actor from the pet
 * template library, then reads back its transform, state or animator speed. Angles are compared in
 * degrees with a small tolerance, since rotations pass through float quaternions. The fixture
 * declares its host before the library, so the host is built first and destroyed last.
 */
#include "pets/combat/base_pet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "config/pet_database_so.h"
#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "hero/player_control.h"
#include "pets/combat/pet_templates.h"
#include "run/gameplay_manager.h"
#include "run/recording_run_mode.h"

namespace game {
namespace {

namespace VM = engine::VectorMath;

// Unsigned angle in degrees: it tells how far off the actor faces, not to which side.
float FacingAngle(const engine::Transform& actor, engine::Vector3 direction) {
    return VM::Angle(actor.rotation() * VM::Forward, direction);
}

class BasePetTest : public ::testing::Test {
protected:
    BasePet* MakeActor(engine::Vector3 position = engine::Vector3(0.f)) {
        engine::GameObject* object = library->Instantiate("BirdPet", position, engine::IdentityRotation());
        return object != nullptr ? object->GetComponent<BasePet>() : nullptr;
    }

    // The frame counts in the firing test rest on this length: five steps make 0.25 s.
    engine::TestHost host{{.frameSeconds = 0.05f}};
    std::shared_ptr<engine::TemplateLibrary> library =
        PetTemplates::Load(std::filesystem::path(OSTIV_CONTENT_DIR) / "PetTemplates");
};

TEST_F(BasePetTest, TurningCoversMinOf25DeltaAndSnapsWithinTenDegrees) {
    // The share turned is min(1, 25 * deltaTime): 0.02 s gives 0.5, so 90 degrees leaves 45, while
    // 0.04 s gives 1, the whole way. From 16 degrees the half turn leaves 8, which is inside the
    // ten degree limit, so the pet snaps and reports that it faces the enemy.
    struct Case {
        float startDegrees;
        float deltaTime;
        bool facing;
        float leftDegrees;
    } const cases[] = {
        {90.f, 0.02f, false, 45.f},  // half of the way
        {90.f, 0.04f, true, 0.f},    // all of it
        {16.f, 0.02f, true, 0.f},    // 8 degrees left: snapped
        {90.f, 0.f, false, 90.f},    // no time, no turn
        {90.f, NAN, false, 90.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startDegrees + c.deltaTime);
        BasePet* pet = MakeActor();
        // The target lies along +Z once its height is dropped, so the angle to Forward measured
        // below is exactly what is left to turn.
        pet->transform()->SetRotation(VM::Euler(0.f, -c.startDegrees, 0.f));
        EXPECT_EQ(pet->TurnTowardsEnemy({0.f, 3.f, 5.f}, c.deltaTime), c.facing);  // height is ignored
        EXPECT_NEAR(FacingAngle(*pet->transform(), VM::Forward), c.leftDegrees, 0.05f);
    }
    // A target right overhead has no direction on the ground plane, so there is nothing to turn
    // to: the call reports facing and the yaw of 40 degrees stays.
    BasePet* pet = MakeActor({0.f, 0.f, 0.f});
    pet->transform()->SetRotation(VM::Euler(0.f, 40.f, 0.f));
    EXPECT_TRUE(pet->TurnTowardsEnemy({0.f, 4.f, 0.f}, 0.02f)) << "straight above: facing at once";
    EXPECT_NEAR(FacingAngle(*pet->transform(), VM::Forward), 40.f, 0.05f);
}

TEST_F(BasePetTest, FlightFacingIgnoresTinyStepsAndLooksUpWithTheForwardHint) {
    BasePet* pet = MakeActor();
    pet->transform()->SetRotation(VM::Euler(0.f, 30.f, 0.f));
    pet->BeginCombat();
    // 5e-5 squared is 2.5e-9, below the limit, so the yaw of 30 degrees stays although the step
    // points along +Z.
    pet->Follow({0.f, 0.f, 5e-5f}, 1.f, true);  // a step of squared length below 1e-8
    EXPECT_NEAR(FacingAngle(*pet->transform(), VM::Euler(0.f, 30.f, 0.f) * VM::Forward), 0.f, 0.05f);
    // This step runs straight up, parallel to the usual up hint, where a look rotation is
    // undefined; the NaN check below covers that case.
    pet->Follow({0.f, 10.f, 0.f}, 0.5f, true);
    const engine::Quaternion rotation = pet->transform()->rotation();
    EXPECT_FALSE(std::isnan(rotation.w));
    EXPECT_NEAR(FacingAngle(*pet->transform(), VM::Up), 0.f, 0.05f);
    EXPECT_FLOAT_EQ(pet->transform()->position().y, 5.f) << "factor 0.5 of the way";
    EXPECT_EQ(pet->State, PetState::Idle);
}

TEST_F(BasePetTest, MenuSlotsBobAThirdOfATurnApartAndStandStillOnBadSettings) {
    const float twoPi = 2.f * engine::Mathf::PI;
    for (int slot = 0; slot < 3; ++slot) {
        BasePet* pet = MakeActor({static_cast<float>(slot), 0.f, 0.f});
        pet->SetMenuSlot(slot);  // no run loop: bobbing at once
        EXPECT_TRUE(pet->InMenuBob());
        EXPECT_FALSE(pet->IsCombatReady);
        EXPECT_NEAR(pet->BobPhase(), static_cast<float>(slot) * twoPi / 3.f, 1e-5f);
    }
    PetDatabaseSO database;
    database.MenuBobSpeed = engine::Mathf::PI;  // half a turn per second
    database.MenuBobAmplitude = 0.5f;
    BasePet* pet = MakeActor({0.f, 1.f, 0.f});
    pet->SetMenuSlot(0);
    // Slot 0 starts at phase 0, so the angle is PI * 0.5 s = PI / 2 and its sine 1: height 1 + 0.5
    // * 1 = 1.5.
    pet->UpdateMenuBob(&database, 0.5f);
    EXPECT_NEAR(pet->transform()->position().y, 1.5f, 1e-5f);
    for (const float bad : {-1.f, NAN}) {
        // With a negative or NaN amplitude the pet keeps its current height of 1.5; it does not
        // fall back to its base height of 1.
        database.MenuBobAmplitude = bad;
        pet->UpdateMenuBob(&database, 0.5f);
        EXPECT_NEAR(pet->transform()->position().y, 1.5f, 1e-5f) << bad;
    }
}

TEST_F(BasePetTest, MenuPetsLookTheHerosWayOrWorldBackWithoutHero) {
    BasePet* pet = MakeActor();
    pet->FaceMenuHero(nullptr);
    EXPECT_NEAR(FacingAngle(*pet->transform(), {0.f, 0.f, -1.f}), 0.f, 0.05f);
    PlayerControl* hero = engine::GameObject::Create("hero")->AddComponent<PlayerControl>();
    // Yaw 90 points the hero along world right. Copying the pitch as well would leave the pet 20
    // degrees off.
    hero->transform()->SetRotation(VM::Euler(20.f, 90.f, 0.f));  // tilted: only the ground plane counts
    pet->FaceMenuHero(hero);
    EXPECT_NEAR(FacingAngle(*pet->transform(), VM::Right), 0.f, 0.05f);
}

TEST_F(BasePetTest, FirePlaysInItsFrameAndTheNextThenWhileTheAnimatorShowsIt) {
    BasePet* pet = MakeActor();
    EXPECT_EQ(pet->IdleStateHash(), engine::StateNameToId("Base Layer.BirdPet_idle"));
    pet->BeginCombat();
    EXPECT_FALSE(pet->IsAttackAnimationPlaying());
    pet->Fire();
    EXPECT_EQ(pet->State, PetState::Attack);
    EXPECT_TRUE(pet->IsAttackAnimationPlaying());
    host.Step();
    EXPECT_TRUE(pet->IsAttackAnimationPlaying());
    host.Step(4);  // 0.25 s of a 0.5 s clip
    EXPECT_TRUE(pet->IsAttackAnimationPlaying());
    // Eleven steps since Fire make 0.55 s, just past the end of the clip.
    host.Step(6);  // the clip ended and went back to idle
    EXPECT_FALSE(pet->IsAttackAnimationPlaying());
    pet->ResetActor();
    EXPECT_EQ(pet->State, PetState::Idle);
}

TEST_F(BasePetTest, TheAnimatorStopsWhilePausedRunsAtOneInTheMenuAndAtTheMultiplierInARun) {
    BasePet* pet = MakeActor();
    engine::anim::Animator* animator = pet->animator.Get();
    ASSERT_NE(animator, nullptr);
    auto* gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
    std::vector<std::string> log;
    host.Step();
    EXPECT_FLOAT_EQ(animator->speed(), 1.f) << "main menu";
    gameplay->SetRunMode(std::make_unique<testing::RecordingRunMode>(&log));
    gameplay->ChangeState(GameplayState::Ready);
    ASSERT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    gameplay->SetTimeMulti(1.5f);
    host.Step();
    EXPECT_FLOAT_EQ(animator->speed(), 1.5f);
    EXPECT_TRUE(pet->IsCombatReady) << "out of the menu: ready to fight";
    gameplay->ChangeState(GameplayState::Pause);
    host.Step();
    EXPECT_FLOAT_EQ(animator->speed(), 0.f);
    // The multiplier outlives the pause: resuming brings back 1.5 without another SetTimeMulti.
    gameplay->ChangeState(GameplayState::Loop);
    host.Step();
    EXPECT_FLOAT_EQ(animator->speed(), 1.5f);
}

}  // namespace
}  // namespace game
