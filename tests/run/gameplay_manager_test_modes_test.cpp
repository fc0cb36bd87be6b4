/*
 * Checks the operations that let a tester interfere with a running stage: spawning bots, running
 * the boss wave alone, changing stage, stopping the spawning and jumping to a wave. Each operation
 * returns whether it took hold and writes a text for the tester, and the tests compare both. The
 * fixture starts a five-wave stage and lets its first wave spawn, so a test can tell old enemies
 * from new ones by their number. Parameterised suites cover the refusals and the variants, while
 * single tests follow a mode through to its end.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/stage_database.h"
#include "wave_test_scene.h"

namespace game {
namespace {

using testing::Entry;
using testing::kWalkerId;
using testing::Stage;
using testing::Wave;
using testing::WaveScene;
using Bot = GameplayManager::BotTestEntry;

// Stage enemies triple their health; bots must not.
class TripleHealthMode : public RunModeBase {
public:
    // Stands in for a normal campaign with scaling: a scaled walker would have 30 health instead
    // of 10.
    TripleHealthMode() : RunModeBase(RunModeType::Campaign) {}
    std::shared_ptr<StageConfigSO> ResolveStage() override { return nullptr; }
    EnemyScaling GetEnemyScaling(int32_t) override { return EnemyScaling::Uniform(3); }
};

// Builds a wave of count walkers with a chosen ID and type. The ID matters because the operations
// quote it in their messages.
StageEnemyConfig TypedWave(std::string id, WaveType type, int count = 1) {
    StageEnemyConfig wave = Wave({Entry(count)});
    wave.WaveID = std::move(id);
    wave.WaveType = type;
    return wave;
}

// Five waves W1..W5, the last a Boss wave.
StageConfigSO FiveWaveStage() {
    // With two walkers in each wave, an enemy count of 2 means that exactly one wave is standing.
    std::vector<std::optional<StageEnemyConfig>> waves;
    for (int i = 1; i <= 5; ++i)
        waves.emplace_back(TypedWave(fmt::format("W{}", i), i == 5 ? WaveType::Boss : WaveType::Enemy, 2));
    return Stage(std::move(waves));
}

class TestModesTest : public ::testing::Test {
protected:
    // The five-wave run with its first wave's two walkers standing.
    void EnterRunWithEnemies() {
        // Entering the run does not start a wave here; the first one is activated by hand and
        // given three frames to place both walkers. A failed ASSERT leaves this helper only, and
        // the calling test carries on.
        scene.EnterRun(FiveWaveStage());
        scene.gameplay->ActivateNextWave();
        scene.host.Step(3);
        ASSERT_EQ(scene.registry->EnemyRemain, 2);
    }

    WaveScene scene;
    std::string message;
};

using Operation = std::function<bool(GameplayManager&, std::string&)>;

// One row per operation. The lambdas bring the different signatures to one shape, so a single test
// body can call them all.
struct RefusalCase {
    const char* name;
    Operation operation;
    const char* text;
};

const std::vector<Bot> kOneWalker{{kWalkerId, 1}};

class OutsideRunTest : public TestModesTest, public ::testing::WithParamInterface<RefusalCase> {};

// In the main menu every operation refuses with its own text and changes nothing.
TEST_P(OutsideRunTest, RefusesWithItsText) {
    ASSERT_EQ(scene.gameplay->CurrentState(), GameplayState::MainMenu);
    // A refusal must also leave the modes off and no bots pending, or they would take effect once
    // a run began.
    EXPECT_FALSE(GetParam().operation(*scene.gameplay, message));
    EXPECT_EQ(message, GetParam().text);
    EXPECT_FALSE(scene.gameplay->IsBotTestMode);
    EXPECT_FALSE(scene.gameplay->IsBossTestMode);
    EXPECT_EQ(scene.gameplay->PendingBotEntries(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, OutsideRunTest,
    ::testing::Values(
        RefusalCase{"BotTest", [](auto& g, auto& m) { return g.TryStartBotTest(kOneWalker, m); },
                    "Bot test is only available while gameplay is running."},
        RefusalCase{"SpawnBots",
                    [](auto& g, auto& m) { return g.TrySpawnTestBots(kOneWalker, std::nullopt, m); },
                    "Spawning test bots is only available while gameplay is running."},
        RefusalCase{"BossTest", [](auto& g, auto& m) { return g.TryStartBossTest(m); },
                    "Boss test is only available while gameplay is running."},
        RefusalCase{"ChangeStage", [](auto& g, auto& m) { return g.TryChangeStageForTest(1, m); },
                    "Change stage is only available while gameplay is running."},
        RefusalCase{"StopSpawning", [](auto& g, auto& m) { return g.TryStopStageSpawning(true, m); },
                    "Stop spawning is only available while gameplay is running."},
        RefusalCase{"JumpToWave", [](auto& g, auto& m) { return g.TryJumpToWave(0, m); },
                    "Khong the nhay wave khi dang o trang thai MainMenu."}),
    [](const auto& param) { return std::string(param.param.name); });

// The bad entry comes second in two of the rows, after a valid one, to show that one bad entry
// rejects the whole list.
struct InvalidEntriesCase {
    const char* name;
    std::vector<Bot> entries;
    const char* text;
};

class InvalidBotEntriesTest : public TestModesTest,
                              public ::testing::WithParamInterface<InvalidEntriesCase> {};

// Validation comes before anything is cancelled or cleared: the run's enemies and waves stand.
TEST_P(InvalidBotEntriesTest, RefuseWithoutClearingAnything) {
    EnterRunWithEnemies();
    // Both ways of spawning bots have to refuse with the same text: false is the bot test, true
    // the bots tapped into a normal run.
    for (const bool tapped : {false, true}) {
        const bool started = tapped
                                 ? scene.gameplay->TrySpawnTestBots(GetParam().entries, std::nullopt, message)
                                 : scene.gameplay->TryStartBotTest(GetParam().entries, message);
        EXPECT_FALSE(started);
        EXPECT_EQ(message, GetParam().text);
    }
    EXPECT_FALSE(scene.gameplay->IsBotTestMode);
    EXPECT_EQ(scene.gameplay->PendingBotEntries(), 0);
    EXPECT_EQ(WaveScene::LiveEnemies().size(), 2u);
    EXPECT_TRUE(scene.gameplay->Waves()[0]->IsActive);
    // Gives a bot that was wrongly queued time to appear; the valid first entry of a rejected list
    // would show up here.
    scene.host.Step(3);
    EXPECT_EQ(scene.registry->EnemyRemain, 2) << "a bot spawned after the refusal";
}

INSTANTIATE_TEST_SUITE_P(
    Entries, InvalidBotEntriesTest,
    ::testing::Values(InvalidEntriesCase{"Empty", {}, "Add at least one bot entry."},
                      InvalidEntriesCase{"ZeroQuantity",
                                         {{kWalkerId, 2}, {kWalkerId, 0}},
                                         "Every bot entry needs a quantity greater than zero."},
                      InvalidEntriesCase{
                          "UnknownEnemy", {{kWalkerId, 1}, {99, 1}}, "Enemy ID 99 has no prefab or config."}),
    [](const auto& param) { return std::string(param.param.name); });

// The bot test clears the run, spawns only the bots, ends its mode once they are gone and the run goes on.
TEST_F(TestModesTest, BotTestReplacesTheWavesUntilItsBotsAreGone) {
    EnterRunWithEnemies();
    // Both entries name the same enemy, yet the message says 2 because it counts entries, not
    // distinct enemies or bots.
    ASSERT_TRUE(scene.gameplay->TryStartBotTest({{kWalkerId, 3}, {kWalkerId, 1}}, message));
    EXPECT_EQ(message, "Bot test started: 2 bot type(s).");
    // Each bot spawner places its first bot at once.
    EXPECT_EQ(scene.registry->EnemyRemain, 2) << "the stage's enemies stay";
    EXPECT_TRUE(scene.gameplay->Waves()[1]->IsCompleted);
    // The entries ask for 3 + 1 bots, so 4 stand once both spawners are done. Nothing is pending
    // any more, but the mode stays on while the bots live.
    scene.host.Step(4);
    EXPECT_EQ(scene.registry->EnemyRemain, 4);
    EXPECT_EQ(scene.gameplay->PendingBotEntries(), 0);
    EXPECT_TRUE(scene.gameplay->IsBotTestMode);

    WaveScene::Kill(4);
    scene.host.Step(2);
    EXPECT_FALSE(scene.gameplay->IsBotTestMode);
    // The waves stay stopped after the mode has ended. An empty field would otherwise finish the
    // run, since the earlier waves already count as completed.
    EXPECT_TRUE(scene.gameplay->IsStageSpawningStopped());
    EXPECT_EQ(scene.gameplay->CurrentState(), GameplayState::Loop)
        << "the wave rule ended the bot test's run";
}

// Tapped bots join a normal run unscaled while its waves go on; the registry takes 1,000 of 1,200.
TEST_F(TestModesTest, TappedBotsJoinTheRunUnscaledUpToTheRegistrysCapacity) {
    scene.gameplay->SetRunMode(std::make_unique<TripleHealthMode>());
    scene.EnterRun(Stage({Wave({Entry(1)}, 0, 5.0f)}));
    scene.gameplay->ActivateNextWave();
    // 60 entries of 20 ask for 1,200 bots. The 200 beyond the registry's capacity are not kept
    // waiting, as the pending count still falls to 0.
    const std::vector<Bot> bots(60, Bot{kWalkerId, 20});
    ASSERT_TRUE(scene.gameplay->TrySpawnTestBots(bots, engine::Vector3(-5.0f, 0.0f, 0.0f), message));
    EXPECT_EQ(message, "Spawned 60 bot type(s).");
    scene.host.Step(22);
    EXPECT_EQ(scene.registry->EnemyRemain, 1000);
    EXPECT_EQ(scene.gameplay->PendingBotEntries(), 0);
    ASSERT_EQ(WaveScene::LiveEnemies().size(), 1000u);
    // Walkers have 10 health unscaled and would have 30 under this run's mode.
    EXPECT_EQ(WaveScene::LiveEnemies().front()->MaxHealth(), 10.0f) << "a bot took the run's scaling";
    EXPECT_FALSE(scene.gameplay->IsBotTestMode);
    EXPECT_TRUE(scene.gameplay->Waves()[0]->IsActive) << "the waves stopped";
}

// The boss test runs only the first Boss wave (a MiniBoss does not count) and no wave completes.
TEST_F(TestModesTest, BossTestRunsOnlyTheBossWave) {
    scene.EnterRun(Stage({TypedWave("M", WaveType::MiniBoss)}));
    EXPECT_FALSE(scene.gameplay->TryStartBossTest(message));
    EXPECT_EQ(message, "Current stage does not contain a Boss wave.");
    EXPECT_FALSE(scene.gameplay->IsBossTestMode);

    scene.EnterRun(FiveWaveStage());
    scene.gameplay->ActivateNextWave();
    ASSERT_TRUE(scene.gameplay->TryStartBossTest(message));
    EXPECT_EQ(message, "Boss test started: W5.");
    const GameplayManager::WaveList& waves = scene.gameplay->Waves();
    EXPECT_TRUE(waves[0]->IsCompleted);
    EXPECT_TRUE(waves[4]->IsActive);
    EXPECT_FALSE(waves[4]->IsCompleted);
    // The boss wave W5 has index 4, so the next index is 5, one past the last wave.
    EXPECT_EQ(scene.gameplay->NextWaveIndex(), 5);
    scene.host.Step(3);
    // Kills both walkers of the boss wave. In a normal run that would complete it; here it must
    // stay open, or the run would end.
    WaveScene::Kill(2);
    scene.host.Step(2);
    EXPECT_FALSE(waves[4]->IsCompleted);
    EXPECT_EQ(scene.gameplay->CurrentState(), GameplayState::Loop);
}

// A configured stage replaces the running one from its first wave; one without waves changes nothing.
TEST_F(TestModesTest, ChangeStageLoadsTheConfiguredStage) {
    auto stage = std::make_shared<StageConfigSO>(
        Stage({TypedWave("A", WaveType::Enemy, 3), TypedWave("B", WaveType::Enemy)}));
    stage->StageID = 7;
    auto empty = std::make_shared<StageConfigSO>(Stage({}));
    empty->StageID = 8;
    scene.holder->StageDatabase = std::make_shared<StageDatabaseSO>();
    scene.holder->StageDatabase->Stages = {stage, empty};
    scene.holder->StageDatabase->Initialize();
    EnterRunWithEnemies();

    // Stage 8 exists but has no waves. The refusal must come before the running stage is touched,
    // so its five waves are still there.
    EXPECT_FALSE(scene.gameplay->TryChangeStageForTest(8, message));
    EXPECT_EQ(message, "Stage 8 has no config or no waves.");
    EXPECT_EQ(scene.gameplay->Waves().size(), 5u);

    ASSERT_TRUE(scene.gameplay->TryChangeStageForTest(7, message));
    EXPECT_EQ(message, "Stage 7 loaded: 2 wave(s).");
    // Compares identity: the manager runs the configured stage object itself. Its total is 3 + 1 =
    // 4 enemies over both waves.
    EXPECT_EQ(scene.gameplay->CurrentStage(), stage);
    EXPECT_EQ(scene.registry->TotalStageEnemies, 4);
    EXPECT_TRUE(scene.gameplay->Waves()[0]->IsActive);
    scene.host.Step(4);
    // The new first wave has 3 walkers; with the old stage's 2 left standing the count would be 5.
    EXPECT_EQ(scene.registry->EnemyRemain, 3)
        << "the old stage's enemies stayed or the new wave did not spawn";
}

class StopSpawningTest : public TestModesTest, public ::testing::WithParamInterface<bool> {};

// Stopping keeps or clears the enemies as asked; with the waves stopped the run never ends by them.
TEST_P(StopSpawningTest, KeepsTheRunOpen) {
    const bool clear = GetParam();
    EnterRunWithEnemies();
    ASSERT_TRUE(scene.gameplay->TryStopStageSpawning(clear, message));
    EXPECT_EQ(message,
              clear ? "Stage spawning stopped and active enemies cleared." : "Stage spawning stopped.");
    EXPECT_EQ(WaveScene::LiveEnemies().size(), clear ? 0u : 2u);
    EXPECT_TRUE(scene.gameplay->IsStageSpawningStopped());
    // Kill(2) is called in both variants, although Clear has left nobody to kill. Either way the
    // field is empty afterwards, which is the moment a run could end.
    WaveScene::Kill(2);
    scene.host.Step(3);
    EXPECT_EQ(scene.gameplay->CurrentState(), GameplayState::Loop);
    EXPECT_EQ(scene.registry->EnemyRemain, 0);
}

INSTANTIATE_TEST_SUITE_P(Clearing, StopSpawningTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Clear" : "Keep"; });

// The target is an index from 0, while the texts count waves from 1: index 3 is reported as Wave
// 4, and the refused index 5 as 6.
struct JumpCase {
    int target;
    bool accepted;
    const char* text;
};

class JumpToWaveTest : public TestModesTest, public ::testing::WithParamInterface<JumpCase> {};

// The waves before the target count as completed, the target runs and the ones after wait.
TEST_P(JumpToWaveTest, JumpsWithinTheStageOnly) {
    EnterRunWithEnemies();
    const JumpCase param = GetParam();
    EXPECT_EQ(scene.gameplay->TryJumpToWave(param.target, message), param.accepted);
    EXPECT_EQ(message, param.text);
    const GameplayManager::WaveList& waves = scene.gameplay->Waves();
    if (!param.accepted) {
        EXPECT_TRUE(waves[0]->IsActive);
        EXPECT_EQ(WaveScene::LiveEnemies().size(), 2u);
        return;
    }
    // For target 3, waves 0 to 2 are completed, wave 3 is active and wave 4 is neither. Target 0
    // restarts the wave that is already running.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(waves[static_cast<size_t>(i)]->IsCompleted, i < param.target) << "wave " << i;
        EXPECT_EQ(waves[static_cast<size_t>(i)]->IsActive, i == param.target) << "wave " << i;
    }
    EXPECT_EQ(scene.gameplay->NextWaveIndex(), param.target + 1);
    scene.host.Step(3);
    EXPECT_EQ(scene.registry->EnemyRemain, 2) << "the jump left the old enemies or did not spawn the target";
}

INSTANTIATE_TEST_SUITE_P(
    Targets, JumpToWaveTest,
    ::testing::Values(JumpCase{0, true, "Da chuyen den Wave 1 (WaveID: W1)."},
                      JumpCase{3, true, "Da chuyen den Wave 4 (WaveID: W4)."},
                      JumpCase{5, false, "Wave muc tieu (6) vuot qua pham vi Stage (1 - 5)."},
                      JumpCase{-1, false, "Wave muc tieu (0) vuot qua pham vi Stage (1 - 5)."}),
    [](const auto& param) {
        // GoogleTest allows only letters, digits and underscores in these names, so -1 cannot
        // appear as a number.
        const int target = param.param.target;
        return target < 0 ? std::string("Negative") : fmt::format("Index{}", target);
    });

// A run without waves has nowhere to jump.
TEST_F(TestModesTest, JumpWithoutWavesRefuses) {
    scene.EnterRun(Stage({}));
    // Index 0 is valid in a stage with waves, so this refusal comes from the empty list and has a
    // text of its own.
    EXPECT_FALSE(scene.gameplay->TryJumpToWave(0, message));
    EXPECT_EQ(message, "Chua co danh sach Wave nao duoc khoi tao trong Stage.");
}

}  // namespace
}  // namespace game
