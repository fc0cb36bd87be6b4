/*
 * Runs DataManager saves and fetches against a loopback game server, then checks the requests
 * sent, the copies stored on the server and the marks left in PlayerPrefs. SetUp leaves a loaded
 * player whose local save counts as their own, with no upload pending. Link then picks guest or
 * linked account, server_.SetAnswer picks the reply, and Await runs the task to its end before
 * results are read. Prefs, the server and DataManager's static state are shared by the rows of a
 * table, so each loop resets what it depends on and compares counters with a value taken just
 * before the call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "account/account_sync_flow.h"
#include "account/game_server_fixture.h"
#include "account/session_manager.h"
#include "config/game_config.h"
#include "data/data_manager.h"
#include "data/json/player_data_json.h"
#include "data/local_database_manager.h"
#include "data/save_test_support.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/player_prefs.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using Answer = testing::LoopbackGameServer::Answer;

constexpr const char* kExternalId = "g-1";

// A loaded player whose local save is the player's record, saving to the loopback game server.
class ServerMirrorTest : public testing::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        // Guest copies on the server are looked up by this id in the tests below.
        PlayerPrefs::SetString(GameConfig::kDeviceIdKey, kDeviceId);
        DataManager::InitData();
        // Saves the load started end before the local save becomes the player's record.
        Await(DataManager::SavePlayerData());
        // With this key set, a guest save is uploaded and GetPlayerData asks the server nothing.
        // Tests that need a fetch, or a guest save that stays local, delete it again.
        PlayerPrefs::SetInt(DataManager::InitDataLocalKey, 1);
        // Cleared last, after the awaited save, so a mark seen in a test comes from that test.
        PlayerPrefs::DeleteKey(DataManager::PendingServerSaveKey);
    }

    // Switches between guest and linked account. Restore takes no arguments, so the external id
    // and provider have to be in the prefs before it is called.
    static void Link(bool linked) {
        if (!linked) {
            SessionManager::Clear();
            return;
        }
        PlayerPrefs::SetString(SessionManager::kExternalIdKey, kExternalId);
        PlayerPrefs::SetInt(SessionManager::kProviderKey, static_cast<int>(ExternalAuthProvider::Google));
        SessionManager::Restore();
        // Freshly in sync, so the upload goes out without asking the server about a conflict first.
        AccountSyncFlow::MarkServerInSync();
    }

    // Only the presence of the key counts, not its value.
    static bool Pending() { return PlayerPrefs::HasKey(DataManager::PendingServerSaveKey); }

    // Holds what the two callbacks of GetPlayerData received. Both fields stay empty if neither
    // ran, and a failure code of 0, which a time-out gives, stays distinct from no failure.
    struct Fetched {
        std::optional<PlayerData> record;
        std::optional<int64_t> failure;
    };

    // Both callbacks hold the shared result by value, so it stays alive as long as either of them
    // exists, and the copy returned is taken after the task has ended.
    Fetched Fetch() {
        auto fetched = std::make_shared<Fetched>();
        std::function<void(PlayerData)> onDone = [fetched](PlayerData record) { fetched->record = record; };
        std::function<void(int64_t)> onFail = [fetched](int64_t code) { fetched->failure = code; };
        Await(DataManager::GetPlayerData(onDone, onFail));
        return *fetched;
    }
};

// One save per row. The pending mark is gone after a 200 or 204 and present after a 404, a 500, a
// time-out or no network, with the same outcome for guest and linked players.
TEST_F(ServerMirrorTest, PendingMarkFollowsTheUploadOutcome) {
    struct Case {
        const char* name;
        bool linked;
        Answer answer;
        bool offline;
        bool pendingAfter;
    };
    // Time-outs last: their held requests are still answered on the server after the client gave up.
    const Case cases[] = {
        {"guest 200", false, Answer::Normal, false, false},
        {"guest 204", false, Answer::NoContent204, false, false},
        {"guest 404", false, Answer::NotFound404, false, true},
        {"guest 500", false, Answer::ServerError500, false, true},
        {"guest offline", false, Answer::Normal, true, true},
        {"linked 200", true, Answer::Normal, false, false},
        {"linked 204", true, Answer::NoContent204, false, false},
        {"linked 404", true, Answer::NotFound404, false, true},
        {"linked 500", true, Answer::ServerError500, false, true},
        {"linked offline", true, Answer::Normal, true, true},
        {"guest time-out", false, Answer::HoldPastTimeOut, false, true},
        {"linked time-out", true, Answer::HoldPastTimeOut, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Link(c.linked);
        PlayerPrefs::DeleteKey(DataManager::PendingServerSaveKey);
        // Rows run on the same prefs. Without this, the stamp written by "linked 200" would still
        // be there in "linked 404", which expects an empty text.
        PlayerPrefs::DeleteKey(DataManager::OwnUploadedAtKey);
        server_.SetAnswer(c.answer);
        // Set in each row, not just the offline ones, so that "guest offline" does not leave
        // "linked 200" without a network.
        engine::DeviceInfo::SetReachabilityOverride(!c.offline);
        const int requestsBefore = server_.RequestCount();
        const int linkedUploadsBefore = AccountSyncFlow::UploadCount();

        Await(DataManager::SavePlayerData());

        EXPECT_EQ(Pending(), c.pendingAfter);
        // An offline save sends nothing, yet still leaves the pending mark. The other rows send
        // exactly one request, so a failed upload is not retried within the same save.
        EXPECT_EQ(server_.RequestCount() - requestsBefore, c.offline ? 0 : 1);
        // UploadCount moves for linked uploads only, and also when they fail: "linked 500" expects
        // 1, "guest 200" expects 0.
        EXPECT_EQ(AccountSyncFlow::UploadCount() - linkedUploadsBefore, c.linked && !c.offline ? 1 : 0);
        // A linked row that leaves no mark is one whose upload succeeded. Only then is the
        // record's UpdatedAt stored, as text; guest uploads never store it.
        const bool linkedSuccess = c.linked && !c.pendingAfter;
        EXPECT_EQ(PlayerPrefs::GetString(DataManager::OwnUploadedAtKey),
                  linkedSuccess ? std::to_string(DataManager::PlayerData->UpdatedAt) : "");
        // A failed or timed-out upload must also end the running state.
        EXPECT_FALSE(AccountSyncFlow::IsUploadRunning());
    }
}

// A guest save goes to the copy kept under the device id, a linked one to the copy kept under
// provider and external id. The nickname tells the two apart.
TEST_F(ServerMirrorTest, UploadsCarryTheRecordToTheAccountItBelongsTo) {
    DataManager::PlayerData->NickName = "guest";
    Await(DataManager::SavePlayerData());
    ASSERT_TRUE(server_.DeviceSave(kDeviceId));
    EXPECT_EQ(PlayerDataFromJson(*server_.DeviceSave(kDeviceId)), *DataManager::PlayerData);

    Link(true);
    DataManager::PlayerData->NickName = "linked";
    Await(DataManager::SavePlayerData());
    auto saved = server_.AccountSaveOf(ExternalAuthProvider::Google, kExternalId);
    ASSERT_TRUE(saved);
    // The uploader is named by device id, underscore and external id, so the text ends in "_g-1".
    EXPECT_EQ(saved->uploadedBy, std::string(kDeviceId) + "_" + kExternalId);
    EXPECT_EQ(PlayerDataFromJson(saved->json).NickName, "linked");
    // The device copy still says "guest", so the linked save did not write to both places.
    EXPECT_EQ(PlayerDataFromJson(*server_.DeviceSave(kDeviceId)).NickName, "guest");
}

// The byte 0xFF never occurs in valid UTF-8. The upload must replace it with U+FFFD instead of
// failing, and keep the text that follows: "bad", 0xFF, "guest" arrives as "bad", U+FFFD, "guest".
TEST_F(ServerMirrorTest, SaveWithATextThatIsNotUtf8StillUploads) {
    for (bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked" : "guest");
        Link(linked);
        DataManager::PlayerData->NickName = std::string("bad\xFF") + (linked ? "linked" : "guest");
        const int requestsBefore = server_.RequestCount();

        Await(DataManager::SavePlayerData());

        EXPECT_EQ(server_.RequestCount(), requestsBefore + 1);
        EXPECT_FALSE(Pending());
        // Right for the guest row; the linked row replaces it below with the account copy.
        std::optional<std::string> json = server_.DeviceSave(kDeviceId);
        if (linked) {
            auto saved = server_.AccountSaveOf(ExternalAuthProvider::Google, kExternalId);
            ASSERT_TRUE(saved);
            json = saved->json;
        }
        ASSERT_TRUE(json);
        EXPECT_EQ(PlayerDataFromJson(*json).NickName,
                  std::string("bad\uFFFD") + (linked ? "linked" : "guest"));
    }
}

// Calls all three saves before awaiting the first, so they overlap. Awaiting each one right after
// its call would finish it before the next began, and nothing would be shared.
engine::Task<void> SaveThreeTimes() {
    engine::Task<void> first = DataManager::SavePlayerData();
    engine::Task<void> second = DataManager::SavePlayerData();
    engine::Task<void> third = DataManager::SavePlayerData();
    co_await std::move(first);
    co_await std::move(second);
    co_await std::move(third);
}

// Three overlapping saves give two uploads: the first save starts one, and the second and third
// share a single follow-up.
TEST_F(ServerMirrorTest, SavesDuringAnUploadShareOneMoreUpload) {
    int writes = 0;
    // Counts the file replacements but still performs them, since the test reads the saved file
    // afterwards.
    LocalDatabaseManager::SetReplaceFunction([&](auto& source, auto& destination, auto& backup) {
        ++writes;
        return engine::PersistentFiles::Replace(source, destination, backup);
    });
    // Each upload is held past the client's time-out, so the later saves arrive while it runs.
    server_.SetAnswer(Answer::HoldPastTimeOut);
    const int requestsBefore = server_.RequestCount();

    Await(SaveThreeTimes());

    // Writes queued behind a running one fold into one; the last record is the one on disk.
    EXPECT_GE(writes, 1);
    EXPECT_LE(writes, 3);
    EXPECT_EQ(testing::NickIn(LocalDatabaseManager::kMainFileName), DataManager::PlayerData->NickName);
    EXPECT_EQ(server_.RequestCount() - requestsBefore, 2);
    // Both uploads timed out, so the save is still owed to the server.
    EXPECT_TRUE(Pending());
    // The function holds a reference to the local counter, so it has to be removed before the test
    // returns.
    LocalDatabaseManager::SetReplaceFunction(nullptr);
}

// Without the key the save still reaches the local file, but nothing is sent. It is not marked as
// pending either, so a later flush would not send it.
TEST_F(ServerMirrorTest, GuestUploadNeedsTheLocalSaveToBeThePlayers) {
    PlayerPrefs::DeleteKey(DataManager::InitDataLocalKey);
    const int requestsBefore = server_.RequestCount();
    Await(DataManager::SavePlayerData());
    EXPECT_EQ(server_.RequestCount(), requestsBefore);
    EXPECT_FALSE(Pending());
    EXPECT_TRUE(testing::RecordInFile(LocalDatabaseManager::kMainFileName));
}

TEST_F(ServerMirrorTest, FlushSavesOnlyWhatIsPending) {
    const int requestsBefore = server_.RequestCount();
    Await(DataManager::FlushPendingServerSaveAsync());
    EXPECT_EQ(server_.RequestCount(), requestsBefore);

    // Set by hand in place of a failed upload. The flush then sends one request and, on success,
    // removes the mark.
    PlayerPrefs::SetInt(DataManager::PendingServerSaveKey, 1);
    Await(DataManager::FlushPendingServerSaveAsync());
    EXPECT_EQ(server_.RequestCount(), requestsBefore + 1);
    EXPECT_FALSE(Pending());
}

// A linked player's account copy is asked for first. If it is missing or empty the device copy is
// used, but a server error, malformed body or time-out ends in the failure callback with no
// fallback, although a guest copy is stored throughout.
TEST_F(ServerMirrorTest, FetchPrefersTheLinkedCopyAndFallsBackToTheGuestCopy) {
    PlayerData guest = testing::RecordNamed("guest-copy");
    PlayerData linked = testing::RecordNamed("linked-copy");
    server_.PutDeviceSave(kDeviceId, PlayerDataToJson(guest));
    struct Case {
        const char* name;
        bool linked;
        std::optional<std::string> accountJson;  // nullopt: nothing stored (404)
        Answer answer;
        std::optional<std::string> expectedNick;
        std::optional<int64_t> expectedFailure;
    };
    // The order matters, because an account copy stays on the server for later rows. "linked copy
    // missing" has to run before "linked" stores one.
    const Case cases[] = {
        {"guest", false, std::nullopt, Answer::Normal, "guest-copy", std::nullopt},
        {"linked copy missing", true, std::nullopt, Answer::Normal, "guest-copy", std::nullopt},
        {"linked", true, PlayerDataToJson(linked), Answer::Normal, "linked-copy", std::nullopt},
        {"linked copy empty", true, "", Answer::Normal, "guest-copy", std::nullopt},
        {"linked server error", true, std::nullopt, Answer::ServerError500, std::nullopt, 500},
        {"guest server error", false, std::nullopt, Answer::ServerError500, std::nullopt, 500},
        {"linked malformed", true, PlayerDataToJson(linked), Answer::MalformedBody, std::nullopt, 500},
        {"guest malformed", false, std::nullopt, Answer::MalformedBody, std::nullopt, 400},
        {"linked time-out", true, std::nullopt, Answer::HoldPastTimeOut, std::nullopt, 0},
    };
    // A fetch asks the server only while this key is absent.
    PlayerPrefs::DeleteKey(DataManager::InitDataLocalKey);
    // Taken before the loop to show that a fetch just hands the record to its callback: neither
    // the player data in memory nor the main save file may change.
    const PlayerData local = *DataManager::PlayerData;
    const auto fileBefore = engine::PersistentFiles::ReadBytes(LocalDatabaseManager::kMainFileName);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Link(c.linked);
        if (c.accountJson)
            server_.PutAccountSave(ExternalAuthProvider::Google, kExternalId, {*c.accountJson, ""});
        server_.SetAnswer(c.answer);

        Fetched fetched = Fetch();

        // Record and failure are both checked, so a row fails if the wrong callback ran or if both
        // did.
        EXPECT_EQ(fetched.record ? fetched.record->NickName : std::nullopt, c.expectedNick);
        EXPECT_EQ(fetched.failure, c.expectedFailure);
        EXPECT_EQ(*DataManager::PlayerData, local);
        EXPECT_EQ(engine::PersistentFiles::ReadBytes(LocalDatabaseManager::kMainFileName), fileBefore);
    }
}

// An exception thrown by the success callback has to come out of the awaited task unchanged.
// Turning it into a call of onFail would report a server failure that did not happen.
TEST_F(ServerMirrorTest, AFailingReceiverOfTheLinkedCopyIsNotToldTheServerFailed) {
    server_.PutAccountSave(ExternalAuthProvider::Google, kExternalId,
                           {PlayerDataToJson(testing::RecordNamed("linked-copy")), ""});
    // Needed for the callback to run at all, as the fetch would otherwise ask nothing and nothing
    // would throw.
    PlayerPrefs::DeleteKey(DataManager::InitDataLocalKey);
    Link(true);
    std::optional<int64_t> failure;
    std::function<void(PlayerData)> onDone = [](PlayerData) { throw std::runtime_error("receiver failed"); };
    std::function<void(int64_t)> onFail = [&failure](int64_t code) { failure = code; };

    EXPECT_THROW(Await(DataManager::GetPlayerData(onDone, onFail)), std::runtime_error);
    EXPECT_EQ(failure, std::nullopt);
}

// Here the task ends without calling either callback, so callers cannot count on one of them
// running.
TEST_F(ServerMirrorTest, FetchAsksNothingOnceTheLocalSaveIsThePlayers) {
    const int requestsBefore = server_.RequestCount();
    Fetched fetched = Fetch();
    EXPECT_FALSE(fetched.record || fetched.failure);
    EXPECT_EQ(server_.RequestCount(), requestsBefore);
}

}  // namespace
}  // namespace game
