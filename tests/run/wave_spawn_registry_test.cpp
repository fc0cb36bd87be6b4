#include <gtest/gtest.h>

#include <string>

#include "engine/platform/log.h"
#include "wave_test_scene.h"

namespace game {
namespace {

using testing::Entry;
using testing::kUnfitId;
using testing::kWalkerId;
using testing::Stage;
using testing::Wave;
using testing::WaveScene;

struct RefusedCase {
    const char* name;
    int occupants;  // enemies registered before the wave
    int enemyId;
};

class RefusedWaveEnemyTest : public ::testing::TestWithParam<RefusedCase> {};

// An enemy the registry does not take (the registry is full, or the enemy could not be set up) would be
// counted alive but never move nor die, and the run would never end: it goes back to its pool uncounted,
// logged, and its wave completes.
TEST_P(RefusedWaveEnemyTest, RefusedEnemyIsReleasedUncountedAndItsWaveCompletes) {
    const RefusedCase param = GetParam();
    WaveScene scene;
    WaveScene::OccupyRegistry(param.occupants);
    const engine::LogCapture log;
    scene.EnterRun(Stage({Wave({Entry(1, 0, 0, param.enemyId)})}));
    scene.gameplay->ActivateNextWave();

    EXPECT_EQ(scene.registry->EnemyRemain, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "refused enemy " + std::to_string(param.enemyId)));
    const std::string templateName = param.enemyId == kWalkerId ? "Walker" : "Unfit";
    EXPECT_EQ(scene.pool->GetInactiveCount(scene.Template(templateName)), 1) << "not back in its pool";
    scene.host.Step(1);
    EXPECT_TRUE(scene.gameplay->Waves()[0]->IsCompleted);
    EXPECT_EQ(scene.gameplay->CurrentState(), GameplayState::EndGame);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedWaveEnemyTest,
                         ::testing::Values(RefusedCase{"FullRegistry", EnemiesController::MAX_ENEMY_LIMIT,
                                                       kWalkerId},
                                           RefusedCase{"Uninitialised", 0, kUnfitId}),
                         [](const auto& param) { return std::string(param.param.name); });

// The last free place of the registry still takes a wave enemy, counted.
TEST(WaveSpawnRegistry, LastFreePlaceTakesTheWaveEnemy) {
    WaveScene scene;
    WaveScene::OccupyRegistry(EnemiesController::MAX_ENEMY_LIMIT - 1);
    scene.EnterRun(Stage({Wave({Entry(1)})}));
    scene.gameplay->ActivateNextWave();
    EXPECT_EQ(scene.registry->EnemyRemain, 1);
    EXPECT_EQ(scene.registry->RegisteredCount(), EnemiesController::MAX_ENEMY_LIMIT);
    scene.host.Step(1);
    EXPECT_EQ(scene.gameplay->CurrentState(), GameplayState::Loop);
}

}  // namespace
}  // namespace game
