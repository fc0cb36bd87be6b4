// Index: which server saves are known; the conflict check; the save choice as a state machine and its
// edge cases; the flush and poll loops.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "account/account_cloud_save.h"
#include "account/account_sync_flow.h"
#include "account/account_sync_text.h"
#include "account/game_server_fixture.h"
#include "account/linked_player_fixture.h"
#include "account/session_manager.h"
#include "config/game_config.h"
#include "data/data_manager.h"
#include "data/data_manager_links.h"
#include "data/json/player_data_json.h"
#include "data/local_database_manager.h"
#include "engine/net/network_reachability.h"
#include "engine/platform/device_info.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/player_prefs.h"
#include "engine/time.h"
#include "support/await_on_host.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// A linked player with a loaded local save and the account's server save on a loopback game server.
class SaveConflictTest : public testing::LinkedPlayerTest {
protected:
    // Device id and time are the two halves of the stamp the check remembers: ("device-2", 12)
    // becomes "device-2|12". A nullopt id leaves the save without a device, which gives no stamp
    // at all.
    void PutServerSaveOf(std::optional<std::string> deviceId, int64_t updatedAt) {
        PlayerData save;
        save.DeviceId = std::move(deviceId);
        save.UpdatedAt = updatedAt;
        save.NickName = "server";
        PutServerSave(PlayerDataToJson(save));
    }

    bool HasConflict() { return Await(AccountSyncFlow::HasUnresolvedConflictAsync()); }

    // Lets a test watch a check that is still running. The flag is shared because the coroutine
    // outlives the call that started it, and it turns true after the check has ended. A check that
    // throws leaves it false, so a waiting test runs into its wall-clock limit.
    static engine::Task<void> CheckAndNote(std::shared_ptr<bool> done) {
        engine::Task<void> check = AccountSyncFlow::CheckSaveConflictAsync();
        co_await std::move(check);
        *done = true;
    }
};

// One row of the check. `deviceId` and `updatedAt` describe the server's save, `ownUploadedAt` and
// `knownBefore` are the two preferences written before the question, and `conflict` and
// `knownStamp` are what must come out.
struct KnownCase {
    const char* name;
    std::optional<std::string> deviceId;
    int64_t updatedAt;
    std::string ownUploadedAt;
    std::string knownBefore;
    bool conflict;
    std::string knownStamp;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the type's own namespace.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const KnownCase& c, std::ostream* os) {
    *os << c.name;
}

class KnownServerSaveTest : public SaveConflictTest, public ::testing::WithParamInterface<KnownCase> {};

// Every row costs exactly one request, whatever the answer. The save with time 12 from device-2 is
// in sync because 12 equals the remembered own upload, and its stamp "device-2|12" is then stored.
// Time 14 matches neither "13" nor "device-2|13", so it is a conflict.
TEST_P(KnownServerSaveTest, KnownSavesAreInSyncAndAnotherDevicesSaveIsAConflict) {
    const KnownCase& c = GetParam();
    PutServerSaveOf(c.deviceId, c.updatedAt);
    PlayerPrefs::SetString(AccountSyncFlow::kOwnUploadedAtKey, c.ownUploadedAt);
    PlayerPrefs::SetString(AccountSyncFlow::kKnownServerSaveKey, c.knownBefore);
    const int requestsBefore = server_.RequestCount();

    EXPECT_EQ(HasConflict(), c.conflict);

    EXPECT_EQ(server_.RequestCount(), requestsBefore + 1);
    EXPECT_EQ(AccountSyncFlow::IsChoicePending(), c.conflict);
    // A conflict writes the mark for the next start and records no sync time; a save in sync does
    // the opposite. The two results exclude each other on each row.
    EXPECT_EQ(PlayerPrefs::HasKey(AccountSyncFlow::kPendingUseServerSaveKey), c.conflict);
    EXPECT_EQ(AccountSyncFlow::LastSyncRealtime().has_value(), !c.conflict);
    // A conflict must leave the old stamp alone. If the check stored "device-2|14" here, the next
    // check would take that save for a known one and the player would not be asked.
    EXPECT_EQ(PlayerPrefs::GetString(AccountSyncFlow::kKnownServerSaveKey), c.knownStamp);
}

// A linked device's save can carry the device id, an underscore and the account id. The check has
// to take this longer form for this device too.
const std::string kLinkedDeviceId = std::string("device-1_") + testing::LinkedPlayerTest::kExternalId;

// The rows run from the reasons a save counts as known (own device id, linked id, own upload time,
// no device id, stamp accepted before) to the one where no reason holds. gtest builds test names
// from the last argument, so `name` may hold letters and digits but no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, KnownServerSaveTest,
    ::testing::Values(KnownCase{"ThisDevice", "device-1", 10, "", "", false, "device-1|10"},
                      KnownCase{"LinkedDeviceId", kLinkedDeviceId, 11, "", "", false,
                                kLinkedDeviceId + "|11"},
                      KnownCase{"OwnUploadFromElsewhere", "device-2", 12, "12", "", false, "device-2|12"},
                      KnownCase{"NoDeviceId", std::nullopt, 13, "", "", false, ""},
                      KnownCase{"AcceptedBefore", "device-2", 15, "", "device-2|15", false, "device-2|15"},
                      KnownCase{"AnotherDevice", "device-2", 14, "13", "device-2|13", true, "device-2|13"}),
    [](const auto& row) { return std::string(row.param.name); });

// Saving asks the conflict question before it uploads. When the answer is a conflict, the upload
// does not even begin, so the count stays 0, and the pending mark keeps the upload owed.
TEST_F(SaveConflictTest, ConflictHoldsTheUploadBackAndTheServerSaveStays) {
    PutServerSaveOf("device-2", 99);
    // The whole JSON is compared later, not just a field, so any write to the server's copy would
    // show.
    const std::string serverJson = ServerSaveJson();

    Await(DataManager::SavePlayerData());

    EXPECT_TRUE(AccountSyncFlow::IsChoicePending());
    EXPECT_TRUE(PlayerPrefs::HasKey(DataManager::PendingServerSaveKey));
    EXPECT_EQ(AccountSyncFlow::UploadCount(), 0);
    EXPECT_EQ(ServerSaveJson(), serverJson);
    // Asked again, the pending choice answers without a request.
    const int requestsBefore = server_.RequestCount();
    EXPECT_TRUE(HasConflict());
    EXPECT_EQ(server_.RequestCount(), requestsBefore);
}

// The same foreign save is asked about twice: inside the grace after a sync it goes unseen and
// costs no request, past the grace it is found with one request.
TEST_F(SaveConflictTest, ServerIsNotAskedWithinThreeSecondsOfASync) {
    PutServerSaveOf("device-2", 99);
    AccountSyncFlow::MarkServerInSync();
    const int requestsBefore = server_.RequestCount();
    EXPECT_FALSE(HasConflict());
    EXPECT_EQ(server_.RequestCount(), requestsBefore);

    // The cast drops a fraction of a frame, so one more frame is added to land past the end of the
    // grace and not just before it.
    host_.Step(static_cast<int>(AccountSyncFlow::kInSyncSeconds / host_.frameSeconds()) + 1);
    EXPECT_TRUE(HasConflict());
    EXPECT_EQ(server_.RequestCount(), requestsBefore + 1);
}

// An error, a missing save or an unreadable body counts neither as a conflict nor as a sync.
// Because no sync time is recorded, the grace does not swallow the question of the next round, so
// each answer really gets tested.
TEST_F(SaveConflictTest, NoAnswerOrNoSaveOnTheServerChangesNothing) {
    for (auto answer : {testing::LoopbackGameServer::Answer::NotFound404,
                        testing::LoopbackGameServer::Answer::ServerError500,
                        testing::LoopbackGameServer::Answer::MalformedBody}) {
        server_.SetAnswer(answer);
        EXPECT_FALSE(HasConflict());
        EXPECT_FALSE(AccountSyncFlow::IsChoicePending());
        EXPECT_FALSE(AccountSyncFlow::LastSyncRealtime().has_value());
    }
}

// An upload that began, or began and ended, while the check's request was out makes its answer stale.
TEST_F(SaveConflictTest, AnAnswerThatCrossedAnUploadIsDropped) {
    PutServerSaveOf("device-2", 99);
    for (bool uploadEnds : {false, true}) {
        // Each round has its own flag; one shared by both rounds would already be true when the
        // second begins.
        auto done = std::make_shared<bool>(false);
        CheckAndNote(done).Forget();
        // The check must still be waiting for its answer here. Had it ended, the upload below
        // would not cross it and the round would prove nothing.
        ASSERT_FALSE(*done);
        AccountSyncFlow::BeginServerUpload();
        // In the first round an upload is still running when the answer arrives; in the second
        // none is, though one has come and gone. Looking at running uploads alone would miss the
        // second. The upload ends as failed, so even one that stored no time makes the answer
        // stale.
        if (uploadEnds) AccountSyncFlow::EndServerUpload(0, false);
        ASSERT_TRUE(testing::StepUntilOrWallClockLimit(host_, [done] { return *done; }));
        EXPECT_FALSE(AccountSyncFlow::IsChoicePending()) << uploadEnds;
        EXPECT_FALSE(PlayerPrefs::HasKey(AccountSyncFlow::kPendingUseServerSaveKey)) << uploadEnds;
        // Closes the first round's upload, so that the second round does not start with one still
        // running.
        if (!uploadEnds) AccountSyncFlow::EndServerUpload(0, false);
    }
}

using testing::StepUntilOrWallClockLimit;

// The outer optional tells a wait that is still going (empty) from one that ended, whose answer
// may itself be true or false. The default token cannot be cancelled.
engine::Task<void> RecordSaveChoiceWait(std::shared_ptr<std::optional<bool>> out) {
    engine::Task<bool> wait = AccountSyncFlow::WaitForSaveChoiceAsync({});
    const bool answer = co_await std::move(wait);
    *out = answer;
}

// Frames of a little more than the time a dismissed choice takes to come back.
constexpr int kReshowFrames = 45;

// Puts the save choice on a screen and answers it as a player would. The nick names show which
// side won: "device" is this device's save and "server" the foreign one, read separately from the
// local file and from the server.
class SaveChoiceTest : public testing::LinkedPlayerTest {
protected:
    void SetUp() override {
        LinkedPlayerTest::SetUp();
        // The choice needs a layer manager to show its popup, so this comes before any test can
        // make a choice pending.
        AddLayerManager();
        // This device's save, on disk and as the account's.
        Await(DataManager::SavePlayerData());
        ASSERT_EQ(ServerNickName(), "device");
    }

    // Another device's save reaches the server and the check finds it: the choice is on screen.
    void MakeChoicePending(const std::string& serverNick = "server", int64_t updatedAt = 99) {
        PutServerSave(ForeignSaveJson(serverNick, updatedAt));
        Await(AccountSyncFlow::CheckSaveConflictAsync());
        // The ASSERT_ macros return without a value, so this helper has to keep its void return
        // type.
        ASSERT_TRUE(AccountSyncFlow::IsChoicePending());
        ASSERT_NE(TopAccountPopup(), nullptr);
    }

    // The player chose once already in this process (this device's save), then another device saved again.
    void MakeLaterChoicePending() {
        // The first foreign save has time 50 and the one below the default 99, so the second is a
        // new save and not the one already answered.
        MakeChoicePending("first", 50);
        Choose(&AccountSyncLayerData::OnKeepLocal);
        ASSERT_FALSE(AccountSyncFlow::IsChoicePending());
        // Keeping the local save has just brought the server in sync. Without stepping past the
        // grace the next check would not ask the server, and no second choice would come up.
        host_.Step(static_cast<int>(AccountSyncFlow::kInSyncSeconds / host_.frameSeconds()) + 1);
        MakeChoicePending();
    }

    // Presses one side of the popup on top, as its button does, and waits for the choice to end.
    void Choose(engine::Action AccountSyncLayerData::*side) {
        // `side` points to one of the two button members, so one helper serves both. The data is
        // copied first because the popup that owns it is closed before the button's action runs.
        const AccountSyncLayerData data = TopAccountPopupData();
        layers->CloseLastLayerGroup();
        host_.Step(1);
        (data.*side)();
        // The answer starts work with the server, which replies in real time and not in host
        // frames. Hence the wait goes by a condition with a wall-clock limit, not by a number of
        // frames.
        ASSERT_TRUE(StepUntilOrWallClockLimit(host_, [] { return !AccountSyncFlow::IsChoicePending(); }));
    }

    // Reads the file on disk, not the save in memory, so it shows what a restart would load. A
    // missing file and a save without a nick name both give an empty string.
    static std::string LocalFileNick() {
        std::optional<PlayerData> saved = LocalDatabaseManager::LoadPlayerData();
        return saved && saved->NickName ? *saved->NickName : std::string();
    }
    // Counts the copies set aside when a server save replaced the local file. A fixture may
    // already have some, so a test that cares about growth takes the count before and after.
    static int KeptFiles() {
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(engine::PersistentFiles::Root())) {
            if (entry.path().filename().string().starts_with("playerData_VQ.dat.replaced-")) ++kept;
        }
        return kept;
    }
};

// The inputs of the state machine: the two answers, closing without an answer, a long time without
// any input, and a reload of the game under an open choice.
enum class ChoiceEvent { UseCloud, KeepLocal, Dismiss, TenFocusedMinutes, Reload };

// One transition. The first two fields after the name give the starting state and the event, and
// the rest the state expected once the event and the reshow time have passed.
struct ChoiceCase {
    const char* name;
    bool choseBefore;  // from: the first choice of the process, or a later one
    ChoiceEvent event;
    // to:
    bool pending;
    bool popupOnTop;
    // Whether the stored mark survives. It can be true while `pending` is false: after a reload
    // the choice is gone from memory but still owed at the next start.
    bool askedAtNextStart;
    const char* localNick;
    const char* serverNick;
    int reloads;
    // How many replaced files the event adds, not how many there are in total.
    int keptFiles;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveChoiceMachineTest : public SaveChoiceTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SaveChoiceMachineTest, MovesFromPendingOnTheEvent) {
    const ChoiceCase& c = GetParam();
    if (c.choseBefore) {
        MakeLaterChoicePending();
    } else {
        MakeChoicePending();
    }
    const int keptBefore = KeptFiles();
    // A copy taken before the event, so the reload case can press the buttons of a popup whose
    // choice no longer exists.
    const AccountSyncLayerData shown = TopAccountPopupData();
    EXPECT_TRUE(shown.Warning.empty());
    EXPECT_NE(shown.Local, nullptr);
    EXPECT_NE(shown.Server, nullptr);

    switch (c.event) {
        case ChoiceEvent::UseCloud:
            Choose(&AccountSyncLayerData::OnUseServer);
            break;
        case ChoiceEvent::KeepLocal:
            Choose(&AccountSyncLayerData::OnKeepLocal);
            break;
        case ChoiceEvent::Dismiss:
            DismissTopPopup();
            break;
        case ChoiceEvent::TenFocusedMinutes:
            // Ten minutes of frames without a press. The choice may not time out or decide for the
            // player, so the row expects the same state as before, popup included.
            host_.Step(static_cast<int>(600 / host_.frameSeconds()));
            break;
        case ChoiceEvent::Reload:
            // A reload, then the old popup's buttons: they belong to a choice that is gone.
            AccountSyncFlow::ResetState();
            // Both old buttons must do nothing: the row expects no reload, and each side keeping
            // its own nick name.
            shown.OnUseServer();
            shown.OnKeepLocal();
            // Gives work wrongly started by the old buttons some frames to show itself before the
            // checks.
            host_.Step(5);
            // Takes the old popup away, so that the popup check below tells whether a new one has
            // come up.
            layers->CloseLastLayerGroup();
            break;
    }
    // Waits longer than a dismissed popup stays away. Only then does an empty screen mean that the
    // popup is not coming back, and a popup on top that it did.
    host_.Step(kReshowFrames);

    EXPECT_EQ(AccountSyncFlow::IsChoicePending(), c.pending);
    EXPECT_EQ(TopAccountPopup() != nullptr, c.popupOnTop);
    EXPECT_EQ(AskedAtNextStart(), c.askedAtNextStart);
    EXPECT_EQ(LocalFileNick(), c.localNick);
    EXPECT_EQ(ServerNickName(), c.serverNick);
    EXPECT_EQ(reloads, c.reloads);
    EXPECT_EQ(KeptFiles() - keptBefore, c.keptFiles);
    EXPECT_TRUE(SessionManager::IsActive());
}

// Dismissing differs by history: the first choice of the process stays closed until the next
// start, a later one comes back on screen. In both cases it stays pending and nothing is applied.
// Using the cloud save is the one row that reloads and sets a replaced file aside; keeping the
// local one overwrites the server without a reload.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveChoiceMachineTest,
    ::testing::Values(
        ChoiceCase{"UseCloud", false, ChoiceEvent::UseCloud, false, false, false, "server", "server", 1, 1},
        ChoiceCase{"KeepLocal", false, ChoiceEvent::KeepLocal, false, false, false, "device", "device", 0, 0},
        ChoiceCase{"DismissFirst", false, ChoiceEvent::Dismiss, true, false, true, "device", "server", 0, 0},
        ChoiceCase{"DismissLater", true, ChoiceEvent::Dismiss, true, true, true, "device", "server", 0, 0},
        ChoiceCase{"TenMinutesLater", true, ChoiceEvent::TenFocusedMinutes, true, true, true, "device",
                   "server", 0, 0},
        ChoiceCase{"Reload", false, ChoiceEvent::Reload, false, false, true, "device", "server", 0, 0}),
    [](const auto& row) { return std::string(row.param.name); });

// Play goes on under an open choice. The save reaches the disk as "played on" while the server
// keeps "server", and the upload stays owed so that it can follow once the choice is made.
TEST_F(SaveChoiceTest, APendingChoiceHoldsUploadsBackWhileLocalSavesGoOn) {
    MakeChoicePending();
    DataManager::PlayerData->NickName = "played on";
    Await(DataManager::SavePlayerData());
    EXPECT_EQ(LocalFileNick(), "played on");
    EXPECT_EQ(ServerNickName(), "server");
    EXPECT_TRUE(Owed());
}

TEST_F(SaveChoiceTest, AChoiceClosedUnansweredIsAskedAgainAtTheNextStartAndNothingIsApplied) {
    MakeChoicePending();
    DismissTopPopup();
    const int requestsBefore = server_.RequestCount();

    AccountSyncFlow::ResetState();  // the next start
    // False means that no server save was applied, although a foreign one was found. The start
    // turns the stored mark into a question and does not overwrite the local file by itself.
    EXPECT_FALSE(Await(AccountSyncFlow::TryApplyServerSaveOnOpenAsync()));
    EXPECT_EQ(server_.RequestCount(), requestsBefore + 1);
    EXPECT_TRUE(AccountSyncFlow::IsChoicePending());
    EXPECT_NE(TopAccountPopup(), nullptr);
    EXPECT_EQ(LocalFileNick(), "device");
    EXPECT_EQ(reloads, 0);

    // Another device's save this device took meanwhile: nothing left to ask.
    Choose(&AccountSyncLayerData::OnKeepLocal);
    // The mark is set again by hand after the local save has been kept. The server now holds this
    // device's own save, so the next start finds no conflict, drops the mark and asks nothing.
    AccountSyncFlow::SetUseServerOnOpenFlag();
    AccountSyncFlow::ResetState();
    EXPECT_FALSE(Await(AccountSyncFlow::TryApplyServerSaveOnOpenAsync()));
    EXPECT_FALSE(AskedAtNextStart());
    EXPECT_FALSE(AccountSyncFlow::IsChoicePending());
}

// Runs the three start-up steps in order without a connection. None sends a request, and the final
// wait returns true, which lets the start go on. The mark has to survive, or the open choice would
// be forgotten by the next start with a connection.
TEST_F(SaveChoiceTest, AnOfflineStartWithAnOpenChoiceStartsNormallyAndKeepsTheMark) {
    AccountSyncFlow::SetUseServerOnOpenFlag();
    engine::DeviceInfo::SetReachabilityOverride(false);
    const int requestsBefore = server_.RequestCount();

    EXPECT_FALSE(Await(AccountSyncFlow::TryApplyServerSaveOnOpenAsync()));
    Await(AccountSyncFlow::CheckSaveConflictAsync());
    EXPECT_TRUE(Await(AccountSyncFlow::WaitForSaveChoiceAsync({})));

    EXPECT_EQ(server_.RequestCount(), requestsBefore);
    EXPECT_TRUE(AskedAtNextStart());
    EXPECT_FALSE(AccountSyncFlow::IsChoicePending());
}

// A server that never answers holds the start no longer than its request limits.
TEST_F(SaveChoiceTest, AStartAgainstASilentServerGoesOnWithinTheRequestLimits) {
    AccountSyncFlow::SetUseServerOnOpenFlag();
    PutServerSave(ForeignSaveJson());
    server_.SetAnswer(testing::LoopbackGameServer::Answer::HoldPastTimeOut);
    // Each step ends by its request's own time-out, well within the awaiting's wall-clock patience.
    EXPECT_FALSE(Await(AccountSyncFlow::TryApplyServerSaveOnOpenAsync()));
    Await(AccountSyncFlow::CheckSaveConflictAsync());
    EXPECT_TRUE(Await(AccountSyncFlow::WaitForSaveChoiceAsync({})));

    // No answer is not the same as an answer without a conflict: the latter clears the mark,
    // silence has to leave it for a later start.
    EXPECT_TRUE(AskedAtNextStart());
    EXPECT_FALSE(AccountSyncFlow::IsChoicePending());
}

// The choice ends even though the upload got an error, so the player is not held in the popup. The
// upload stays owed and the server keeps its own save until a later attempt succeeds.
TEST_F(SaveChoiceTest, AFailedKeepLocalUploadTellsThePlayerAndClosesTheChoice) {
    MakeChoicePending();
    server_.SetAnswer(testing::LoopbackGameServer::Answer::ServerError500);
    Choose(&AccountSyncLayerData::OnKeepLocal);
    server_.SetAnswer(testing::LoopbackGameServer::Answer::Normal);

    EXPECT_EQ(LastFeedback(), AccountSyncText::KeepDevicePushFail());
    EXPECT_TRUE(Owed());
    EXPECT_EQ(ServerNickName(), "server");
}

TEST_F(SaveChoiceTest, TheLastThreeReplacedSaveFilesAreKept) {
    for (int64_t round = 1; round <= 5; ++round) {
        // The times run from 101 to 105, so each round brings a save not seen before and raises a
        // fresh choice.
        MakeChoicePending("server", 100 + round);
        Choose(&AccountSyncLayerData::OnUseServer);
        // The reload would have unlocked saves and read the new one.
        DataManager::InitData();
        // The save just loaded came from another device. It gets this device's id, so that what is
        // uploaded from here on counts as this device's own.
        DataManager::PlayerData->DeviceId = kDeviceId;
        engine::PlayerPrefs::SetInt(DataManager::InitDataLocalKey, 1);
        // The load's own repairs may save; the next check waits for that upload to end.
        ASSERT_TRUE(StepUntilOrWallClockLimit(host_, [] { return !AccountSyncFlow::IsUploadRunning(); }));
        // As the reload does: the sync state starts afresh, so the next check asks the server whenever that
        // upload ended.
        AccountSyncFlow::ResetState();
    }
    // Each round asks for one reload, which the fixture counts without carrying it out. Five
    // rounds set five files aside, of which the oldest two must be gone.
    EXPECT_EQ(reloads, 5);
    EXPECT_EQ(KeptFiles(), 3);
}

// The first wait of start-up ends at once without a screen; with one it lasts until the player chose.
TEST_F(SaveChoiceTest, StartUpWaitsForTheChoiceOnlyWhileAScreenShowsIt) {
    MakeChoicePending();
    auto waited = std::make_shared<std::optional<bool>>();
    RecordSaveChoiceWait(waited).Forget();
    // Thirty frames without an answer must not end the wait.
    host_.Step(30);
    EXPECT_FALSE(waited->has_value());

    Choose(&AccountSyncLayerData::OnKeepLocal);
    ASSERT_TRUE(StepUntilOrWallClockLimit(host_, [&] { return waited->has_value(); }));
    // The first star follows the shared pointer, the second reads the optional. The value has to
    // be true: the player chose, so the start goes on.
    EXPECT_TRUE(**waited);
}

// The game's own channel, whose conflict question fails the next `failures` times.
class FailingOnceCloudSave final : public CloudSaveChannel {
public:
    // Set by a test and counted down by each failing question. At 0 the class passes everything on
    // unchanged.
    int failures = 0;

    void RestoreSession() override { inner_.RestoreSession(); }
    void ClearSession() override { inner_.ClearSession(); }
    bool IsLinked() const override { return inner_.IsLinked(); }
    engine::Task<LinkedSaveCopy> GetLinkedCopyAsync() override { return inner_.GetLinkedCopyAsync(); }
    engine::Task<UploadOutcome> UploadLinkedCopyAsync(int64_t uploadedAt, std::string body) override {
        return inner_.UploadLinkedCopyAsync(uploadedAt, std::move(body));
    }
    // This is no coroutine, so the exception leaves the call itself and not an awaited task. The
    // caller has to cope with both. The count drops before the throw, so a test can read from it
    // that the question was asked.
    engine::Task<bool> HasUnresolvedConflictAsync() override {
        if (failures > 0) {
            --failures;
            throw std::runtime_error("the conflict question failed");
        }
        return inner_.HasUnresolvedConflictAsync();
    }
    engine::Task<void> GetGuestCopyAsync(std::string path, std::string deviceId,
                                         std::function<void(PlayerData)> onDone,
                                         std::function<void(int64_t)> onFail) override {
        return inner_.GetGuestCopyAsync(std::move(path), std::move(deviceId), std::move(onDone),
                                        std::move(onFail));
    }
    engine::Task<UploadOutcome> SaveGuestCopyAsync(std::string path, std::string deviceId,
                                                   std::string body) override {
        return inner_.SaveGuestCopyAsync(std::move(path), std::move(deviceId), std::move(body));
    }

private:
    // The real channel does all the work except the failing question, so uploads in these tests
    // reach the loopback server.
    AccountCloudSave inner_;
};

// The two loops of the cloud-save sync, started as at the application's start, with the game paused.
class AccountSyncLoopsTest : public testing::LinkedPlayerTest {
protected:
    void SetUp() override {
        LinkedPlayerTest::SetUp();
        // The old channel is remembered and the new one put in place before Init starts the loops,
        // so that even their first round goes through the failing channel.
        channel_ = std::make_shared<FailingOnceCloudSave>();
        previousChannel_ = DataManagerLinks::Get().CloudSave;
        DataManagerLinks::Get().CloudSave = channel_;
        AccountSyncFlow::Init();
        // Stops scaled time while frames go on. A loop that waited in game time would not reach
        // its next round, so these tests pass only if the loops count real time.
        engine::Time::SetTimeScale(0.0f);
    }
    void TearDown() override {
        // The links are shared by the whole process, so the channel put in by SetUp must not stay
        // behind for the next test.
        DataManagerLinks::Get().CloudSave = previousChannel_;
        LinkedPlayerTest::TearDown();
    }

    void StepSeconds(double seconds) { host_.Step(static_cast<int>(seconds / host_.frameSeconds())); }
    // Steps a little past the next round of a loop and lets its request end.
    bool StepPastRound(double seconds, const std::function<bool()>& done) {
        // The extra second makes sure the round has started. What is left is the server's reply,
        // which takes wall-clock time.
        StepSeconds(seconds + 1);
        return testing::StepUntilOrWallClockLimit(host_, done);
    }

    std::shared_ptr<FailingOnceCloudSave> channel_;
    std::shared_ptr<CloudSaveChannel> previousChannel_;
};

// With rounds of thirty seconds, nothing may happen by second 29. The round at 30 asks the
// question, which throws, and at 31 the upload is still owed. Stepping 31 more seconds passes the
// round at 60, which uploads. A loop ended by the exception would not get there.
TEST_F(AccountSyncLoopsTest, AnOwedUploadIsFlushedEveryThirtyRealSecondsAndOneFailureDoesNotStopIt) {
    engine::PlayerPrefs::SetInt(DataManager::PendingServerSaveKey, 1);
    channel_->failures = 1;
    StepSeconds(AccountSyncFlow::kFlushSeconds - 1);
    // No save has reached the server so far: SetUp here makes no first upload, so the server has
    // no nick name at all.
    EXPECT_EQ(ServerNickName(), std::nullopt);

    StepSeconds(2);
    EXPECT_EQ(channel_->failures, 0);
    EXPECT_TRUE(Owed());

    EXPECT_TRUE(StepPastRound(AccountSyncFlow::kFlushSeconds, [] { return !Owed(); }));
    EXPECT_EQ(ServerNickName(), "device");
}

// One second before the poll nothing is pending; the two seconds stepped next carry time one
// second past it. The poll merely reads, so the server's save stays as it was.
TEST_F(AccountSyncLoopsTest, TheConflictPollFindsAnotherDevicesSaveWhilePaused) {
    PutServerSave(ForeignSaveJson());
    StepSeconds(AccountSyncFlow::kConflictPollSeconds - 1);
    EXPECT_FALSE(AccountSyncFlow::IsChoicePending());

    EXPECT_TRUE(StepPastRound(1, [] { return AccountSyncFlow::IsChoicePending(); }));
    EXPECT_EQ(ServerNickName(), "server");
}

}  // namespace
}  // namespace game
