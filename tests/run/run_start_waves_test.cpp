#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/pool/pool_manager.h"
#include "core/state/game_state.h"
#include "run_bus_recorder.h"
#include "run_start_fixture.h"
#include "wave_test_scene.h"

namespace game {
namespace {

using testing::Entry;
using testing::Wave;

// The start button's path with enemies that really spawn: the walker kind of the wave scene at its three
// spawn points, the stage given to StartNewRun through the stage database.
class RunStartWavesTest : public testing::RunStartFixture {
protected:
    RunStartWavesTest() {
        engine::GameObject::Create("pools")->AddComponent<PoolManager>();
        holder->EnemyDatabase = std::make_shared<EnemyDatabaseSO>(testing::WaveTestEnemyDatabase());
        registry->SetJobWorkerCount(0);
        testing::AddWaveTestSpawnPoints(*arena);
        gameplay->enemyTemplates = testing::WaveTestEnemyTemplates();
    }

    // Starts the run of `stage` from the menu; the first wave waits for the camera.
    void StartRun(std::shared_ptr<StageConfigSO> stage) {
        holder->StageDatabase->Stages = {std::move(stage)};
        ASSERT_TRUE(gameplay->StartNewRun("home"));
        ASSERT_EQ(gameplay->CurrentState(), GameplayState::Loop);
        ASSERT_TRUE(wavesStarted.empty());
    }
    // The InGame transition of duration 0, which starts the first wave within the call.
    void ArriveInGame() {
        camera->OnGameStateChanged(GameState::InGame);
        ASSERT_EQ(wavesStarted, std::vector<int>{1});
    }

    CameraControl* camera = AddCamera(0);
};

struct DefaultDelayCase {
    const char* name;
    float timeMulti;
    int loopFrames;  // quarter-second frames in Loop before the first enemy
    int pausedFrames;
};

class StageDefaultWaveDelayTest : public RunStartWavesTest,
                                  public ::testing::WithParamInterface<DefaultDelayCase> {};

// A wave without its own delay waits the stage's 2 s default, in gameplay seconds: 8 frames at ×1, 4 (one
// real second) at ×2, and frames in Pause do not count.
TEST_P(StageDefaultWaveDelayTest, AWaveWithoutItsOwnDelayWaitsTheStagesDefault) {
    const DefaultDelayCase param = GetParam();
    auto stage = MakeStage(1, 0);
    stage->DefaultWaveDelay = 2.0f;
    stage->StageEnemyConfigs = {Wave({Entry(1)}, 0, 0.0f)};
    StartRun(stage);
    gameplay->SetTimeMulti(param.timeMulti);
    ArriveInGame();
    host.Step(1);
    if (param.pausedFrames > 0) {
        ASSERT_TRUE(gameplay->PauseGameplay());
        host.Step(param.pausedFrames);
        ASSERT_TRUE(gameplay->ResumeGameplay());
    }
    host.Step(param.loopFrames - 2);
    EXPECT_EQ(registry->EnemyRemain, 0) << "spawned before the stage's delay ended";
    host.Step(1);
    EXPECT_EQ(registry->EnemyRemain, 1);
}

INSTANTIATE_TEST_SUITE_P(Multipliers, StageDefaultWaveDelayTest,
                         ::testing::Values(DefaultDelayCase{"Normal", 1.0f, 8, 0},
                                           DefaultDelayCase{"Double", 2.0f, 4, 0},
                                           DefaultDelayCase{"DoubleWithPause", 2.0f, 4, 6}),
                         [](const auto& param) { return std::string(param.param.name); });

// From the start button to a win: each wave starts once, only after the one before completed, and the
// run's end is tracked and announced once, in order.
TEST_F(RunStartWavesTest, AThreeWaveStageIsPlayedFromTheStartButtonToAWin) {
    testing::RunBusRecorder bus;
    auto stage = MakeStage(1, 0);
    stage->StageEnemyConfigs = {Wave({Entry(1)}), Wave({Entry(2)}), Wave({Entry(1)})};
    std::vector<std::string> overlaps;
    GameplayManager::OnWaveStarted += MulticastDelegate<int>::Handler::Closure([&](int number) {
        for (const auto& wave : gameplay->Waves())
            if (wave->Index + 1 != number && wave->IsActive && !wave->IsCompleted)
                overlaps.push_back(std::to_string(wave->Index + 1) + " open at " + std::to_string(number));
    });
    StartRun(stage);
    ArriveInGame();
    for (int frame = 0; frame < 80 && gameplay->CurrentState() == GameplayState::Loop; ++frame) {
        host.Step();
        testing::WaveScene::Kill(1);
    }
    ASSERT_EQ(gameplay->CurrentState(), GameplayState::EndGame);
    EXPECT_EQ(wavesStarted, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(overlaps, std::vector<std::string>{});
    EXPECT_EQ(EventCount("game_start"), 1);
    EXPECT_EQ(EventCount("game_end"), 1);
    EXPECT_EQ(bus.events,
              (std::vector<std::string>{"RunEnemiesKilled 4", "RunEnemiesKilledMain 4", "RunCompleted"}));
    CameraControl::OnInGameTransitionCompleted.Invoke();  // a late transition after the run
    EXPECT_EQ(wavesStarted.size(), 3u);
}

}  // namespace
}  // namespace game
