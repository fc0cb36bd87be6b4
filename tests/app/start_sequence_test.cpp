/*
 * Runs whole starts of the game on a test host and checks where each one ends: the first run, the
 * main menu, or neither when the start is cancelled. A test first puts saves, server answers and
 * settings in place, since the start reads them as it goes, and hooks StartSequence::BeforeStep
 * when a step has to fail. Start or BeginStart then drives the game, while the fixture collects
 * milestones through StartSequence's static callbacks. The checks compare those milestones with
 * the save file, the analytics events and the game's singletons.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "analytics_sdk/tallybin_manager.h"
#include "app/download_data_manager.h"
#include "app/start_up_fixture.h"
#include "config/config_holder.h"
#include "config/content/download_manager.h"
#include "config/hero_database.h"
#include "config/remote_data/remote_config_datas.h"
#include "config/stage_config.h"
#include "core/state/game_state_manager.h"
#include "data/json/player_data_json.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "progression/hero_selection_service.h"
#include "roguelike/roguelike_system.h"
#include "run/gameplay_manager.h"
#include "services/analytics_service_manager.h"
#include "shop/purchase_manager.h"
#include "skills/framework/abilities_manager.h"

namespace game::testing {
namespace {

using Answer = LoopbackGameServer::Answer;
using Values = std::vector<std::string>;

// Asks the disk and not DataManager, so an account that is held only in memory does not count as
// saved.
bool SaveFileExists(const engine::TestHost& host) {
    return std::filesystem::exists(host.dataFolder() / "playerData_VQ.dat");
}

// Opened as binary so that the bytes come back unchanged and two reads can be compared exactly. A
// file that cannot be opened gives an empty string, not an error.
std::string ReadSaveFile(const engine::TestHost& host) {
    std::ifstream in(host.dataFolder() / "playerData_VQ.dat", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Without a manager this gives GameState::None, so a check fails with a readable value instead of
// dereferencing null.
GameState CurrentGameState() {
    return GameStateManager::Instance() ? GameStateManager::Instance()->CurrentGameState : GameState::None;
}

TEST_F(StartUpTest, OfflineFirstStartWritesANewAccountAndGoesStraightToTheFirstRun) {
    Start(false);

    EXPECT_TRUE(SaveFileExists(host_));
    // Has compares the whole milestone, so the longer text told when the save fails does not pass
    // here.
    EXPECT_TRUE(Has("login: offline, new account written"));
    // The bar is gone with the loading scene before 0.8; what it no longer shows is not told.
    EXPECT_EQ(Progress(), (Values{"0.0", "0.1", "0.2", "0.6", "0.7"}));
    EXPECT_TRUE(Has("remote data: built-in data, no download"));
    EXPECT_TRUE(Has("first run started"));
    EXPECT_EQ(ended, StartEnd::FirstRun);
    EXPECT_FALSE(Has("main menu shown"));
    // The steps come from the "login_loading_step" events in the order they were sent. Comparing
    // whole vectors also rejects an extra or repeated step.
    EXPECT_EQ(LoginSteps(), (std::vector<std::string>{"Get PlayerData from Local", "Show Game Play"}));
    EXPECT_EQ(EventCount("new_account"), 1);
    EXPECT_EQ(CurrentGameState(), GameState::InGame);
    EXPECT_EQ(GameplayManager::Instance()->PendingPlayType(), "home");
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), SceneNameText(SCENE_NAME::S_Main));
}

TEST_F(StartUpTest, ReturningPlayerGetsTheMainMenuWithTheCurrentStageInstalled) {
    GiveDeviceASave();
    Start(false);

    EXPECT_TRUE(Has("login: offline, local save"));
    EXPECT_TRUE(Has("main menu shown"));
    EXPECT_FALSE(Has("first run started"));
    EXPECT_EQ(CurrentGameState(), GameState::MainMenu);
    // ASSERT ends the test here, because the next line dereferences the pointer.
    ASSERT_NE(GameplayManager::CurrentStageConfig, nullptr);
    EXPECT_EQ(GameplayManager::CurrentStageConfig->StageID, 1);
    EXPECT_NE(GameplayManager::Instance()->CurrentPlayer(), nullptr);
    EXPECT_EQ(LoginSteps(), (std::vector<std::string>{"Get PlayerData from Local", "Show Main Menu"}));
    EXPECT_EQ(EventCount("login"), 1);
    EXPECT_TRUE(AnalyticsServiceManager::Instance()->IsAnalyticsAvailable());
    EXPECT_FALSE(PurchaseManager::Instance()->IsStoreInitialized()) << "offline, the store does not connect";
    // No collector is configured here: the event SDK stays off.
    EXPECT_FALSE(TallybinManager::Instance()->IsInitialized());
    EXPECT_NE(DownloadManager::Instance(), nullptr);
    EXPECT_NE(RoguelikeSystem::Instance(), nullptr) << "no level-up may leave a run paused";
    EXPECT_NE(AbilitiesManager::Instance(), nullptr) << "the hero's skills need their manager";
    ASSERT_NE(ConfigHolder::Instance()->HeroDatabase, nullptr);
    EXPECT_NE(HeroSelectionService::SelectedHeroConfig(), nullptr);
}

TEST_F(StartUpTest, ASaveThatCannotBeLoadedIsNeverOverwritten) {
    GiveDeviceASave(4);
    // Taken before the start, so the comparison at the end covers whatever the start did to the
    // file.
    const std::string before = ReadSaveFile(host_);
    // There is no "already failed" flag here: InitData throws each time it is announced, so a
    // further attempt cannot load the save either.
    StartSequence::BeforeStep = [](std::string_view step) {
        if (step == "InitData") throw std::runtime_error("injected");
    };
    // The capture has to exist before Start, since the error is logged while the start runs.
    engine::LogCapture log;
    Start(false);

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the save could not be loaded"));
    EXPECT_TRUE(Has("login: save not loaded, nothing written"));
    EXPECT_TRUE(Has("main menu shown"));
    EXPECT_EQ(ReadSaveFile(host_), before);
}

TEST_F(StartUpTest, LevelReturnMainMenuSendsAPlayerBelowItStraightIntoARun) {
    GiveDeviceASave(3);
    // The save is at level 3, below the 5 set here, so the start goes into a run although the
    // device holds a save. The milestone is still "first run started".
    RemoteConfigDatas::LevelReturnMainMenu = 5;
    Start(false);

    EXPECT_TRUE(Has("first run started"));
    EXPECT_FALSE(Has("main menu shown"));
}

TEST_F(StartUpTest, OnlineDeviceWithoutSaveTakesTheServersRecord) {
    PlayerData serverRecord = *LocalDatabaseManager::CreateNewAcc();
    serverRecord.LevelDisplay = 7;
    serverRecord.LevelProgress = 7;
    // Stored under the id the game itself sends, and before Start, so that the request made during
    // login finds it.
    server_.PutDeviceSave(DeviceId(), PlayerDataToJson(serverRecord));
    Start(true);

    EXPECT_TRUE(Has("login: server record installed"));
    ASSERT_TRUE(DataManager::PlayerData);
    EXPECT_EQ(DataManager::PlayerData->LevelDisplay, 7);
    // Besides the file, installing the server's record sets this key, which a later start reads to
    // tell that the local save is the player's own.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(DataManager::InitDataLocalKey));
    EXPECT_TRUE(SaveFileExists(host_));
    EXPECT_TRUE(Has("main menu shown"));
    // Online the bar also passes 0.5, which the offline start skips on its way from 0.2 to 0.6.
    // Progress keeps the three characters after "progress ".
    EXPECT_EQ(Progress(), (Values{"0.0", "0.1", "0.2", "0.5", "0.6", "0.7"}));
    ASSERT_NE(GameplayManager::CurrentStageConfig, nullptr);
    EXPECT_EQ(GameplayManager::CurrentStageConfig->StageID, 7);
}

TEST_F(StartUpTest, OnlineServerWithoutRecordGivesAFreshAccountAndTheFirstRun) {
    // A 404 is an answer: the server is known to hold no record, so the new account is installed.
    // A request that fails is a different case, tested below.
    server_.SetAnswer(Answer::NotFound404);
    Start(true);

    EXPECT_TRUE(Has("login: the server has no record, new account installed"));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(DataManager::InitDataLocalKey));
    EXPECT_TRUE(SaveFileExists(host_));
    EXPECT_EQ(EventCount("new_account"), 1);
    EXPECT_TRUE(Has("first run started"));
}

// The request fails with no connection (status 0) or a server error (500).
class StartUpServerFailureTest : public StartUpTest, public ::testing::WithParamInterface<int> {};

TEST_P(StartUpServerFailureTest, KeepsTheAccountTheLoadMade) {
    // The parameter picks the kind of failure: 500 is answered by the loopback server, while 0
    // takes the other branch, where no connection is made at all.
    if (GetParam() == 500) {
        server_.SetAnswer(Answer::ServerError500);
    } else {
        GameServerSettings settings = GameServerSettings::Defaults();
        settings.GameServerBaseUrl = "http://127.0.0.1:1/";  // nothing listens there
        settings.GameServerApiKey = kApiKey;
        // The short timeout bounds the request if the connection hangs instead of being refused at
        // once.
        settings.RequestTimeoutSeconds = 0.25;
        GameServerSettings::Install(settings);
    }
    Start(true);

    EXPECT_TRUE(Has("first run started"));
    // The first run does not wait for this milestone to be told, so it is awaited separately after
    // Start has returned.
    ASSERT_TRUE(StepUntilOrWallClockLimit(
        host_, [this] { return Has("login: no server answer, new account written"); }));
    EXPECT_TRUE(SaveFileExists(host_));
}

INSTANTIATE_TEST_SUITE_P(Status, StartUpServerFailureTest, ::testing::Values(0, 500));

TEST_F(StartUpTest, OnlineDeviceWhoseSaveIsThePlayersDoesNotAskTheServer) {
    GiveDeviceASave();
    // A save together with this key marks the save as the player's own. With the save alone, the
    // device could still take the server's record.
    engine::PlayerPrefs::SetInt(DataManager::InitDataLocalKey, 1);
    Start(true);

    // No request at all passes too. Only the last request is looked at, and it may be one for
    // something other than the player's record.
    const auto last = server_.LastRequest();
    EXPECT_TRUE(!last || last->path.find("player/get") == std::string::npos);
    EXPECT_FALSE(DownloadDataManager::ServerPlayerData);
    EXPECT_TRUE(Has("login: local save kept"));
    EXPECT_TRUE(Reached("progress 0.5"));
    EXPECT_TRUE(Has("main menu shown"));
}

TEST_F(StartUpTest, CancelledSaveChoiceWaitNeverLoadsTheMainScene) {
    GiveDeviceASave();
    // BeginStart leaves the stepping to the test, which can then stop at progress 0.2 and act
    // while the save choice is still being waited for.
    BeginStart(false);
    ASSERT_TRUE(host_.StepUntil([this] { return Reached("progress 0.2"); }, kMaxFrames));
    // Destroying this object is what cancels the wait.
    engine::Destroy(engine::GameObject::Find("DownloadDataManager"));
    ASSERT_TRUE(host_.StepUntil([this] { return Has("the save choice ended this start"); }, kMaxFrames));
    // The extra frames give a start that wrongly went on the time to reach 0.6 or load the scene.
    // Without them the two checks below could pass too early.
    host_.Step(120);

    EXPECT_FALSE(Reached("progress 0.6"));
    EXPECT_EQ(engine::SceneManager::GetSceneByName(SceneNameText(SCENE_NAME::S_Main)), nullptr);
}

// Each step fails once; the start logs it and still ends in the main menu.
class StartUpFailureTest : public StartUpTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StartUpFailureTest, AFailingStepIsLoggedAndTheStartGoesOn) {
    const std::string failing = GetParam();
    GiveDeviceASave();
    bool failed = false;
    // Only the first announcement of the step throws, so a second attempt at it succeeds. The
    // lambda refers to locals of this test, and TearDown clears the hook before the next test.
    StartSequence::BeforeStep = [&](std::string_view step) {
        if (step != failing || failed) return;
        failed = true;
        throw std::runtime_error("injected");
    };
    engine::LogCapture log;
    Start(false);

    // Guards the parameter list: a name that no step announces would leave this false, and the
    // test would otherwise prove nothing about it.
    EXPECT_TRUE(failed);
    // For "Analytics" the text looked for is "Start-up step 'Analytics' failed: injected".
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Start-up step '" + failing + "' failed: injected"));
    EXPECT_TRUE(Has("main menu shown"));
    EXPECT_EQ(CurrentGameState(), GameState::MainMenu);
}

// "StartFirstRun" is not among these because the test gives the device a save, which leads to the
// main menu. It has its own test below.
INSTANTIATE_TEST_SUITE_P(EveryStep, StartUpFailureTest,
                         ::testing::Values("InitData", "RemoteDataBegin", "TimeService", "FeatureServices",
                                           "StageOfferRules", "SignInProviders", "Purchases", "Analytics",
                                           "EventSdk", "LocalLoginStep", "ApplyServerSave", "SaveConflict",
                                           "SaveChoice", "CoreRemoteData", "LoadMainScene", "LoginTracking",
                                           "StageConfig", "Prewarm", "X2SpeedSync", "LoadMap", "SpawnPlayer",
                                           "ShowMainMenu"));

// The device has no save, so the start heads for the first run. The hook throws at every attempt,
// which leaves the main menu as the way out.
TEST_F(StartUpTest, FailureToStartTheFirstRunFallsBackToTheMainMenu) {
    bool failed = false;
    StartSequence::BeforeStep = [&](std::string_view step) {
        if (step != "StartFirstRun") return;
        failed = true;
        throw std::runtime_error("injected");
    };
    Start(false);

    EXPECT_TRUE(failed);
    EXPECT_FALSE(Has("first run started"));
    EXPECT_TRUE(Has("main menu shown"));
}

}  // namespace
}  // namespace game::testing
