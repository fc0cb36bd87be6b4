/*
 * Checks what a start tells and leaves behind when something goes wrong or takes long: steps that
 * keep failing, a save that cannot be written or read, and servers that are silent or stalled. It
 * also covers a retry and a full reload, where the same test waits for a second end and must first
 * reset the fixture's ended value. Tests that replace a StartSequence callback do so after
 * BeginStart, which installs its own. Waits on servers are bounded by wall-clock time, because
 * their answers do not follow the host's frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "account/account_sync_flow.h"
#include "app/download_data_manager.h"
#include "app/game_reloader.h"
#include "app/start_up_fixture.h"
#include "app/ui_loading_layer.h"
#include "config/remote_data/app_identity.h"
#include "core/time/time_service.h"
#include "data/json/player_data_json.h"
#include "data/local_database_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/time.h"
#include "support/loopback_remote_data_site.h"

namespace game::testing {
namespace {

using Answer = LoopbackGameServer::Answer;

// Gives an empty string when the loading screen or its component is not there, so it can be called
// at any point of a start.
std::string LoadingStatus() {
    engine::GameObject* screen = engine::GameObject::Find("UILoadingLayer");
    UILoadingLayer* layer = screen ? screen->GetComponent<UILoadingLayer>() : nullptr;
    return layer ? layer->StatusText() : "";
}

// A step that fails on every attempt ends the start on an error with a retry; the retry, once the fault is
// gone, reaches the main menu.
class StartUpEssentialStepTest : public StartUpTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StartUpEssentialStepTest, FailingEveryAttemptEndsOnAnErrorWithARetry) {
    const std::string failing = GetParam();
    GiveDeviceASave();
    int attempts = 0;
    bool faulty = true;
    // Throws at every attempt while faulty is set, and counts only those attempts. Clearing the
    // flag later lets the same hook stay in place for the retry.
    StartSequence::BeforeStep = [&](std::string_view step) {
        if (step != failing || !faulty) return;
        ++attempts;
        throw std::runtime_error("injected");
    };
    engine::LogCapture log;
    std::string statusAtEnd;
    BeginStart(false);
    // Replaces the callback BeginStart has just installed, so it must come after that call and
    // must set ended itself, or the wait below would run to its limit.
    StartSequence::OnEnded = [&](StartEnd end) {
        ended = end;
        // Read at the very moment the start ends, so nothing that happens in later frames can
        // change the text.
        statusAtEnd = LoadingStatus();
    };
    ASSERT_TRUE(StepUntilOrWallClockLimit(host_, [this] { return ended.has_value(); }));

    EXPECT_EQ(ended, StartEnd::Failed);
    EXPECT_EQ(attempts, StartSequence::kEssentialStepAttempts);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a retry is offered"));
    EXPECT_TRUE(Reached("error: "));
    EXPECT_FALSE(Has("main menu shown"));
    // The wording is checked for this step alone. For ShowMainMenu the "error: " milestone is
    // enough.
    if (failing == "LoadMainScene") {
        EXPECT_NE(statusAtEnd.find("could not be loaded"), std::string::npos);
    }

    faulty = false;
    // Without the reset the next wait would return at once on the old Failed value.
    ended.reset();
    ASSERT_TRUE(StartSequence::RetryFailedStep());
    ASSERT_TRUE(StepUntilOrWallClockLimit(host_, [this] { return ended.has_value(); }));
    EXPECT_EQ(ended, StartEnd::MainMenu);
    EXPECT_TRUE(Has("main menu shown"));
    // Once the retry has succeeded no failed step is left, so a further call has nothing to repeat
    // and returns false.
    EXPECT_FALSE(StartSequence::RetryFailedStep());
}

// Failing once, these same two steps still let the start reach the main menu, as
// StartUpFailureTest shows. Here the attempts run out.
INSTANTIATE_TEST_SUITE_P(EveryAttempt, StartUpEssentialStepTest,
                         ::testing::Values("LoadMainScene", "ShowMainMenu"));

TEST_F(StartUpTest, AnUnwritableSaveIsToldAsAFailedSave) {
    // A folder where the temporary save file must go: every write of the save fails.
    std::filesystem::create_directory(host_.dataFolder() / LocalDatabaseManager::kTemporaryFileName);
    Start(false);

    EXPECT_TRUE(Has("login: offline, new account not written (the save failed), kept in memory"));
    // Has matches whole milestones, so this is not met by the "not written" text above. Only one
    // of the two may be told.
    EXPECT_FALSE(Has("login: offline, new account written"));
    // A failed write does not hold the player back: the first run starts on the account in memory.
    EXPECT_EQ(ended, StartEnd::FirstRun);
}

TEST_F(StartUpTest, MilestonesFollowTheOrderOfEvents) {
    GiveDeviceASave();
    Start(false);

    const int menu = IndexOf("main menu shown");
    // IndexOf gives -1 for a milestone that was not told. The loop would then begin at index 0 and
    // report progress values that are in order.
    ASSERT_GE(menu, 0);
    // With the menu at index 9, the check covers index 10 and up: nothing there may begin with
    // "progress ".
    for (size_t i = static_cast<size_t>(menu) + 1; i < milestones.size(); ++i) {
        EXPECT_NE(milestones[i].rfind("progress ", 0), 0u) << milestones[i] << " told after the main menu";
    }
    EXPECT_TRUE(Has("remote data: built-in data, no download"));
}

// The player's own save became unreadable while "InitDataLocalKey_VQ" stayed set.
class UnreadableSaveTest : public StartUpTest {
protected:
    // The base SetUp goes first, as the host and the server are used right after it. The result is
    // a device whose key claims a save of the player's own, a file that does not parse, and a
    // server that holds level 7.
    void SetUp() override {
        StartUpTest::SetUp();
        serverRecord_ = *LocalDatabaseManager::CreateNewAcc();
        serverRecord_.LevelDisplay = 7;
        serverRecord_.LevelProgress = 7;
        // Kept as text so that a test can tell whether the server's copy was replaced at all, not
        // just whether its level changed.
        serverJson_ = PlayerDataToJson(serverRecord_);
        server_.PutDeviceSave(DeviceId(), serverJson_);
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement, before any start reads it.
        std::ofstream(host_.dataFolder() / LocalDatabaseManager::kMainFileName, std::ios::binary)
            << "not a save";
        engine::PlayerPrefs::SetInt(DataManager::InitDataLocalKey, 1);
    }

    // Gives -1 when the server holds nothing for this device, which cannot be mistaken for the
    // expected 7.
    int ServerLevel() const {
        const std::optional<std::string> stored = server_.DeviceSave(DeviceId());
        return stored ? PlayerDataFromJson(*stored).LevelDisplay : -1;
    }

    PlayerData serverRecord_;
    std::string serverJson_;
};

TEST_F(UnreadableSaveTest, TheServersRecordIsFetchedAndInstalledNotOverwritten) {
    Start(true);

    EXPECT_TRUE(Has("login: server record installed"));
    ASSERT_TRUE(DataManager::PlayerData);
    EXPECT_EQ(DataManager::PlayerData->LevelDisplay, 7);
    // Saves once more after the start. Had a new account been installed, this save could carry it
    // to the server, and the level there would no longer be 7.
    Await(DataManager::SavePlayerData());
    EXPECT_EQ(ServerLevel(), 7);
}

TEST_F(UnreadableSaveTest, WithoutAServerAnswerTheNewAccountIsNeverUploaded) {
    server_.SetAnswer(Answer::ServerError500);
    Start(true);
    ASSERT_TRUE(StepUntilOrWallClockLimit(host_, [this] { return Reached("login: no server answer"); }));
    // The server takes requests again, so if the save below leaves its record alone, that is the
    // game's own doing and not the effect of an error answer.
    server_.SetAnswer(Answer::Normal);
    Await(DataManager::SavePlayerData());

    EXPECT_EQ(server_.DeviceSave(DeviceId()), serverJson_);
    // The key has to outlast the save: it records that the account was made without seeing the
    // server's record.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(StartSequence::ServerRecordUnseenKey));
}

TEST_F(StartUpTest, ALaterAnswerInstallsTheServersRecordOverTheAccountMadeWithoutIt) {
    PlayerData local = *LocalDatabaseManager::CreateNewAcc();
    local.LevelDisplay = 1;
    DataManager::PlayerData = local;
    DataManager::ExistPlayerData = true;
    // Marks the level 1 account as made without a server answer, the state in which a later record
    // may replace it.
    engine::PlayerPrefs::SetInt(StartSequence::ServerRecordUnseenKey, 1);
    PlayerData record = *LocalDatabaseManager::CreateNewAcc();
    record.LevelDisplay = 9;
    auto sequence = std::make_shared<StartSequence>();
    // No scene is loaded here. The two calls play the login by hand: the answer is handed over
    // first, then the login acts on it.
    sequence->OnGetPlayerDataDone(record);
    sequence->TryLoginAccount();

    ASSERT_TRUE(DataManager::PlayerData);
    EXPECT_EQ(DataManager::PlayerData->LevelDisplay, 9);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StartSequence::ServerRecordUnseenKey));
}

TEST_F(StartUpTest, ASilentGameServerIsWaitedForVisiblyAndTheStartGoesOn) {
    server_.SetAnswer(Answer::HoldPastTimeOut);
    std::string statusSeen;
    BeginStart(true);
    // The condition is evaluated again and again during the wait, so it also samples the screen,
    // keeping the first text that is not empty. After the wait the loading screen may be gone.
    ASSERT_TRUE(StepUntilOrWallClockLimit(host_, [&] {
        if (statusSeen.empty()) statusSeen = LoadingStatus();
        return ended.has_value();
    }));

    EXPECT_TRUE(Reached("waiting: connecting to the game server"));
    // Only the beginning is compared, as what follows the bracket is not fixed. An empty
    // statusSeen fails too, since rfind then gives npos.
    EXPECT_EQ(statusSeen.rfind("connecting to the game server (", 0), 0u) << statusSeen;
    EXPECT_TRUE(Reached("login: no server answer"));
    EXPECT_EQ(ended, StartEnd::FirstRun);
}

// A fixed frame step races through frame time; the core remote data is still waited for on the wall clock.
TEST_F(StartUpTest, TheCoreRemoteDataIsWaitedForInWallClockTimeWhateverTheStep) {
    AppIdentity::SetVersion("1.4.2");
    LoopbackRemoteDataSite site(host_.dataFolder() / "site");
    // The version in this path must match the one given to AppIdentity, or the game would not find
    // the published data.
    site.Publish("1.4.2/android", LoopbackRemoteDataSite::SampleVersion(2, {1}));
    site.SetFault("Remote_StageDb.bytes", SiteFault::Stall, 1);
    GiveDeviceASave();
    // Stays at -1 if "progress 0.6" is never told, which the check at the end would then reveal.
    int installedAtSceneLoad = -1;
    BeginStart(false);
    // The settings source, reachability and milestone callback are set after BeginStart, because
    // BeginStart sets the last two itself and would overwrite them.
    RemoteDataManager::SetSettingsSource([&site] {
        RemoteDataSettingsSO settings;
        settings.BaseUrl = site.RootUrl();
        return std::optional<RemoteDataSettingsSO>(settings);
    });
    engine::DeviceInfo::SetReachabilityOverride(true);
    StartSequence::CoreRemoteDataWaitSeconds = 60;
    // Still records every milestone, since Reached reads that list, and notes the installed
    // version at 0.6, when the wait for the core data must be over.
    StartSequence::OnMilestone = [&](const std::string& milestone) {
        milestones.push_back(milestone);
        if (milestone == "progress 0.6")
            installedAtSceneLoad = RemoteDataManager::Instance().InstalledMasterVersion();
    };
    // Waits until the request really hangs, so the frames below pass during the download and not
    // before it.
    ASSERT_TRUE(StepUntilOrWallClockLimit(host_, [&] { return site.StalledNow() == 1; }));
    host_.Step(600);  // ten seconds of frames, far past the check's own bound
    site.ReleaseStalls();
    ASSERT_TRUE(StepUntilOrWallClockLimit(
        host_, [this] { return ended.has_value() && Reached("remote data: Updated"); }));

    EXPECT_EQ(installedAtSceneLoad, 2);
    EXPECT_TRUE(Reached("remote data: Updated to v2"));
    // These values are static and outlive the test, so they are put back for the tests that
    // follow.
    StartSequence::CoreRemoteDataWaitSeconds = 3;
    AppIdentity::SetVersion(AppIdentity::kDefaultVersion);
}

// A returning player's game, started offline, reloaded after its save on disk was replaced.
TEST_F(StartUpTest, AReloadRunsTheStartAgainOnTheSaveOnDisk) {
    GiveDeviceASave(3);
    Start(false);
    ASSERT_EQ(ended, StartEnd::MainMenu);
    ASSERT_EQ(DataManager::PlayerData->LevelDisplay, 3);

    // The disk now holds level 7 while DataManager still holds 3. Finding 7 after the reload shows
    // that the file was read again.
    std::optional<PlayerData> replaced = LocalDatabaseManager::LoadPlayerData();
    replaced->LevelDisplay = 7;
    Await(LocalDatabaseManager::SavePlayerData(*replaced));
    // This record and the stopped time scale are leftovers planted for the reload to clear.
    DownloadDataManager::ServerPlayerData = *replaced;
    engine::Time::SetTimeScale(0.0f);
    const int versionBefore = AccountSyncFlow::ChoiceVersion();
    // Both records of the first start are emptied. Otherwise the wait below would end at once on
    // its MainMenu.
    ended.reset();
    milestones.clear();

    // No frame is stepped between this call and the checks below, so the cleaning up they look for
    // must happen before the task first waits.
    engine::Task<void> reload = GameReloader::ReloadAsync();
    EXPECT_TRUE(GameReloader::IsReloading());
    // A second request while one runs does nothing.
    EXPECT_TRUE(GameReloader::ReloadAsync().IsCompleted());
    EXPECT_FALSE(TimeService::IsRunning());
    EXPECT_FALSE(DownloadDataManager::ServerPlayerData.has_value());
    EXPECT_GT(AccountSyncFlow::ChoiceVersion(), versionBefore);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    ASSERT_TRUE(StepUntilOrWallClockLimit(host_, [this] { return ended.has_value(); }))
        << ::testing::PrintToString(milestones);
    EXPECT_TRUE(reload.IsCompleted());
    EXPECT_FALSE(GameReloader::IsReloading());
    EXPECT_EQ(ended, StartEnd::MainMenu);
    EXPECT_EQ(DataManager::PlayerData->LevelDisplay, 7);
    EXPECT_TRUE(TimeService::IsRunning());
}

}  // namespace
}  // namespace game::testing
