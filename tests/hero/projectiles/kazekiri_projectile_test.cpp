/*
 * Flies projectiles along one axis into enemies with known health, and checks whom they hit, how
 * often and when the flight ends. A test fills in a Flight, changes the fields it is about and
 * passes it to Init, which already looks for contacts; later contacts come from stepping the host.
 * Hits arrive through a callback into the fixture's list, while haptics are recorded by a replaced
 * vibration platform. The end of a flight, by spent hits, range, refusal or the end of the run,
 * shows as the projectile becoming inactive.
 */
#include "hero/projectiles/kazekiri_projectile.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "config/hero_database.h"
#include "core/game_setting_data.h"
#include "core/pool/pool_holder.h"
#include "core/vibration/vibration_platform.h"
#include "core/vibration/vibration_service.h"
#include "enemies/enemy_test_rig.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/trail_renderer.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "hero/projectiles/projectile_mover.h"
#include "run/collision/custom_collision_manager.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/gameplay_manager.h"
#include "run/recording_run_mode.h"

namespace game {
namespace {

// Records the impacts a hit asks for.
class RecordingHaptics final : public VibrationPlatform {
public:
    explicit RecordingHaptics(std::vector<std::string>* played) : played_(played) {}
    void Selection() override {}
    void Success() override {}
    void Warning() override {}
    void Failure() override {}
    void LightImpact() override { played_->emplace_back("LightImpact"); }
    void MediumImpact() override { played_->emplace_back("MediumImpact"); }
    void HeavyImpact() override {}
    void RigidImpact() override {}
    void SoftImpact() override {}
    void None() override {}
    void VerySoftImpact() override {}

private:
    // Borrowed from the fixture, which has to outlive the platform that writes to it.
    std::vector<std::string>* played_;
};

// Enemies of 100 health standing on the +z axis, and projectiles flying along it from the origin at 10
// units a second (half a unit a frame).
class KazekiriProjectileTest : public ::testing::Test {
protected:
    KazekiriProjectileTest() {
        // A static setting, forced on here so that the haptic checks do not depend on its earlier
        // value.
        GameSettingData::IsPlayVibration = true;
        VibrationService::SetPlatform(std::make_unique<RecordingHaptics>(&haptics));
        pool = engine::GameObject::Create("PoolHolder")->AddComponent<PoolHolder>();
    }
    // The body runs before the members are destroyed, so the service lets go of the recorder while
    // the vector it writes to still exists.
    ~KazekiriProjectileTest() override { VibrationService::Reset(); }

    BasicEnemy* EnemyAt(float z) {
        BasicEnemy* enemy = rig.Spawn(testing::EnemyRig::Config(100));
        enemy->transform()->SetPosition({0.0f, 0.0f, z});
        return enemy;
    }

    static KazekiriProjectile* ProjectileAt(float z, const char* name = "arrow") {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition({0.0f, 0.0f, z});
        return object->AddComponent<KazekiriProjectile>();
    }

    // A flight that records its hits.
    KazekiriProjectile::Flight Flight() {
        // One frame covers 0.5 units, so the range of 20 takes 40 frames. The target budget is
        // left at its default of one hit. The callback captures the fixture, so no flight may
        // outlive it.
        return {.speed = 10,
                .damage = 5,
                .maxRange = 20,
                .hitCallback = [this](BaseEnemyControl* enemy, engine::Vector3) { hits.push_back(enemy); }};
    }

    // Steps the host until the projectile has flown its whole range (or 100 frames).
    void FlyOut(const KazekiriProjectile* projectile) {
        // 100 frames cover 50 units at the usual speed. The cap keeps a flight that never ends
        // from hanging the test.
        for (int frame = 0; frame < 100 && projectile->IsActive(); ++frame) rig.host.Step();
    }

    // Declared first because it holds the host, which must exist before the constructor body
    // creates the pool object.
    testing::EnemyRig rig;
    PoolHolder* pool = nullptr;
    std::vector<std::string> haptics;
    std::vector<BaseEnemyControl*> hits;
};

TEST_F(KazekiriProjectileTest, OneSpawnedInsideAnEnemyHitsItInTheSameFrame) {
    BasicEnemy* enemy = EnemyAt(0);
    KazekiriProjectile* projectile = ProjectileAt(0);
    CustomCylinderCollider* collider = projectile->Collider();
    ASSERT_NE(collider, nullptr) << "a projectile without a collider gets the default one";
    EXPECT_FLOAT_EQ(collider->radius, KazekiriProjectile::DefaultColliderRadius);
    EXPECT_FLOAT_EQ(collider->height, KazekiriProjectile::DefaultColliderHeight);
    EXPECT_EQ(collider->CollisionLayer(), CustomCollisionLayer::PlayerProjectile);
    EXPECT_EQ(collider->CollisionMask(), CustomCollisionLayer::Enemy);

    // No frame is stepped before the checks, so Init itself has to find the overlap, deal the
    // damage and return the projectile. A caller must therefore expect the flight to be over when
    // Init returns.
    projectile->Init(Flight());
    EXPECT_EQ(hits, std::vector<BaseEnemyControl*>{enemy});
    EXPECT_FLOAT_EQ(enemy->Stats().Health, 95);
    EXPECT_FALSE(projectile->IsActive()) << "its one hit spent";
    EXPECT_FALSE(projectile->gameObject()->activeSelf()) << "back in the pool";
}

TEST_F(KazekiriProjectileTest, AnEnemyTouchingItOnSeveralFramesIsHitOncePerFlight) {
    BasicEnemy* enemy = EnemyAt(0);
    KazekiriProjectile* projectile = ProjectileAt(0);
    KazekiriProjectile::Flight flight = Flight();
    // At speed 1 a frame covers 0.05 units, so four frames move it 0.2 and it stays in contact
    // throughout.
    flight.speed = 1;
    // One hit is left in the budget, so only the memory of enemies already hit can prevent a
    // second one.
    flight.maxTargets = 2;
    projectile->Init(flight);
    rig.host.Step(4);
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_EQ(projectile->HitCount(), 1);
    EXPECT_TRUE(projectile->IsActive());
    EXPECT_FLOAT_EQ(enemy->Stats().Health, 95);
}

TEST_F(KazekiriProjectileTest, TheLargestBudgetPiercesALineAndEndsOnlyAtTheEndOfTheRange) {
    const std::vector<BaseEnemyControl*> line{EnemyAt(2), EnemyAt(4), EnemyAt(6), EnemyAt(8)};
    KazekiriProjectile* projectile = ProjectileAt(0);
    KazekiriProjectile::Flight flight = Flight();
    // The largest int means a budget sum that added even 1 to it would overflow.
    flight.maxTargets = INT_MAX;
    flight.maxRange = 12;
    projectile->Init(flight);
    // At z = 10 it has passed the last enemy at 8 but not the range of 12, which takes 24 frames.
    rig.host.Step(20);  // ten units
    EXPECT_EQ(hits, line) << "each once, in the order met";
    EXPECT_TRUE(projectile->IsActive());
    FlyOut(projectile);
    EXPECT_FALSE(projectile->IsActive());
    EXPECT_GE(projectile->transform()->position().z, 12.0f);
    EXPECT_EQ(hits.size(), 4u);
}

TEST_F(KazekiriProjectileTest, AnAssignedTargetFiltersWhilePooledButNotOnceDestroyed) {
    struct Case {
        const char* name;
        bool destroyTarget;
        size_t othersHit;
    };
    for (const Case& c : {Case{"pooled", false, 0}, Case{"destroyed", true, 1}}) {
        SCOPED_TRACE(c.name);
        hits.clear();
        // The assigned target stands behind the start and is never met, while the other enemy at 3
        // lies within the range of 6. A hit therefore shows that the filter has been dropped.
        BasicEnemy* target = EnemyAt(-5);
        EnemyAt(3);
        KazekiriProjectile* projectile = ProjectileAt(0);
        KazekiriProjectile::Flight flight = Flight();
        flight.assignedTarget = target;
        flight.maxRange = 6;
        projectile->Init(flight);
        if (c.destroyTarget)
            engine::DestroyImmediate(target->gameObject());
        else
            target->gameObject()->SetActive(false);
        FlyOut(projectile);
        // The other enemy of the first pass is not removed, so two stand at 3 in the second; the
        // budget of one hit keeps the count at 1. A pooled target still filters, since it is only
        // inactive, but a destroyed one no longer does.
        EXPECT_EQ(hits.size(), c.othersHit);
        EXPECT_FALSE(projectile->IsActive());
        engine::DestroyImmediate(projectile->gameObject());
    }
}

TEST_F(KazekiriProjectileTest, ReservedDamageOnItsTargetTurnsOtherShootersAwayUntilTheFlightEnds) {
    BasicEnemy* target = EnemyAt(5);
    KazekiriProjectile* projectile = ProjectileAt(0);
    KazekiriProjectile* otherShooter = ProjectileAt(-1, "other");
    KazekiriProjectile::Flight flight = Flight();
    // Equal to the enemy's full health, so the reserved damage alone would use it up and another
    // shot would be wasted.
    flight.damage = 100;
    flight.assignedTarget = target;
    projectile->Init(flight);
    EXPECT_EQ(projectile->ReservedTarget(), target);
    EXPECT_FALSE(target->CanBeTargetedByProjectileFor(otherShooter));
    EXPECT_TRUE(target->CanBeTargetedByProjectileFor(projectile)) << "never ruled out by its own reservation";

    // The projectile is returned before it reaches the target, so the reservation has to be given
    // back by the return and not by a hit. Left in place, it would keep turning other shooters
    // away from an enemy nobody is about to hit.
    projectile->ReturnToPool();
    EXPECT_TRUE(target->CanBeTargetedByProjectileFor(otherShooter));
    EXPECT_EQ(target->ReservedProjectileDamage(), 0);
}

TEST_F(KazekiriProjectileTest, ARefusedEnemyEndsTheFlightOnlyWhenAsked) {
    struct Case {
        const char* name;
        bool returnOnRejectedEnemy;
        bool active;
    };
    for (const Case& c : {Case{"passed through", false, true}, Case{"ends the flight", true, false}}) {
        SCOPED_TRACE(c.name);
        BasicEnemy* enemy = EnemyAt(0);
        KazekiriProjectile* projectile = ProjectileAt(0);
        KazekiriProjectile::Flight flight = Flight();
        flight.speed = 1;
        flight.returnOnRejectedEnemy = c.returnOnRejectedEnemy;
        // Refuses without regard to the enemy, so the only thing that differs between the two
        // cases is returnOnRejectedEnemy.
        flight.canHitTarget = [](BaseEnemyControl*) { return false; };
        projectile->Init(flight);
        rig.host.Step(2);
        EXPECT_TRUE(hits.empty());
        EXPECT_EQ(projectile->IsActive(), c.active);
        EXPECT_FLOAT_EQ(enemy->Stats().Health, 100);
        // Both objects are removed after a pass; otherwise the next projectile would start inside
        // two enemies.
        engine::DestroyImmediate(projectile->gameObject());
        engine::DestroyImmediate(enemy->gameObject());
    }
}

TEST_F(KazekiriProjectileTest, ARefusedEnemyIsNotCountedAsHitAndIsTestedAgainWhenItTouchesAgain) {
    BasicEnemy* enemy = EnemyAt(0);
    KazekiriProjectile* projectile = ProjectileAt(0);
    KazekiriProjectile::Flight flight = Flight();
    flight.speed = 1;
    bool accept = false;
    // Captured by reference, so the test can change the verdict in the middle of the flight.
    flight.canHitTarget = [&accept](BaseEnemyControl*) { return accept; };
    projectile->Init(flight);
    rig.host.Step();
    ASSERT_TRUE(hits.empty());

    accept = true;
    // The refusal holds for the contact under way, so the enemy is taken far off for one frame and
    // then put back on the projectile. Had the refusal been recorded as a hit, the second contact
    // would be ignored.
    enemy->transform()->SetPosition({0.0f, 0.0f, 40.0f});
    rig.host.Step();  // the contact ends
    EnemiesController::PlaceEnemy(*enemy, projectile->transform()->position());
    rig.host.Step();
    EXPECT_EQ(hits, std::vector<BaseEnemyControl*>{enemy});
    EXPECT_FALSE(projectile->IsActive());
}

TEST_F(KazekiriProjectileTest, DamageZeroPlaysNoHapticButCallsBackAndCountsTheHit) {
    // Built before the loop because the cases and flights keep only a pointer to it.
    const HeroConfig feedback(HeroData{.ProjectileHitHapticType = HapticType::MediumImpact});
    struct Case {
        float damage;
        const HeroConfig* feedbackConfig;
        std::vector<std::string> haptics;
    };
    // With damage 0 the configured haptic is silent too. With damage 5 the configuration's type is
    // played, or LightImpact when there is no configuration.
    for (const Case& c : {Case{0, nullptr, {}}, Case{0, &feedback, {}}, Case{5, nullptr, {"LightImpact"}},
                          Case{5, &feedback, {"MediumImpact"}}}) {
        SCOPED_TRACE(::testing::Message() << c.damage << (c.feedbackConfig != nullptr ? " configured" : ""));
        hits.clear();
        haptics.clear();
        BasicEnemy* enemy = EnemyAt(0);
        KazekiriProjectile* projectile = ProjectileAt(0);
        KazekiriProjectile::Flight flight = Flight();
        flight.damage = c.damage;
        // A second target keeps the flight going after the hit, so HitCount is read from a live
        // flight.
        flight.maxTargets = 2;
        flight.feedbackConfig = c.feedbackConfig;
        projectile->Init(flight);
        EXPECT_EQ(haptics, c.haptics);
        EXPECT_EQ(hits.size(), 1u);
        EXPECT_EQ(projectile->HitCount(), 1);
        EXPECT_FLOAT_EQ(enemy->Stats().Health, 100 - c.damage);
        engine::DestroyImmediate(projectile->gameObject());
        engine::DestroyImmediate(enemy->gameObject());
    }
}

TEST_F(KazekiriProjectileTest, ItStandsWhileTheRunIsPausedAndFliesFasterWithTheRun) {
    std::vector<std::string> log;
    auto* manager = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
    manager->SetRunMode(std::make_unique<testing::RecordingRunMode>(&log));
    // Entering Ready leads straight on to Loop, which the assertion confirms before any flight
    // starts.
    manager->ChangeState(GameplayState::Ready);
    ASSERT_EQ(manager->CurrentState(), GameplayState::Loop);
    KazekiriProjectile* projectile = ProjectileAt(0);
    KazekiriProjectile::Flight flight = Flight();
    // Far beyond what these few frames cover, so the range cannot end the flight.
    flight.maxRange = 100;
    projectile->Init(flight);
    const auto z = [&] { return projectile->transform()->position().z; };

    rig.host.Step();
    EXPECT_FLOAT_EQ(z(), 0.5f);
    manager->SetTimeMulti(2);
    rig.host.Step();
    // The first frame covers 0.5 and the second, at twice the speed, 1.0, which gives 1.5. The
    // paused states must leave exactly this value.
    EXPECT_FLOAT_EQ(z(), 1.5f) << "twice as far at twice the speed";
    for (GameplayState paused : {GameplayState::Pause, GameplayState::Reviving}) {
        manager->ChangeState(paused);
        rig.host.Step();
        EXPECT_FLOAT_EQ(z(), 1.5f) << GameplayStateName(paused);
        EXPECT_TRUE(projectile->IsActive());
    }
}

TEST_F(KazekiriProjectileTest, AfterTheRunEndsNoProjectileHits) {
    std::vector<std::string> log;
    auto* manager = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
    manager->SetRunMode(std::make_unique<testing::RecordingRunMode>(&log));
    manager->ChangeState(GameplayState::Ready);
    BasicEnemy* ahead = EnemyAt(3);
    KazekiriProjectile* inFlight = ProjectileAt(0);
    inFlight->Init(Flight());
    rig.host.Step();
    ASSERT_TRUE(inFlight->IsActive());

    manager->ChangeState(GameplayState::EndGame);
    // Ten more frames would carry it 5 units, past the enemy at 3, so the untouched health shows
    // that the flight really stopped.
    rig.host.Step(10);
    EXPECT_FALSE(inFlight->IsActive()) << "returned at the next frame";
    EXPECT_FLOAT_EQ(ahead->Stats().Health, 100);

    // Starts right on the enemy, where Init would normally hit at once, so the end of the run has
    // to be checked before the first contact.
    KazekiriProjectile* late = ProjectileAt(3, "late");
    late->Init(Flight());
    EXPECT_FALSE(late->IsActive());
    EXPECT_TRUE(hits.empty());
    EXPECT_FLOAT_EQ(ahead->Stats().Health, 100);
}

TEST_F(KazekiriProjectileTest, InitNeutralisesTheArtScalesItAndRestartsItsEffects) {
    engine::GameObject* object = engine::GameObject::Create("art-arrow");
    engine::GameObject* model = engine::GameObject::Create("model");
    model->SetParent(object, false);
    model->transform()->SetLocalScale(engine::Vector3{2.0f});
    auto* trail = model->AddComponent<engine::TrailRenderer>();
    trail->widthMultiplier = 0.5f;
    auto* body = model->AddComponent<engine::Rigidbody>();
    auto* physics = model->AddComponent<engine::SphereCollider>();
    auto* mover = model->AddComponent<ProjectileMover>();
    auto* sparks = model->AddComponent<engine::ParticleSystem>();
    auto* projectile = object->AddComponent<KazekiriProjectile>();

    struct Case {
        float visualScale;
        float scale;
    };
    // A scale of 0 is raised to 0.01 so the art never shrinks to nothing. The second pass reuses
    // the same projectile: if scales piled up, the model would come out at 2 * 0.01 * 3 = 0.06
    // instead of 6.
    for (const Case& c : {Case{0, 0.01f}, Case{3, 3}}) {
        SCOPED_TRACE(c.visualScale);
        // Returning to the pool switched the object off in the pass before.
        object->SetActive(true);
        // From here to the mover the art is put out of place and given motion of its own. Init has
        // to undo all of it, or the model would drift away from the flight's path.
        model->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
        trail->AddPosition({0.0f, 0.0f, 1.0f});
        body->velocity = {1.0f, 0.0f, 0.0f};
        body->angularVelocity = {0.0f, 1.0f, 0.0f};
        body->isKinematic = false;
        physics->SetEnabled(true);
        mover->SetEnabled(true);
        KazekiriProjectile::Flight flight = Flight();
        flight.visualScale = c.visualScale;
        projectile->Init(flight);

        EXPECT_FLOAT_EQ(model->transform()->localScale().x, 2.0f * c.scale);
        EXPECT_FLOAT_EQ(trail->widthMultiplier, 0.5f * c.scale);
        EXPECT_EQ(model->transform()->localPosition(), engine::Vector3{0.0f});
        EXPECT_EQ(trail->positionCount(), 0);
        EXPECT_EQ(body->velocity, engine::Vector3{0.0f});
        EXPECT_EQ(body->angularVelocity, engine::Vector3{0.0f});
        EXPECT_TRUE(body->isKinematic);
        EXPECT_FALSE(physics->enabled());
        EXPECT_FALSE(mover->enabled());
        // At least one call has to come before the final Play, so the effect is started afresh and
        // not just left running.
        ASSERT_GE(sparks->Calls().size(), 2u);
        EXPECT_EQ(sparks->Calls().back().kind, engine::ParticleCall::Kind::Play);
        EXPECT_TRUE(sparks->isPlaying());
        // The return restores the model's scale, so the next flight multiplies the original 2 and
        // not a scaled value.
        projectile->ReturnToPool();
        EXPECT_FLOAT_EQ(model->transform()->localScale().x, 2.0f) << "returned at its recorded scale";
    }
}

}  // namespace
}  // namespace game
