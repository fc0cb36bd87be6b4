/*
 * Drives summons and stage replacements through the gameplay manager and compares the returned
 * flag, the enemy handed back and the registry's counts. The fixture enters a one-wave stage
 * first, so its tests start in combat, while the refusal cases build the same stage themselves,
 * apply one arranged step and expect nothing left alive. The full-registry test depends on its
 * order of summon, release, uncount and summon again, because reuse needs an idle instance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "wave_test_scene.h"

namespace game {
namespace {

using testing::Entry;
using testing::kUnfitId;
using testing::kWalkerId;
using testing::Stage;
using testing::Wave;
using testing::WaveScene;

constexpr engine::Vector3 kSummonAt{3.0f, 0.0f, 4.0f};

class EnemySummonTest : public ::testing::Test {
protected:
    EnemySummonTest() { scene.EnterRun(Stage({Wave({Entry(1)}, 5)})); }

    bool Summon(int enemyId, BaseEnemyControl*& spawned) {
        return scene.gameplay->TrySpawnSummonedEnemy(enemyId, kSummonAt, engine::IdentityRotation(), spawned);
    }

    WaveScene scene;
};

TEST_F(EnemySummonTest, SummonInCombatIsCountedAliveAndPlanned) {
    // Read before the summon because the check is relative: whatever the stage plans, one summon
    // must add exactly one.
    const int planned = scene.registry->TotalStageEnemies;
    BaseEnemyControl* spawned = nullptr;
    ASSERT_TRUE(Summon(kWalkerId, spawned));
    ASSERT_NE(spawned, nullptr);
    EXPECT_TRUE(spawned->IsActiveState());
    EXPECT_TRUE(scene.registry->IsEnemyRegistered(spawned));
    EXPECT_EQ(spawned->transform()->position(), kSummonAt);
    EXPECT_EQ(spawned->StartMovingPosition, kSummonAt);
    EXPECT_EQ(scene.registry->EnemyRemain, 1);
    EXPECT_EQ(scene.registry->TotalStageEnemies, planned + 1);
}

// One reason for a refusal. The arrange step runs after the run is entered; for a bad id it does
// nothing, since the id alone must cause the refusal. The name ends up in the gtest name, so it
// must be unique and hold only letters, digits or underscores.
struct RefusalCase {
    const char* name;
    std::function<void(WaveScene&)> arrange;
    int enemyId;
};

class SummonRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SummonRefusalTest, SummonIsRefusedOutsideCombat) {
    WaveScene scene;
    scene.EnterRun(Stage({Wave({Entry(1)}, 5)}));
    GetParam().arrange(scene);
    BaseEnemyControl* spawned = nullptr;
    EXPECT_FALSE(scene.gameplay->TrySpawnSummonedEnemy(GetParam().enemyId, kSummonAt,
                                                       engine::IdentityRotation(), spawned));
    EXPECT_EQ(spawned, nullptr);
    EXPECT_EQ(scene.registry->EnemyRemain, 0);
    // Finds an enemy that was made and then left behind, which a null pointer and a zero count
    // would not show.
    EXPECT_TRUE(WaveScene::LiveEnemies().empty());
}

// The walker id is accepted in plain combat, so in the cases that use it the refusal must come
// from the arranged state.
INSTANTIATE_TEST_SUITE_P(
    Cases, SummonRefusalTest,
    ::testing::Values(
        RefusalCase{"SpeedZero", [](WaveScene& scene) { scene.gameplay->SetTimeMulti(0.0f); }, kWalkerId},
        RefusalCase{"DeathSequence",
                    [](WaveScene& scene) { scene.gameplay->BeginPlayerDeathSequence(60.0f); }, kWalkerId},
        RefusalCase{"IdZero", [](WaveScene&) {}, 0},
        RefusalCase{"Paused", [](WaveScene& scene) { scene.gameplay->PauseGameplay(); }, kWalkerId},
        RefusalCase{"Unregistrable", [](WaveScene&) {}, kUnfitId}),
    [](const auto& param) { return std::string(param.param.name); });

// With the registry full a summon may only reuse an idle pooled instance (already registered); it never
// makes a new one.
TEST_F(EnemySummonTest, FullRegistryReusesOnlyAnIdlePooledInstance) {
    WaveScene::OccupyRegistry(EnemiesController::MAX_ENEMY_LIMIT - 1);
    BaseEnemyControl* first = nullptr;
    ASSERT_TRUE(Summon(kWalkerId, first));
    ASSERT_EQ(scene.registry->RegisteredCount(), EnemiesController::MAX_ENEMY_LIMIT);
    scene.pool->Release(first->gameObject());
    // Takes the released enemy off the live count: 1 after the first summon, 0 here, 1 again after
    // the reuse.
    scene.registry->OnEnemyRemovedWithoutDeath();
    engine::GameObject* walker = scene.Template("Walker");
    ASSERT_EQ(scene.pool->GetInactiveCount(walker), 1);

    BaseEnemyControl* reused = nullptr;
    ASSERT_TRUE(Summon(kWalkerId, reused));
    EXPECT_EQ(reused, first);
    EXPECT_TRUE(reused->IsActiveState());
    EXPECT_EQ(scene.registry->EnemyRemain, 1);

    BaseEnemyControl* refused = nullptr;
    EXPECT_FALSE(Summon(kWalkerId, refused));
    EXPECT_EQ(refused, nullptr);
    // The pool counts instances in use too, so 1 means the reused walker is still its only one.
    EXPECT_EQ(scene.pool->GetPool(walker)->Count(), 1) << "a new instance was made for a full registry";
    EXPECT_EQ(scene.registry->EnemyRemain, 1);
}

// A replacement stands in for an enemy already counted: it is placed and scaled, the count stays.
TEST_F(EnemySummonTest, ReplacementLeavesTheLiveCountAlone) {
    const int alive = scene.registry->EnemyRemain;
    BaseEnemyControl* replacement = nullptr;
    ASSERT_TRUE(scene.gameplay->TrySpawnStageEnemyReplacement(kWalkerId, kSummonAt,
                                                              engine::IdentityRotation(), replacement));
    ASSERT_NE(replacement, nullptr);
    EXPECT_TRUE(replacement->IsActiveState());
    EXPECT_EQ(replacement->StartMovingPosition, kSummonAt);
    EXPECT_EQ(scene.registry->EnemyRemain, alive);
    EXPECT_FALSE(scene.gameplay->TrySpawnStageEnemyReplacement(kUnfitId, kSummonAt,
                                                               engine::IdentityRotation(), replacement));
    // The variable still held the first replacement, so null shows that a failed call clears it.
    EXPECT_EQ(replacement, nullptr);
}

}  // namespace
}  // namespace game
