/*
 * Checks where a boss heads when it approaches the hero, and that it gets there. The destination
 * tests call BossApproachMover::BuildDestination() alone, with fixed cases and with random draws.
 * The last test runs the whole path, Begin() followed by Tick() until arrival, and asks the
 * collision manager whether the boss can be found at its new place. BossApproachTest supplies the
 * rig and places the boss.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "boss_test_rig.h"
#include "enemies/bosses/boss_approach_mover.h"
#include "enemies/bosses/boss_combat_utility.h"
#include "engine/platform/random.h"
#include "engine/scene/game_object.h"
#include "run/collision/custom_collision_manager.h"
#include "run/collision/custom_cylinder_collider.h"

namespace game {
namespace {

using testing::BossRig;

// A boss of movement speed `speed` at `at`, facing along `facing`.
class BossApproachTest : public ::testing::Test {
protected:
    EnemyBossSkillControl* Boss(engine::Vector3 at, engine::Vector3 facing, float speed = 0) {
        // The configuration is a member, so it outlives this call; its speed has to be set before
        // the boss is spawned from it.
        config.MovementSpeed = speed;
        EnemyBossSkillControl* boss = rig.SpawnBoss(config);
        boss->transform()->SetPosition(at);
        boss->transform()->SetRotation(engine::VectorMath::LookRotation(facing));
        return boss;
    }

    BossRig rig;
    EnemyConfigs config = BossRig::BossConfig({});
};

struct DestinationCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    BossApproachMode mode;
    engine::Vector3 boss;
    engine::Vector3 facing;
    float distance;
    engine::Vector3 destination;
};

class BossApproachDestinationTest : public BossApproachTest,
                                    public ::testing::WithParamInterface<DestinationCase> {};

// The hero stands at the centre.
TEST_P(BossApproachDestinationTest, BuildsTheDestinationAroundTheHero) {
    const DestinationCase& c = GetParam();
    EnemyBossSkillControl* boss = Boss(c.boss, c.facing);
    const BossApproachSettings settings{.mode = c.mode, .distance = c.distance};
    const engine::Vector3 destination = BossApproachMover::BuildDestination(*boss, settings, {0, 0, 0});
    EXPECT_NEAR(glm::length(destination - c.destination), 0, 1e-4f) << destination.x << " " << destination.z;
}

// In the first case the line from the boss at z = -5 through the hero is followed 3 further, to z
// = 3. In the second the point lies 2 from the hero towards the boss. Facing plays no part in
// either. In the third the boss stands on the hero, so there is no direction between them and its
// forward is used: 2 along -z.
INSTANTIATE_TEST_SUITE_P(Modes, BossApproachDestinationTest,
                         ::testing::Values(DestinationCase{"DiagonalBeyondTheHero",
                                                           BossApproachMode::DiagonalPastPlayer,
                                                           {0, 0, -5},
                                                           {1, 0, 0},
                                                           3,
                                                           {0, 0, 3}},
                                           DestinationCase{"ArcOnTheBossSide",
                                                           BossApproachMode::ArcOnBossSide,
                                                           {4, 0, 0},
                                                           {0, 0, 1},
                                                           2,
                                                           {2, 0, 0}},
                                           DestinationCase{"ArcOnTheHeroTakesTheForward",
                                                           BossApproachMode::ArcOnBossSide,
                                                           {0, 0, 0},
                                                           {0, 0, -1},
                                                           2,
                                                           {0, 0, -2}}),
                         [](const auto& param) { return std::string(param.param.name); });

// A negative random extra can never bring the destination onto the hero.
TEST_F(BossApproachTest, TheFinalDistanceIsAtLeastATenth) {
    // A fixed seed makes the 20 draws the same on each run.
    engine::Random::Seed(7);
    EnemyBossSkillControl* boss = Boss({0, 0, -5}, {0, 0, 1});
    const BossApproachSettings settings{.mode = BossApproachMode::RandomAroundPlayer,
                                        .randomExtraDistance = {-1, 1}};
    for (int draw = 0; draw < 20; ++draw) {
        const engine::Vector3 destination = BossApproachMover::BuildDestination(*boss, settings, {1, 0, 1});
        // The slack of 1e-5 allows for float rounding at the limit.
        EXPECT_GE(BossCombatUtility::HorizontalDistance(destination, {1, 0, 1}), 0.1f - 1e-5f);
    }
}

// At speed 0 the boss never moves nor arrives; at speed 2 it walks through the host, so an arrow's query
// at its arrival point, asked before the walk and again after it within the same frame, finds it there
// (with the registry, through its store's moved set; without, through the grid's own staleness), and it
// arrives facing the hero.
TEST_F(BossApproachTest, TicksTowardsTheDestinationThroughTheHost) {
    CustomCollisionManager* collisions = CustomCollisionManager::Instance();
    engine::GameObject* probe = engine::GameObject::Create("arrow");
    auto* arrow = probe->AddComponent<CustomCylinderCollider>();
    arrow->SetCollisionFiltering(CustomCollisionLayer::PlayerProjectile, CustomCollisionLayer::Enemy);
    const engine::Vector3 arrival(0, 0, 1);
    probe->transform()->SetPosition(arrival);
    // Start and end of the query are the same point, so it covers that spot alone. The result has
    // to be read before the list is moved back to the manager.
    const auto foundAtArrival = [&](const EnemyBossSkillControl& boss) {
        CustomCollisionManager::ColliderList found = collisions->CollectCandidates(arrow, arrival, arrival);
        const bool has = std::find(found.begin(), found.end(), boss.customCollider.Get()) != found.end();
        collisions->ReleaseCandidates(std::move(found));
        return has;
    };
    for (const auto& [speed, registered] : {std::pair{0.0f, false}, {2.0f, false}, {2.0f, true}}) {
        SCOPED_TRACE(registered ? "registered" : "alone");
        // The registry is added before the boss is spawned and stays for the rest of the test, so
        // the registered round has to come last.
        if (registered && rig.registry == nullptr) rig.AddRegistry();
        EnemyBossSkillControl* boss = Boss({0, 0, -5}, {0, 0, 1}, speed);
        ASSERT_EQ(rig.registry != nullptr && rig.registry->IsEnemyRegistered(boss), registered);
        BossApproachMover mover;
        const BossApproachSettings settings{
            .mode = BossApproachMode::DiagonalPastPlayer, .distance = 1, .facePlayerOnArrival = true};
        // With the hero at the centre and a distance of 1, the destination is z = 1, the same
        // point as `arrival`.
        mover.Begin(*boss, settings, {0, 0, 0});
        ASSERT_TRUE(mover.IsActive());
        ASSERT_FALSE(foundAtArrival(*boss));
        bool arrived = false;
        // The way is 6 long and a frame covers 2 * 0.05 = 0.1, so about 60 frames are needed; 80
        // leaves room and also ends the round at speed 0.
        for (int frame = 0; frame < 80 && !arrived; ++frame) arrived = mover.Tick(*boss, settings, 0.05f);
        EXPECT_EQ(arrived, speed > 0);
        if (speed == 0) {
            EXPECT_EQ(boss->transform()->position(), engine::Vector3(0, 0, -5));
            boss->gameObject()->SetActive(false);
            continue;
        }
        EXPECT_TRUE(foundAtArrival(*boss));
        // Allows slightly more than one step of 0.1 between the stopping place and the
        // destination.
        EXPECT_NEAR(glm::length(boss->transform()->position() - engine::Vector3(0, 0, 1)), 0, 0.11f);
        EXPECT_FALSE(mover.IsActive());
        // Once arrived, a further Tick() keeps reporting arrival.
        EXPECT_TRUE(mover.Tick(*boss, settings, 0.05f));
        boss->gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace game
