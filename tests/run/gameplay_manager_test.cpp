/*
 * Runs GameplayManager on a simulated host to check its state changes, time multiplier, gameplay
 * clocks and waits, and the run mode's hooks. The fixture puts a manager and an arena into the
 * scene, and tests that need a run reach Loop by entering Ready. The mode's hooks and, on request,
 * the update event write to one shared log, so a single comparison checks both which calls came
 * and in what order. Player data and the advert flag are static, so the tests that set them put
 * them back.
 */
#include "run/gameplay_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/stage_config.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "engine/test_host.h"
#include "engine/time.h"
#include "pets/pet_system.h"
#include "progression/progression_bar_service.h"
#include "recording_run_mode.h"
#include "run/environment_control.h"
#include "run/modes/run_mode_type.h"
#include "services/playtime_tracker.h"

namespace game {
namespace {

// The log is declared before host, so it is destroyed after it and still exists while the host is
// torn down. The component pointers do not own anything; the objects belong to the host's scene.
class GameplayManagerTest : public ::testing::Test {
protected:
    GameplayManagerTest() {
        gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
        arena = engine::GameObject::Create("arena")->AddComponent<EnvironmentControl>();
        gameplay->environmentControl = arena;
    }

    // Installs a recording run mode and enters Loop through Ready.
    testing::RecordingRunMode* StartLoop() {
        // The raw pointer is taken before the move because gameplay becomes the owner. Use it to
        // set hooks during the run only: entering MainMenu drops the mode.
        auto mode = std::make_unique<testing::RecordingRunMode>(&log);
        testing::RecordingRunMode* raw = mode.get();
        gameplay->SetRunMode(std::move(mode));
        gameplay->ChangeState(GameplayState::Ready);
        return raw;
    }

    // Shares the log with the run mode so that their relative order shows. std::to_string writes
    // six decimals, so 0.25 reads "OnUpdateEvent 0.250000".
    void ListenToUpdates() {
        GameplayManager::OnUpdateEvent += MulticastDelegate<float>::Handler::Closure(
            [this](float delta) { log.push_back("OnUpdateEvent " + std::to_string(delta)); });
    }

    std::vector<std::string> TakeLog() {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

    std::vector<std::string> log;
    // A quarter second is exact in binary, so adding up frames brings no rounding error.
    engine::TestHost host{{.frameSeconds = 0.25f}};
    GameplayManager* gameplay = nullptr;
    EnvironmentControl* arena = nullptr;
};

// Leaving the menu cancels the token handed out there, and a token asked for outside the menu is
// already cancelled, so work given it has nothing to wait for.
TEST_F(GameplayManagerTest, PrewarmTokenLivesOnlyInTheMainMenu) {
    const engine::CancellationToken token = gameplay->PrewarmCancellationToken();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_FALSE(gameplay->PrewarmCancellationToken().IsCancellationRequested());

    gameplay->ChangeState(GameplayState::Ready);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(gameplay->PrewarmCancellationToken().IsCancellationRequested());

    gameplay->ChangeState(GameplayState::MainMenu);
    // Taken before the destruction, because gameplay cannot be asked afterwards. Destroying the
    // manager in the menu has to cancel too, although no state change happens.
    const engine::CancellationToken fresh = gameplay->PrewarmCancellationToken();
    engine::DestroyImmediate(gameplay->gameObject());
    EXPECT_TRUE(fresh.IsCancellationRequested());
}

TEST_F(GameplayManagerTest, LoopRequestedInsideTheReadyEntryProceeds) {
    StartLoop();
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    host.Step(2);
    EXPECT_FLOAT_EQ(gameplay->TotalTime(), 0.5f);

    // Entering Ready again starts the gameplay clock from 0.
    gameplay->ChangeState(GameplayState::Ready);
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    EXPECT_EQ(gameplay->TotalTime(), 0.0f);
    EXPECT_EQ(gameplay->TimeDelta(), 0.0f);
}

TEST_F(GameplayManagerTest, ANestedRequestForTheStateBeingEnteredIsIgnored) {
    testing::RecordingRunMode* mode = StartLoop();
    // The hook runs inside the EndGame entry. If the nested EndGame request were honoured, the
    // hook would be called again from within itself; the single log line shows that it ran once.
    mode->onRunFinished = [this] {
        gameplay->ChangeState(GameplayState::EndGame);
        gameplay->ChangeState(GameplayState::Pause);
    };
    gameplay->ChangeState(GameplayState::EndGame);
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::EndGame);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"mode:OnRunFinished win"}));
}

TEST_F(GameplayManagerTest, AThrowingEntryRestoresTheBookkeepingAndPropagates) {
    testing::RecordingRunMode* mode = StartLoop();
    mode->onRunFinished = [] { throw std::runtime_error("entry failed"); };
    EXPECT_THROW(gameplay->ChangeState(GameplayState::EndGame), std::runtime_error);
    // The exception does not roll the state back: EndGame was already current when the hook threw.
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::EndGame);

    // Were the change still marked under way, EndGame would now read as the state being entered.
    gameplay->ChangeState(GameplayState::MainMenu);
    // MainMenu has dropped the throwing mode, so this second entry completes.
    gameplay->ChangeState(GameplayState::EndGame);
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::EndGame);
}

TEST_F(GameplayManagerTest, PauseAndLoopAreRefusedWhileNoRunIsInProgress) {
    struct Row {
        GameplayState from;
        GameplayState request;
        GameplayState after;
    };
    const Row rows[] = {
        {GameplayState::EndGame, GameplayState::Pause, GameplayState::EndGame},
        {GameplayState::EndGame, GameplayState::Loop, GameplayState::EndGame},
        {GameplayState::MainMenu, GameplayState::Loop, GameplayState::MainMenu},
        {GameplayState::MainMenu, GameplayState::Pause, GameplayState::MainMenu},
        {GameplayState::Loop, GameplayState::Pause, GameplayState::Pause},
        {GameplayState::Pause, GameplayState::Loop, GameplayState::Loop},
        {GameplayState::Reviving, GameplayState::Loop, GameplayState::Loop},
        {GameplayState::EndGame, GameplayState::MainMenu, GameplayState::MainMenu},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(GameplayStateName(row.from)) + " -> " +
                     std::string(GameplayStateName(row.request)));
        // Each row starts over from MainMenu. Ready leads straight to Loop, so the other starting
        // states are entered from a running game: the row Pause -> Loop passes through MainMenu,
        // Loop, Pause and Loop.
        gameplay->ChangeState(GameplayState::MainMenu);
        if (row.from != GameplayState::MainMenu) gameplay->ChangeState(GameplayState::Ready);
        if (row.from != GameplayState::Loop) gameplay->ChangeState(row.from);
        ASSERT_EQ(gameplay->CurrentState(), row.from);
        gameplay->ChangeState(row.request);
        EXPECT_EQ(gameplay->CurrentState(), row.after);
    }
}

// The two resumes differ when the game is already in Loop: ResumeGameplay answers false because
// nothing was paused, while ResumeGameplayAfterCombatInterruption answers true because the run is
// going. Without a run both kinds of request answer false.
TEST_F(GameplayManagerTest, PauseAndResumeOperationsAnswerWhetherTheyTookHold) {
    EXPECT_FALSE(gameplay->PauseGameplay());
    EXPECT_FALSE(gameplay->ResumeGameplayAfterCombatInterruption());
    StartLoop();
    EXPECT_FALSE(gameplay->ResumeGameplay());
    EXPECT_TRUE(gameplay->ResumeGameplayAfterCombatInterruption());
    EXPECT_TRUE(gameplay->PauseGameplay());
    EXPECT_FALSE(gameplay->PauseGameplay());
    EXPECT_TRUE(gameplay->ResumeGameplay());
    EXPECT_TRUE(gameplay->PauseGameplay());
    EXPECT_TRUE(gameplay->ResumeGameplayFromRoguelikeOffer());
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    gameplay->ChangeState(GameplayState::EndGame);
    EXPECT_FALSE(gameplay->ResumeGameplayFromRoguelikeOffer());
    EXPECT_FALSE(gameplay->PauseGameplay());
}

TEST_F(GameplayManagerTest, TimeMultiClampsRefusesAndIgnoresApproximatelyEqualValues) {
    std::vector<float> heard;
    GameplayManager::OnTimeMultiChanged +=
        MulticastDelegate<float>::Handler::Closure([&heard](float value) { heard.push_back(value); });
    struct Row {
        float set;
        float stored;
    };
    // The rows build on each other: the three after {2, 2} expect 2 because that row stored it.
    // Negative input becomes 0, whereas NaN and infinity leave the stored value alone.
    const Row rows[] = {
        {-2.0f, 0.0f},
        {2.0f, 2.0f},
        {std::nextafter(2.0f, 3.0f), 2.0f},  // approximately equal: no change, no event
        {std::numeric_limits<float>::quiet_NaN(), 2.0f},
        {std::numeric_limits<float>::infinity(), 2.0f},
        {1.0f, 1.0f},
    };
    for (const Row& row : rows) {
        gameplay->SetTimeMulti(row.set);
        EXPECT_EQ(gameplay->TimeMulti(), row.stored) << row.set;
    }
    // The amount is added, 1 + 0.5 = 1.5. Seven calls raise four events, since the three ignored
    // values raise none.
    gameplay->AdjustTimeScale(0.5f);
    EXPECT_EQ(heard, (std::vector<float>{0.0f, 2.0f, 1.0f, 1.5f}));
}

// Multiplier 0 counts as paused without leaving Loop, so the mode and the listeners are still
// called each frame and must cope with a delta of 0.
TEST_F(GameplayManagerTest, AtMultiplierZeroTheLoopRunsWithAZeroDelta) {
    StartLoop();
    ListenToUpdates();
    gameplay->SetTimeMulti(-2.0f);
    EXPECT_TRUE(gameplay->IsGameplayPaused());
    EXPECT_EQ(gameplay->RunAnimationPause(),
              (GameplayManager::AnimationPause{.hero = true, .enemies = true}));
    TakeLog();
    host.Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"mode:OnRunUpdate 0.000000", "mode:TryGetForcedOutcome",
                                                   "OnUpdateEvent 0.000000"}));
    EXPECT_EQ(gameplay->TotalTime(), 0.0f);
    EXPECT_EQ(GameplayManager::GameplayDeltaTime(), 0.0f);

    gameplay->SetTimeMulti(1.0f);
    EXPECT_FALSE(gameplay->IsGameplayPaused());
    EXPECT_EQ(gameplay->RunAnimationPause(), (GameplayManager::AnimationPause{}));
}

TEST_F(GameplayManagerTest, GameplayDeltaTimeIsZeroWhileTheGameplayIsPaused) {
    struct Row {
        GameplayState state;
        float multiplier;
        float delta;
        bool paused;
        GameplayManager::AnimationPause animation;
    };
    // The delta is the 0.25 second frame times the multiplier, 0.25 × 2 = 0.5, but 0 in Pause and
    // Reviving. Reviving stops the enemies' animation and leaves the hero's running.
    const Row rows[] = {
        {GameplayState::Loop, 2.0f, 0.5f, false, {false, false}},
        {GameplayState::Loop, 0.0f, 0.0f, true, {true, true}},
        {GameplayState::Pause, 2.0f, 0.0f, true, {true, true}},
        {GameplayState::Reviving, 2.0f, 0.0f, true, {false, true}},
        {GameplayState::MainMenu, 2.0f, 0.5f, false, {false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(GameplayStateName(row.state)));
        gameplay->ChangeState(GameplayState::MainMenu);
        gameplay->ChangeState(GameplayState::Ready);
        gameplay->SetTimeMulti(row.multiplier);
        gameplay->ChangeState(row.state);
        host.Step();
        EXPECT_EQ(gameplay->IsGameplayPaused(), row.paused);
        EXPECT_FLOAT_EQ(GameplayManager::GameplayDeltaTime(), row.delta);
        EXPECT_EQ(gameplay->RunAnimationPause(), row.animation);
    }
    engine::DestroyImmediate(gameplay->gameObject());
    // With no manager in the scene, the static readers fall back to the plain frame time and a
    // multiplier of 1.
    EXPECT_FLOAT_EQ(GameplayManager::GameplayDeltaTime(), 0.25f);
    EXPECT_EQ(GameplayManager::CurrentTimeMulti(), 1.0f);
}

// Turns the end of a wait into a flag that a test can read between frames. The coroutine writes
// through done later, so the flag must outlive the wait.
engine::Task<> WaitGameplay(float seconds, bool* done) {
    co_await GameplayManager::WaitGameplaySeconds(seconds);
    *done = true;
}

TEST_F(GameplayManagerTest, GameplayWaitsFollowTheMultiplierAndStandStillInPause) {
    bool zeroDone = false;
    WaitGameplay(0.0f, &zeroDone).Forget();
    EXPECT_TRUE(zeroDone);  // at its first step, before any frame

    StartLoop();
    gameplay->SetTimeMulti(2.0f);
    bool done = false;
    // At multiplier 2, two gameplay seconds take one real second, which is four Loop frames.
    WaitGameplay(2.0f, &done).Forget();
    host.Step(3);  // 0.75 real seconds: 1.5 gameplay seconds
    EXPECT_FALSE(done);
    EXPECT_TRUE(gameplay->PauseGameplay());
    // Eight frames are two real seconds, enough to end the wait if it followed real time.
    host.Step(8);
    EXPECT_FALSE(done);
    EXPECT_TRUE(gameplay->ResumeGameplay());
    host.Step(1);  // the fourth real quarter second of Loop brings gameplay time to 2
    EXPECT_FALSE(done);
    host.Step(1);  // resumed in the next task phase
    EXPECT_TRUE(done);
    // Five Loop frames of 0.5 each: three before the pause and two after it.
    EXPECT_FLOAT_EQ(gameplay->TotalTime(), 2.5f);
}

TEST_F(GameplayManagerTest, AForcedOutcomeEndsTheRunBeforeTheRestOfTheFrame) {
    testing::RecordingRunMode* mode = StartLoop();
    ListenToUpdates();
    mode->forcesOutcome = true;
    mode->forcedLoss = true;
    TakeLog();
    host.Step();
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::EndGame);
    // The outcome is asked for after the mode's own update and before OnUpdateEvent, so listeners
    // hear nothing of the frame that ends the run.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"mode:OnRunUpdate 0.250000", "mode:TryGetForcedOutcome",
                                                   "mode:OnRunFinished loss"}));
    host.Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(GameplayManagerTest, RunSecondsCountOnlyInLoopWhileInFrontAndWithoutAnAdvert) {
    StartLoop();
    host.Step(2);
    EXPECT_FLOAT_EQ(gameplay->RunGameplaySeconds(), 0.5f);
    // Lost focus, a paused application, an advert and the Pause state each get one frame. Each
    // condition is undone before the next, so each is tested alone, and a frame counted by mistake
    // would add 0.25.
    host.host().SetFocus(false);
    host.Step();
    host.host().SetFocus(true);
    host.host().SetPaused(true);
    host.Step();
    host.host().SetPaused(false);
    PlaytimeTracker::IsWatchingAds = true;
    host.Step();
    PlaytimeTracker::IsWatchingAds = false;
    gameplay->PauseGameplay();
    host.Step();
    EXPECT_FLOAT_EQ(gameplay->RunGameplaySeconds(), 0.5f);
    gameplay->ResumeGameplay();
    host.Step();
    EXPECT_FLOAT_EQ(gameplay->RunGameplaySeconds(), 0.75f);
}

TEST_F(GameplayManagerTest, TheRunModeIsACampaignUntilSetAndIsDroppedInTheMainMenu) {
    EXPECT_EQ(gameplay->RunMode().type, RunModeType::Campaign);
    GameplayManager::CurrentStageConfig = std::make_shared<StageConfigSO>();
    auto mode = std::make_unique<testing::RecordingRunMode>(&log);
    RunModeBase* raw = mode.get();
    gameplay->SetRunMode(std::move(mode));
    // Setting a mode clears the stage chosen before it, so a stage has to be set after the mode.
    EXPECT_EQ(GameplayManager::CurrentStageConfig, nullptr);
    EXPECT_EQ(&gameplay->RunMode(), raw);
    gameplay->ChangeState(GameplayState::Ready);
    gameplay->ChangeState(GameplayState::MainMenu);
    EXPECT_NE(&gameplay->RunMode(), raw);
}

TEST_F(GameplayManagerTest, EndGameEndsThePetsRunAndCommitsTheProgression) {
    DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
    StartLoop();
    PetSystem::RunActive = true;  // as a capture leaves it
    ProgressionBarService::BeginRun();
    DataManager::PlayerData->EnemyKillHighScore = 12;
    // Zero acts as a marker: the save stamps a new time, so any other value afterwards shows that
    // EndGame saved the account.
    DataManager::PlayerData->UpdatedAt = 0;
    host.Step();

    gameplay->ChangeState(GameplayState::EndGame);
    EXPECT_FALSE(PetSystem::RunActive);
    EXPECT_NE(DataManager::PlayerData->UpdatedAt, 0);  // saved
    DataManager::PlayerData.reset();
}

}  // namespace
}  // namespace game
