/*
 * Flies pooled enemy shots against a recording hero and checks where they land, whom they hurt and
 * when they return to the pool. The fixture builds the pool, a switched-off template and the hero;
 * Launch takes a shot and initializes it with a standard hit, while tests that need their own aim
 * call Shot and then Initialize. Shots move as host.Step advances the frames, so the tests count
 * frames or step until IsFlying turns false. Tests about pausing and ending a run call StartRun
 * before launching, because the shot reacts to the gameplay state.
 */
#include "enemies/projectiles/enemy_bot_projectile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/enemy_config.h"
#include "core/pool/pool_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "recording_hero.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/gameplay_manager.h"
#include "run/recording_run_mode.h"

namespace game {
namespace {

using engine::Vector3;

// Shots taken from a pool (a released shot waits there, switched off, where it ended) at 60 frames a
// second, and a recording hero.
class EnemyBotProjectileTest : public ::testing::Test {
protected:
    EnemyBotProjectileTest() {
        pool = engine::GameObject::Create("pools")->AddComponent<PoolManager>();
        engine::GameObject* shotTemplate = engine::GameObject::Create("shot");
        prefab = shotTemplate->AddComponent<EnemyBotProjectile>();
        // The template stays switched off so that it never flies itself; Shot switches on what the
        // pool hands out.
        shotTemplate->SetActive(false);
    }

    EnemyBotProjectile* Shot(Vector3 at, Vector3 facing = {0, 0, 1}) {
        EnemyBotProjectile* shot = pool->Get(prefab);
        shot->gameObject()->SetActive(true);
        shot->transform()->SetPosition(at);
        shot->transform()->SetRotation(engine::VectorMath::LookRotation(facing));
        return shot;
    }

    EnemyBotProjectile* Launch(Vector3 at, Vector3 target,
                               const EnemyProjectileAttackDefinition& definition) {
        EnemyBotProjectile* shot = Shot(at);
        // The aim is passed with its full length, 6 for a target 6 units away, so flight speed has
        // to come from the definition. The 5 and {0, 0, -1} come back as Damage and
        // AttackerPosition in the recorded hit.
        shot->Initialize(target - at, hero, target, 5, {0, 0, -1}, definition);
        return shot;
    }

    GameplayManager* StartRun() {
        auto* manager = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
        // The run mode goes in before the first state change. Entering Ready carries the manager
        // on to Loop in the same call, which the check below relies on.
        manager->SetRunMode(std::make_unique<testing::RecordingRunMode>(&runLog));
        manager->ChangeState(GameplayState::Ready);
        EXPECT_EQ(manager->CurrentState(), GameplayState::Loop);
        return manager;
    }

    static EnemyProjectileAttackDefinition Definition(float speed, float lifetime) {
        return {.Enabled = true, .Speed = speed, .Lifetime = lifetime};
    }

    // Declared first, so the host exists before the hero is placed and outlives the other members.
    engine::TestHost host{{.frameSeconds = 1.0f / 60}};
    PoolManager* pool = nullptr;
    EnemyBotProjectile* prefab = nullptr;
    // 20 units to the side, clear of shots flying along z; tests that want a contact move the hero
    // into the way.
    testing::RecordingHero* hero = testing::PlaceRecordingHero({20, 0, 0});
    std::vector<std::string> runLog;
};

TEST_F(EnemyBotProjectileTest, ALobPeaksItsHeightHalfwayAndLandsOnThePoint) {
    // 6 units at 6 a second: a one-second arc; a shorter lifetime cuts it short on the point.
    struct Row {
        float lifetime;
        float landsAfter;
    };
    for (const Row row : {Row{5, 1}, Row{0.5f, 0.5f}}) {
        SCOPED_TRACE(row.lifetime);
        EnemyProjectileAttackDefinition lob = Definition(6, row.lifetime);
        lob.UseCachedTargetPosition = true;
        lob.UseParabolicArc = true;
        lob.ParabolicArcHeight = 2;
        EnemyBotProjectile* shot = Launch({0, 0, 0}, {0, 0, 6}, lob);
        // 6 units / 6 a second = 1 in both rows: a lifetime of 0.5 ends the flight early but
        // leaves the arc's own duration alone.
        EXPECT_FLOAT_EQ(shot->ArcDuration(), 1);
        float peak = 0;
        float peakZ = 0;
        float flown = 0;
        // The limit of 2 seconds ends the loop if the shot never lands.
        while (shot->IsFlying() && flown < 2) {
            host.Step();
            flown += host.frameSeconds();
            const Vector3 at = shot->transform()->position();
            if (at.y > peak) {
                peak = at.y;
                peakZ = at.z;
            }
        }
        // Landing is noticed on whole frames only, so the time may be off by a frame and a half,
        // 0.025 seconds.
        EXPECT_NEAR(flown, row.landsAfter, 1.5f * host.frameSeconds());
        // Only the full arc has a peak to compare: height 2 at z = 3, half of 6. The z tolerance
        // of 0.1 is one frame's travel, 6 / 60.
        if (row.landsAfter == 1) {
            EXPECT_NEAR(peak, 2, 1e-3f);
            EXPECT_NEAR(peakZ, 3, 0.1f);
        }
        const Vector3 landed = shot->transform()->position();
        EXPECT_FLOAT_EQ(landed.x, 0);
        EXPECT_FLOAT_EQ(landed.y, 0);
        EXPECT_FLOAT_EQ(landed.z, 6);
        EXPECT_FALSE(shot->gameObject()->activeSelf()) << "back in its pool";
    }
}

TEST_F(EnemyBotProjectileTest, ASplashHurtsOnlyWithinItsRadiusOnTheGroundAndNeverOnContact) {
    EnemyProjectileAttackDefinition splash = Definition(8, 3);
    splash.UseCachedTargetPosition = true;
    splash.DealDamageOnReleaseInRadius = true;
    splash.ReleaseDamageRadius = 1.5f;
    struct Row {
        Vector3 hero;
        bool hurt;
    };
    // The shot ends at {0, 0, 4} with a radius of 1.5, so the ground distances are 1.0, 1.4, 1.6
    // and 2; height does not count.
    const Row rows[] = {{{1.0f, 0, 4}, true},
                        {{0, 5, 5.4f}, true},  // high above, 1.4 away on the ground
                        {{1.6f, 0, 4}, false},
                        {{0, 0, 2}, false}};  // on the path, 2 short of the point
    for (const Row& row : rows) {
        // Folds the position into one number for the trace; the second row reads 0 + 50 + 540 =
        // 590.
        SCOPED_TRACE(row.hero.x + 10 * row.hero.y + 100 * row.hero.z);
        hero->transform()->SetPosition(row.hero);
        // The hero is shared by all rows, so the hits of the row before must go.
        hero->hits.clear();
        EnemyBotProjectile* shot = Launch({0, 0, 0}, {0, 0, 4}, splash);
        // With its collider off from the launch, the shot can pass the hero in the last row
        // without a contact.
        EXPECT_FALSE(shot->Collider()->enabled());
        // 4 units at 8 a second take about 30 frames; 60 leave room without looping forever.
        for (int frame = 0; frame < 60 && shot->IsFlying(); ++frame) host.Step();
        ASSERT_FALSE(shot->IsFlying());
        EXPECT_EQ(hero->hits.size(), row.hurt ? 1u : 0u);
    }
}

TEST_F(EnemyBotProjectileTest, AHomingShotTurnsNoFasterThanItsRate) {
    EnemyProjectileAttackDefinition homing = Definition(1, 5);
    homing.Homing = true;
    homing.HomingTurnRate = 90;
    hero->transform()->SetPosition({10, 0, 0});
    EnemyBotProjectile* shot = Shot({0, 0.5f, 0});
    shot->Initialize({0, 0, 1}, hero, {10, 0, 0}, 5, {0, 0, 0}, homing);
    // 90 degrees a second is 1.5 a frame at 60 frames. Thirty frames turn about 45 of the 90
    // degrees between +z and the hero, so the shot is still turning in every checked frame and the
    // lower bound holds too.
    for (int frame = 0; frame < 30; ++frame) {
        const Vector3 before = shot->Direction();
        host.Step();
        const float turned = engine::VectorMath::Angle(before, shot->Direction());
        EXPECT_LE(turned, 1.5f + 1e-3f) << frame;
        EXPECT_GE(turned, 1.5f - 1e-2f) << frame;
    }
}

TEST_F(EnemyBotProjectileTest, APauseFreezesTheShotWithItsColliderOffAndTheResumeChecksContactAtOnce) {
    GameplayManager* manager = StartRun();
    hero->transform()->SetPosition({0, 0, 8});
    EnemyBotProjectile* shot = Launch({0, 0, 0}, {0, 0, 8}, Definition(6, 5));
    host.Step();
    const float z = shot->transform()->position().z;
    // Goes from Pause straight to Reviving without passing through Loop, so the shot must stay
    // frozen across both.
    for (GameplayState paused : {GameplayState::Pause, GameplayState::Reviving}) {
        manager->ChangeState(paused);
        host.Step();
        EXPECT_FLOAT_EQ(shot->transform()->position().z, z);
        EXPECT_FALSE(shot->Collider()->enabled());
        EXPECT_TRUE(shot->IsFlying());
    }
    // The hero is put on the frozen shot. If the shot moved before checking contact, the next step
    // would carry it 0.1 further and z would differ.
    hero->transform()->SetPosition({0, 0, z});
    manager->ChangeState(GameplayState::Loop);
    host.Step();
    EXPECT_EQ(hero->hits.size(), 1u);
    EXPECT_FALSE(shot->IsFlying());
    EXPECT_FLOAT_EQ(shot->transform()->position().z, z) << "hit before it moved";
}

TEST_F(EnemyBotProjectileTest, LeavingTheCombatLoopReleasesTheShot) {
    GameplayManager* manager = StartRun();
    EnemyBotProjectile* shot = Launch({0, 0, 0}, {0, 0, 8}, Definition(6, 5));
    manager->ChangeState(GameplayState::EndGame);
    host.Step();
    EXPECT_FALSE(shot->IsFlying());
    EXPECT_FALSE(shot->gameObject()->activeSelf());
    // Leaving the loop releases the shot without any damage.
    EXPECT_TRUE(hero->hits.empty());
}

TEST_F(EnemyBotProjectileTest, OnlyAPayloadWithAStatusRidesOnTheHit) {
    DamageInfo none;
    none.DotDamage = 4;
    none.DotDuration = 3;
    // Shares the damage over time of the first payload, so the status is what decides whether it
    // is kept.
    DamageInfo poison = none;
    poison.StatusEffect = PlayerStatusEffectType::Poison;
    poison.StatusDuration = 3;
    poison.KnockbackDistance = 0.5f;
    for (const DamageInfo& payload : {none, poison}) {
        hero->hits.clear();
        hero->transform()->SetPosition({0, 0, 3});
        EnemyBotProjectile* shot = Launch({0, 0, 0}, {0, 0, 3}, Definition(10, 2));
        shot->SetStatusPayload(payload);
        for (int frame = 0; frame < 30 && shot->IsFlying(); ++frame) host.Step();
        ASSERT_EQ(hero->hits.size(), 1u);
        // Without a status the whole payload is dropped: the 4 damage over 3 seconds must not
        // reach the hero. Damage, attacker position and source come from the launch in both cases.
        DamageInfo expected = payload.StatusEffect == PlayerStatusEffectType::None ? DamageInfo{} : payload;
        expected.Damage = 5;
        expected.AttackerPosition = {0, 0, -1};
        expected.Source = DamageSource::EnemyAttack;
        EXPECT_EQ(hero->hits[0], expected);
    }
}

TEST_F(EnemyBotProjectileTest, AStraightShotHitsAStandingHeroWhateverTheMasksAndAZeroAimFliesForward) {
    CustomCylinderCollider* heroCollider = hero->gameObject()->GetComponent<CustomCylinderCollider>();
    // A None mask would rule out a contact if the shot went by the collision filter.
    heroCollider->SetCollisionFiltering(CustomCollisionLayer::Default, CustomCollisionLayer::None);
    hero->transform()->SetPosition({3, 0, 0});
    EnemyBotProjectile* shot = Shot({0, 0, 0}, {1, 0, 0});
    // A zero direction gives nothing to aim along, so the shot keeps the +x facing that Shot gave
    // it. The hero 3 units away is reached in about 18 frames at 10 a second.
    shot->Initialize({0, 0, 0}, hero, {3, 0, 0}, 5, {0, 0, 0}, Definition(10, 2));
    EXPECT_NEAR(shot->Direction().x, 1, 1e-5f);
    for (int frame = 0; frame < 30 && shot->IsFlying(); ++frame) host.Step();
    EXPECT_EQ(hero->hits.size(), 1u);
}

}  // namespace
}  // namespace game
