/*
 * Tests the registry that moves enemies with a job: ScheduleJobs starts the work on one frame's
 * positions, and CompleteJobsAndSync writes the results back in the next. Many cases change
 * something between those two calls, by removing, spawning, reusing, placing or pushing an enemy,
 * and check that it still moves on from where it really stands. The rest cover the registration
 * limit, the knockback queue, the arrival at the hero, range queries, and the kill counts with
 * their event. Tests call Frame to run the registry by hand, and call CompleteJobsAndSync
 * themselves when they want to look at a single write-back.
 */
#include "enemies/enemies_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "enemies/base_enemy_control.h"
#include "enemies/states/base_enemy_attack_state.h"
#include "enemies/states/enemy_approach_states.h"
#include "engine/scene/destroy.h"
#include "engine/test_host.h"
#include "progression/progression_bar_service.h"
#include "registry_test_enemies.h"
#include "run/collision/custom_collision_manager.h"
#include "run/collision/custom_cylinder_collider.h"

namespace game {
namespace {

using testing::SpawnTestEnemy;
using testing::TestEnemyKind;

// The step of both the host and the registry. An enemy of speed 1 walks 0.1 in it, which the
// distance limits in the tests build on.
constexpr float kStep = 0.1f;

class EnemiesControllerTest : public ::testing::Test {
protected:
    EnemiesControllerTest() {
        registry = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
        registry->SetJobWorkerCount(2);
    }

    // One combat frame of the registry without a run manager: sync, update, schedule.
    void Frame() {
        registry->CompleteJobsAndSync(kStep);
        registry->OnUpdate(kStep);
        registry->ScheduleJobs(kStep);
    }

    static engine::Vector3 At(const BaseEnemyControl* enemy) { return enemy->transform()->position(); }

    // Declared first, so the engine exists before the hero and the registry are created and is
    // destroyed after the hero.
    engine::TestHost host{{.frameSeconds = kStep}};
    testing::TestHero hero;
    EnemiesController* registry = nullptr;
};

// Removing index 3 shifts enemies 4 to 9 down by one while the pending job was set up with the old
// order. Results applied by old index would put enemy 5 where enemy 4 stands, a jump of about 2,
// since the enemies are 2 apart.
TEST_F(EnemiesControllerTest, UnregisteringIndexThreeOfTenBetweenScheduleAndSyncMovesNoEnemyOntoAnother) {
    std::vector<BaseEnemyControl*> enemies;
    for (int i = 0; i < 10; ++i)
        enemies.push_back(
            SpawnTestEnemy({10.0f + 2.0f * static_cast<float>(i), 0.0f, 0.0f}, {.speed = 1.0f}));
    // The first frame schedules a job; the second applies it and schedules another, so the enemies
    // are already walking and a job is pending.
    Frame();
    Frame();
    ASSERT_TRUE(registry->HasPendingJob());
    std::vector<engine::Vector3> before;
    for (const BaseEnemyControl* enemy : enemies) before.push_back(At(enemy));

    engine::DestroyImmediate(enemies[3]->gameObject());
    EXPECT_EQ(registry->RegisteredCount(), 9);
    // The order of the remaining enemies is kept: each one behind the gap moves down by one place,
    // and the last is not swapped into it.
    for (int i = 4; i < 10; ++i) EXPECT_EQ(registry->IndexOf(enemies[static_cast<size_t>(i)]), i - 1);
    registry->CompleteJobsAndSync(kStep);

    for (int i = 0; i < 10; ++i) {
        // This enemy has been destroyed, so its pointer must not be followed.
        if (i == 3) continue;
        const BaseEnemyControl* enemy = enemies[static_cast<size_t>(i)];
        // One step at speed 1 covers 0.1. The factor 1.001 leaves room for rounding.
        EXPECT_LE(glm::distance(At(enemy), before[static_cast<size_t>(i)]), kStep * 1.001f) << "enemy " << i;
    }
    // The next frames walk everyone on from where they stand.
    Frame();
    Frame();
    for (int i = 0; i < 10; ++i) {
        if (i == 3) continue;
        const float walked =
            glm::distance(At(enemies[static_cast<size_t>(i)]), before[static_cast<size_t>(i)]);
        // Three write-backs lie between the recorded place and this one: the sync above and one in
        // each of the two frames. That allows up to 0.3, while the lower limit of 0.05 catches an
        // enemy that was left standing.
        EXPECT_GT(walked, 0.5f * kStep) << "enemy " << i;
        EXPECT_LE(walked, 3.0f * kStep * 1.001f) << "enemy " << i;
    }
}

// The removal moves the second and third enemy down one index after the last sync. A push that
// took its start from data still in the old order would begin at a neighbour's place, 10 away.
TEST_F(EnemiesControllerTest, AKnockbackAfterAnUnregistrationBetweenFramesStartsWhereTheEnemyStands) {
    std::vector<BaseEnemyControl*> enemies;
    for (int i = 0; i < 3; ++i)
        enemies.push_back(SpawnTestEnemy({10.0f * static_cast<float>(i + 1), 0.0f, 5.0f}, {.speed = 1.0f}));
    Frame();
    Frame();
    // The job's results are applied; no job is pending when the first enemy leaves.
    registry->CompleteJobsAndSync(kStep);
    ASSERT_FALSE(registry->HasPendingJob());
    engine::DestroyImmediate(enemies[0]->gameObject());
    const engine::Vector3 second = At(enemies[1]);
    const engine::Vector3 third = At(enemies[2]);

    // The push lasts 0.01 s, less than the step of 0.1, so a single update applies the whole
    // displacement and the result can be compared exactly.
    ASSERT_TRUE(registry->QueueKnockback(enemies[1], {0.0f, 0.0f, 1.0f}, 0.01f));
    ASSERT_TRUE(registry->QueueKnockback(enemies[2], {0.0f, 0.0f, -1.0f}, 0.01f));
    registry->UpdateQueuedKnockbacks(kStep);

    EXPECT_EQ(At(enemies[1]), second + engine::Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(At(enemies[2]), third + engine::Vector3(0.0f, 0.0f, -1.0f));
}

// In the first case the pending job was scheduled before the enemy existed; in the second it was
// scheduled while the enemy was disabled. Either way the job has no usable position for it, and
// the push must start from the transform.
TEST_F(EnemiesControllerTest, AKnockbackStartsWhereAnEnemyTheJobDidNotSeeActiveStands) {
    struct Case {
        const char* what;
        // Leaves the pushed enemy registered, active and standing at `from`, with a job pending.
        std::function<BaseEnemyControl*(engine::Vector3 from)> setUp;
    };
    const std::vector<Case> cases = {
        {"spawned after the schedule",
         [this](engine::Vector3 from) {
             (void)SpawnTestEnemy({10.0f, 0.0f, 0.0f}, {});
             Frame();
             Frame();
             return SpawnTestEnemy(from, {});
         }},
        {"reused while the job saw it disabled",
         [this](engine::Vector3 from) {
             (void)SpawnTestEnemy({10.0f, 0.0f, 0.0f}, {});
             BaseEnemyControl* reused = SpawnTestEnemy({-5.0f, 0.0f, 0.0f}, {});
             // These frames let the registry take in the enemy at its old place near x -5. A push
             // that started from there would miss the expected x of 4.
             for (int frame = 0; frame < 3; ++frame) Frame();
             reused->gameObject()->SetActive(false);
             // Schedules the job while the enemy is disabled. Moving and enabling it must come
             // after this, or the job would see it active.
             Frame();
             reused->transform()->SetPosition(from);
             reused->gameObject()->SetActive(true);
             return reused;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        registry->ClearAllActiveEnemiesSilent();
        const engine::Vector3 from(3.0f, 0.0f, -3.0f);
        BaseEnemyControl* pushed = c.setUp(from);
        ASSERT_TRUE(registry->IsEnemyRegistered(pushed));
        ASSERT_TRUE(registry->HasPendingJob());
        ASSERT_TRUE(registry->QueueKnockback(pushed, {1.0f, 0.0f, 0.0f}, 0.01f));
        // The sync also works off queued knockbacks: 3 + 1 gives x 4, with the push of 0.01 s used
        // up in one step.
        registry->CompleteJobsAndSync(kStep);
        EXPECT_EQ(At(pushed), engine::Vector3(4.0f, 0.0f, -3.0f));
    }
}

// The job saw the enemy standing at its attack; a placement after the schedule moves it, and the sync's
// knockback pushes it on from its new place, not from where the job saw it.
TEST_F(EnemiesControllerTest, AKnockbackAtTheSyncStartsWhereAStandingEnemyWasPlacedAfterTheSchedule) {
    // At 0.5 with a range of 1 it is already close enough, so it attacks instead of walking.
    BaseEnemyControl* enemy = SpawnTestEnemy({0.5f, 0.0f, 0.0f}, {.attackRange = 1.0f});
    for (int frame = 0; frame < 3; ++frame) Frame();
    ASSERT_FALSE(enemy->IsInState(enemy->MovingState())) << "it attacks where it stands";
    ASSERT_TRUE(registry->HasPendingJob());

    // The push of 1 must lead from 6 to 7. Starting from the 0.5 that the job saw would end at
    // 1.5.
    EnemiesController::PlaceEnemy(*enemy, {6.0f, 0.0f, 0.0f});
    ASSERT_TRUE(registry->QueueKnockback(enemy, {1.0f, 0.0f, 0.0f}, 0.01f));
    registry->CompleteJobsAndSync(kStep);

    EXPECT_EQ(At(enemy), engine::Vector3(7.0f, 0.0f, 0.0f));
}

// Every writer of an enemy's position goes through the registry's store: an arrow's query right after the
// write, in the same frame and with the grid built before it, finds the enemy where it now stands.
TEST_F(EnemiesControllerTest, AnEnemyMovedByAnyWriterIsFoundWhereItStandsByTheNextQuery) {
    struct Case {
        const char* what;
        // Gets the enemy ready for the write, with the grid already built before the write.
        std::function<void(BaseEnemyControl& enemy, const std::function<void()>& buildGrid)> move;
    };
    const std::vector<Case> cases = {
        {"the movement job's results",
         [this](BaseEnemyControl&, const std::function<void()>& buildGrid) {
             // Two frames leave a job pending whose result has not been written yet, so the grid
             // is built with the enemy at its old place and the sync then moves it.
             Frame();
             Frame();
             buildGrid();
             registry->CompleteJobsAndSync(kStep);
         }},
        {"a queued knockback",
         [this](BaseEnemyControl& enemy, const std::function<void()>& buildGrid) {
             // Queueing moves nothing by itself, so it may come before the grid is built; the
             // write happens in UpdateQueuedKnockbacks.
             ASSERT_TRUE(registry->QueueKnockback(&enemy, {0.0f, 0.0f, 20.0f}, 0.01f));
             buildGrid();
             registry->UpdateQueuedKnockbacks(kStep);
         }},
        {"a placement (a spawn, a boss's own move, a knockback outside the queue)",
         [](BaseEnemyControl& enemy, const std::function<void()>& buildGrid) {
             buildGrid();
             EnemiesController::PlaceEnemy(enemy, {-20.0f, 0.0f, 40.0f});
         }},
    };
    engine::GameObject* probe = engine::GameObject::Create("arrow");
    auto* arrow = probe->AddComponent<CustomCylinderCollider>();
    arrow->SetCollisionFiltering(CustomCollisionLayer::PlayerProjectile, CustomCollisionLayer::Enemy);
    CustomCollisionManager* collisions = CustomCollisionManager::Instance();
    // Queries a path of zero length, so the candidates come from around a single point. The answer
    // is worked out before the list is moved back to the manager, because the list must not be
    // read after that.
    const auto finds = [&](const BaseEnemyControl& enemy, engine::Vector3 at) {
        CustomCollisionManager::ColliderList found = collisions->CollectCandidates(arrow, at, at);
        const bool has = std::find(found.begin(), found.end(), enemy.customCollider.Get()) != found.end();
        collisions->ReleaseCandidates(std::move(found));
        return has;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        registry->ClearAllActiveEnemiesSilent();
        // At speed 100 one step covers 10, so the job's single write-back is long enough for the
        // distance check below. Starting 60 out leaves room for the steps of this test before the
        // enemy arrives.
        BaseEnemyControl* enemy = SpawnTestEnemy({0.0f, 0.0f, 60.0f}, {.speed = 100.0f});
        ASSERT_TRUE(registry->IsEnemyRegistered(enemy));
        engine::Vector3 before = At(enemy);
        // Each case calls this right before its write. It notes the old place, and its query makes
        // sure that the grid holds the enemy there.
        c.move(*enemy, [&] {
            before = At(enemy);
            ASSERT_TRUE(finds(*enemy, before));
        });
        // With a shorter move the queries at the old and the new place could share grid cells, and
        // not finding the enemy at the old one would prove nothing.
        ASSERT_GT(glm::distance(At(enemy), before), 2.0f * CustomCollisionManager::CellSize);
        EXPECT_TRUE(finds(*enemy, At(enemy)));
        EXPECT_FALSE(finds(*enemy, before));
    }
}

TEST_F(EnemiesControllerTest, TheThousandAndFirstInstanceIsRefused) {
    std::vector<BaseEnemyControl*> enemies;
    for (int i = 0; i < EnemiesController::MAX_ENEMY_LIMIT; ++i)
        enemies.push_back(SpawnTestEnemy({20.0f, 0.0f, static_cast<float>(i)}, {}));
    EXPECT_EQ(registry->RegisteredCount(), 1000);
    EXPECT_FALSE(registry->HasRegistrationCapacity());

    BaseEnemyControl* extra = SpawnTestEnemy({-20.0f, 0.0f, 0.0f}, {});
    EXPECT_FALSE(registry->IsEnemyRegistered(extra));
    EXPECT_FALSE(registry->CanRegisterEnemy(extra));
    // A full registry still says yes to an enemy it already holds. Registering that enemy again
    // changes neither its index nor the count.
    EXPECT_TRUE(registry->CanRegisterEnemy(enemies[5]));
    registry->RegisterEnemy(enemies[5]);
    EXPECT_EQ(registry->IndexOf(enemies[5]), 5);
    EXPECT_EQ(registry->RegisteredCount(), 1000);
    // Never moved or updated by the registry.
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(At(extra), engine::Vector3(-20.0f, 0.0f, 0.0f));

    // Removing index 0 shifts the other 999 enemies to 0 through 998, so the newcomer is appended
    // at 999.
    registry->UnregisterEnemy(enemies[0]);
    registry->RegisterEnemy(extra);
    EXPECT_EQ(registry->IndexOf(extra), 999);
}

TEST_F(EnemiesControllerTest, TwoKnockbacksInAFrameAddUpTakeTheLongerTimeAndSpreadEvenly) {
    BaseEnemyControl* enemy = SpawnTestEnemy({10.0f, 0.0f, 0.0f}, {});
    const engine::Vector3 walkStart = enemy->StartMovingPosition;
    // Times exact in binary, so that the queue runs out on the third step.
    ASSERT_TRUE(registry->QueueKnockback(enemy, {2.0f, 0.0f, 0.0f}, 0.125f));
    ASSERT_TRUE(registry->QueueKnockback(enemy, {1.0f, 0.0f, 0.0f}, 0.375f));
    ASSERT_EQ(registry->PendingKnockbacks().size(), 1u);
    EXPECT_EQ(registry->PendingKnockbacks()[0].RemainingDisplacement, engine::Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(registry->PendingKnockbacks()[0].TimeRemaining, 0.375f);

    // Each update takes the share of the remaining push that the step has of the remaining time: 3
    // × 0.125 / 0.375 = 1, then 2 × 0.125 / 0.25 = 1, then the last 1. The times were merged to
    // the longer one, not added up.
    for (const float expectedX : {11.0f, 12.0f, 13.0f}) {
        registry->UpdateQueuedKnockbacks(0.125f);
        EXPECT_NEAR(At(enemy).x, expectedX, 1e-5f);
    }
    EXPECT_TRUE(registry->PendingKnockbacks().empty());
    EXPECT_NEAR(enemy->StartMovingPosition.x - walkStart.x, 3.0f, 1e-5f) << "the hop arc moves along";
}

TEST_F(EnemiesControllerTest, KnockbacksAreRefusedForWhatTheRulesExclude) {
    BaseEnemyControl* plain = SpawnTestEnemy({5.0f, 0.0f, 0.0f}, {});
    // Spawned with the same settings as the plain enemy; the name is what marks it as a boss.
    BaseEnemyControl* boss = SpawnTestEnemy({6.0f, 0.0f, 0.0f}, {}, "Boss_Golem");
    engine::GameObject* loose = engine::GameObject::Create("no collider");
    // Put together by hand and initialised, but it does not get into the registry, unlike the
    // enemies from SpawnTestEnemy.
    auto* unregistered = loose->AddComponent<BasicEnemy>();
    unregistered->Init(nullptr, 1.0f);
    struct Case {
        const char* what;
        BaseEnemyControl* enemy;
        engine::Vector3 displacement;
    };
    for (const Case& c :
         {Case{"no enemy", nullptr, {1, 0, 0}}, Case{"no displacement", plain, {0, 0, 0}},
          Case{"a boss by name", boss, {1, 0, 0}}, Case{"never registered", unregistered, {1, 0, 0}}}) {
        EXPECT_FALSE(registry->QueueKnockback(c.enemy, c.displacement)) << c.what;
    }
    EXPECT_TRUE(registry->PendingKnockbacks().empty());
}

TEST_F(EnemiesControllerTest, AnArrivalAttacksUnlessTheHeroIsUntargetable) {
    for (const bool untargetable : {false, true}) {
        SCOPED_TRACE(untargetable ? "untargetable" : "targetable");
        registry->ClearAllActiveEnemiesSilent();
        hero.untargetable = untargetable;
        // It starts 0.05 outside its range of 1, so one step of 0.1 takes it to 0.95 and the first
        // write-back is also its arrival.
        BaseEnemyControl* enemy = SpawnTestEnemy({1.05f, 0.0f, 0.0f}, {.speed = 1.0f, .attackRange = 1.0f});
        // This frame schedules the walk but has no result to apply yet, so the enemy is still
        // moving. The choice between attack and idle falls in the sync that follows.
        Frame();
        ASSERT_TRUE(enemy->IsInState(enemy->MovingState()));
        registry->CompleteJobsAndSync(kStep);
        EXPECT_NEAR(At(enemy).x, 0.95f, 1e-6f);
        if (untargetable) {
            EXPECT_TRUE(enemy->IsInState(enemy->IdleState()));
        } else {
            EXPECT_TRUE(enemy->IsInState(enemy->AttackState()));
        }
    }
}

TEST_F(EnemiesControllerTest, QueriesSkipDisabledEnemiesAndCountsNeverGoNegative) {
    BaseEnemyControl* near = SpawnTestEnemy({0.0f, 0.0f, 4.0f}, {.speed = 0.0f, .attackRange = 0.5f});
    // A 3-4-5 triangle puts this enemy exactly 5 from the origin. It must be found, so the range
    // includes its limit and height counts towards the distance; the squares expected below are 16
    // and 25.
    BaseEnemyControl* edge = SpawnTestEnemy({0.0f, 3.0f, 4.0f}, {.speed = 0.0f, .attackRange = 0.5f});
    (void)SpawnTestEnemy({0.0f, 0.0f, 9.0f}, {.speed = 0.0f, .attackRange = 0.5f});
    // At distance 1 it would be the nearest of the four, so any query that failed to skip disabled
    // enemies would return it.
    BaseEnemyControl* pooled = SpawnTestEnemy({0.0f, 0.0f, 1.0f}, {.speed = 0.0f, .attackRange = 0.5f});
    pooled->gameObject()->SetActive(false);

    EXPECT_EQ(registry->GetEnemiesInRange(engine::Vector3(0.0f), 5.0f), (std::vector{near, edge}));
    // With the squared distances beside them; both lists are emptied first.
    std::vector<BaseEnemyControl*> found{pooled};
    std::vector<float> distancesSq{1.0f, 2.0f, 3.0f};
    registry->GetEnemiesInRange(engine::Vector3(0.0f), 5.0f, found, distancesSq);
    EXPECT_EQ(found, (std::vector{near, edge}));
    EXPECT_EQ(distancesSq, (std::vector{16.0f, 25.0f}));
    // ClosestEnemy is not worked out on request: it is null until frames have run, and null again
    // after ResetStats although the enemy still stands there.
    EXPECT_EQ(registry->ClosestEnemy(), nullptr);
    Frame();
    Frame();
    EXPECT_EQ(registry->ClosestEnemy(), near);

    registry->OnEnemyKilled();
    // The remaining count stops at 0 instead of turning negative, while the kill is still added to
    // the total.
    EXPECT_EQ(registry->EnemyRemain, 0);
    EXPECT_EQ(registry->TotalKill, 1);
    registry->AddTotalStageEnemies(0);
    registry->AddTotalStageEnemies(3);
    EXPECT_EQ(registry->TotalStageEnemies, 3);
    registry->ResetStats();
    EXPECT_EQ(registry->ClosestEnemy(), nullptr);
    EXPECT_EQ(registry->TotalKill, 0);
}

TEST_F(EnemiesControllerTest, TheNearestIsFoundAmongStandersAndWalkersAndOnlyWalkersAreWrittenBack) {
    struct Case {
        float walkerDistance;
        bool walkerNearest;
    };
    // The stander is 3 away, so a walker at 6 loses to it and one at 2.5 wins. The search has to
    // compare both groups and not just the enemies that move.
    for (const Case c : {Case{6.0f, false}, Case{2.5f, true}}) {
        SCOPED_TRACE(::testing::Message() << "walker at " << c.walkerDistance);
        registry->ClearAllActiveEnemiesSilent();
        (void)SpawnTestEnemy({0.0f, 0.0f, -9.0f}, {.speed = 1.0f, .attackRange = 1.0f});
        // Its range of 5 covers the distance of 3, so it attacks from where it stands, while the
        // walker's range of 1 keeps that one moving.
        BaseEnemyControl* stander = SpawnTestEnemy({3.0f, 0.0f, 0.0f}, {.speed = 1.0f, .attackRange = 5.0f});
        BaseEnemyControl* walker =
            SpawnTestEnemy({0.0f, 0.0f, c.walkerDistance}, {.speed = 1.0f, .attackRange = 1.0f});
        Frame();
        Frame();
        ASSERT_FALSE(stander->IsInState(stander->MovingState()));
        ASSERT_TRUE(walker->IsInState(walker->MovingState()));
        EXPECT_EQ(registry->ClosestEnemy(), c.walkerNearest ? walker : stander);

        // Moved by something else while the job runs: the write-back leaves a stander where it was put.
        stander->transform()->SetPosition({3.5f, 0.0f, 0.0f});
        const engine::Vector3 walkerBefore = At(walker);
        registry->CompleteJobsAndSync(kStep);
        EXPECT_EQ(At(stander), engine::Vector3(3.5f, 0.0f, 0.0f));
        EXPECT_NEAR(glm::distance(At(walker), walkerBefore), kStep, 1e-5f);
    }
}

TEST_F(EnemiesControllerTest, KillsAndPlannedTotalsRaiseTheProgressEventAndKillsScoreTheRun) {
    int raised = 0;
    // The handler is kept in a variable because the same object is needed to unsubscribe. It
    // captures a local by reference, so it has to be removed before the test returns.
    const auto counter = GameEventManager::Event::Handler::Closure([&] { ++raised; });
    GameEventManager::OnEnemyKillProgressChanged += counter;
    struct Case {
        const char* what;
        std::function<void()> change;
        bool raises;
    };
    // The cases run in this order on one registry without a reset in between, so each is judged by
    // how far it raises the counter.
    const std::vector<Case> cases = {
        {"a kill", [this] { registry->OnEnemyKilled(); }, true},
        {"a removal without death", [this] { registry->OnEnemyRemovedWithoutDeath(); }, false},
        {"a planned total set", [this] { registry->SetTotalStageEnemies(40); }, true},
        {"a summon added to it", [this] { registry->AddTotalStageEnemies(2); }, true},
        {"nothing added to it", [this] { registry->AddTotalStageEnemies(0); }, false},
        {"a silent clear", [this] { registry->ClearAllActiveEnemiesSilent(); }, true},
    };
    for (const Case& c : cases) {
        const int before = raised;
        c.change();
        EXPECT_EQ(raised - before, c.raises ? 1 : 0) << c.what;
    }
    // A new run starts the score afresh, so the kill from the table above does not count and the
    // two kills here give 2.
    ProgressionBarService::BeginRun();
    registry->OnEnemyKilled();
    registry->OnEnemyKilled();
    EXPECT_EQ(ProgressionBarService::CurrentScore(), 2);
    GameEventManager::OnEnemyKillProgressChanged -= counter;
}

}  // namespace
}  // namespace game
