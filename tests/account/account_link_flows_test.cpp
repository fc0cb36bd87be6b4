/*
 * Drives linking, take-over and unlinking of an account against a loopback server, and checks the
 * result, the session, the local save file and the copies on the server. Most tests walk a table
 * of cases over static managers and stored preferences, so a case undoes what it changed or its
 * place in the table matters. Uploads pass through a wrapper channel that switches the fixture's
 * server to error 500 just around a chosen upload. The fixture first brings a guest save onto the
 * server, which cases then expect to find kept, removed or sent again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "account/account_cloud_save.h"
#include "account/account_link_manager.h"
#include "account/account_sync_flow.h"
#include "account/game_server_fixture.h"
#include "account/session_manager.h"
#include "config/game_config.h"
#include "data/data_manager.h"
#include "data/data_manager_links.h"
#include "data/json/player_data_json.h"
#include "data/local_database_manager.h"
#include "data/records/record_codec.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using testing::LoopbackGameServer;
using Answer = LoopbackGameServer::Answer;

constexpr ExternalAuthProvider kFlowProvider = ExternalAuthProvider::Google;
constexpr const char* kFlowExternalId = "g-1";
// Spells "device-1_g-1", the uploader name the server is expected to record after a link.
const std::string kFlowLinkedDeviceId = std::string("device-1_") + kFlowExternalId;

// The game's own channel to the server, with uploads made to fail on demand: the server answers 500 to
// the next `linkedFailures` account uploads, and to every guest upload while `guestUploadsFail`. Saves
// the game makes by itself meanwhile go through it too, so a case counts only what it asks for.
class UploadFailingCloudSave final : public CloudSaveChannel {
public:
    explicit UploadFailingCloudSave(LoopbackGameServer& server) : server_(server) {}

    // Counts down with each failed account upload: with 1, the first upload gets 500 and the next
    // one goes through.
    int linkedFailures = 0;
    bool guestUploadsFail = false;

    void RestoreSession() override { inner_.RestoreSession(); }
    void ClearSession() override { inner_.ClearSession(); }
    bool IsLinked() const override { return inner_.IsLinked(); }
    engine::Task<LinkedSaveCopy> GetLinkedCopyAsync() override { return inner_.GetLinkedCopyAsync(); }
    engine::Task<bool> HasUnresolvedConflictAsync() override { return inner_.HasUnresolvedConflictAsync(); }
    engine::Task<void> GetGuestCopyAsync(std::string path, std::string deviceId,
                                         std::function<void(PlayerData)> onDone,
                                         std::function<void(int64_t)> onFail) override {
        return inner_.GetGuestCopyAsync(std::move(path), std::move(deviceId), std::move(onDone),
                                        std::move(onFail));
    }

    engine::Task<UploadOutcome> UploadLinkedCopyAsync(int64_t uploadedAt, std::string body) override {
        const bool fail = linkedFailures > 0;
        // The count is taken down before the upload is awaited, so another upload that starts
        // meanwhile does not use the same failure.
        if (fail) --linkedFailures;
        AnswerFailingWhen(fail);
        UploadOutcome outcome = co_await inner_.UploadLinkedCopyAsync(uploadedAt, std::move(body));
        // The server goes back to normal after each upload, so an answer that a test sets on
        // server_ by hand lasts only until the next upload through this channel ends.
        AnswerFailingWhen(false);
        co_return outcome;
    }
    engine::Task<UploadOutcome> SaveGuestCopyAsync(std::string path, std::string deviceId,
                                                   std::string body) override {
        AnswerFailingWhen(guestUploadsFail);
        UploadOutcome outcome =
            co_await inner_.SaveGuestCopyAsync(std::move(path), std::move(deviceId), std::move(body));
        AnswerFailingWhen(false);
        co_return outcome;
    }

private:
    // Set before the upload starts: its request may leave at once.
    void AnswerFailingWhen(bool fail) { server_.SetAnswer(fail ? Answer::ServerError500 : Answer::Normal); }

    LoopbackGameServer& server_;
    AccountCloudSave inner_;
};

// A guest player with a saved local record (also on the server as the guest's copy) and the desktop's
// test sign-in, whose account id is kFlowExternalId.
class AccountLinkFlowTest : public testing::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        GameServerSettings settings = GameServerSettings::Current();
        settings.RequestTimeoutSeconds = 10;  // the large saves below need more than the fixture's limit
        GameServerSettings::Install(settings);
        // The wrapper goes in before the first save, so the saves of this setup pass through it
        // too; the old channel is kept for TearDown.
        channel_ = std::make_shared<UploadFailingCloudSave>(server_);
        previousChannel_ = DataManagerLinks::Get().CloudSave;
        DataManagerLinks::Get().CloudSave = channel_;

        PlayerPrefs::SetString(GameConfig::kDeviceIdKey, kDeviceId);
        DataManager::InitData();
        DataManager::PlayerData->NickName = "device";
        Await(DataManager::SavePlayerData());
        PlayerPrefs::SetInt(DataManager::InitDataLocalKey, 1);
        Await(DataManager::SavePlayerData());
        ASSERT_TRUE(server_.DeviceSave(kDeviceId).has_value());
        // Cases read this mark as the sign of a failed guest upload, so it has to be clear at the
        // start.
        ASSERT_FALSE(Owed());

        auto signIn = std::make_shared<EditorAuthProvider>(kFlowProvider, true);
        PlayerPrefs::SetString(signIn->StorageKey(), kFlowExternalId);
        AccountLinkManager::Register(signIn, nullptr);
    }

    void TearDown() override {
        // The links object outlives the test, so the earlier channel is put back before the base
        // teardown runs.
        DataManagerLinks::Get().CloudSave = previousChannel_;
        GameServerTest::TearDown();
    }

    static bool Owed() { return PlayerPrefs::HasKey(DataManager::PendingServerSaveKey); }

    static std::string SaveJson(const std::string& nickName, int level = 12, int gem = 40) {
        PlayerData save;
        save.NickName = nickName;
        save.LevelDisplay = level;
        save.DeviceId = "device-2";
        save.UpdatedAt = 1767225600123;
        // Set as it stands: the game's own changes never go below 0.
        save.GameResources->ChangeResource(ResourceTypes::Gem, 1);
        // The change by 1 comes first because the record found here is used without a null check;
        // the value is then overwritten, with -40 for the negative balance case.
        save.GameResources->FindResource(ResourceTypes::Gem)->Value = gem;
        return PlayerDataToJson(save);
    }

    // The nick name of the save file as the next start would load it.
    static std::string LocalFileNickName() {
        std::optional<PlayerData> loaded = LocalDatabaseManager::LoadPlayerData();
        return loaded ? loaded->NickName.value_or("") : "(none)";
    }

    int KeptReplacedFiles() const {
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(host_.dataFolder())) {
            if (entry.path().filename().string().starts_with("playerData_VQ.dat.replaced-")) ++kept;
        }
        return kept;
    }

    std::shared_ptr<UploadFailingCloudSave> channel_;
    std::shared_ptr<CloudSaveChannel> previousChannel_;
};

// Each case arranges one server state, links, and compares the result. The first and fifth cases
// differ only in the entry point: with sign-in the stored save comes back with status 200, without
// it and without force the link is refused with 409.
TEST_F(AccountLinkFlowTest, LinkAnswersEachServerOutcome) {
    struct Case {
        const char* name;
        std::function<void(LoopbackGameServer&)> arrange;
        bool signInFirst;  // LinkAsync; otherwise LinkWithExternalIdAsync without force
        AccountLinkStatus status;
        int32_t httpStatus;
        Text conflictJson;
        Text externalId;
        bool linked;
    };
    const std::string accountSave = SaveJson("account");
    const Case cases[] = {
        {"account holds a save",
         [&](LoopbackGameServer& s) {
             s.PutAccountSave(kFlowProvider, kFlowExternalId, {accountSave, "other"});
         },
         true, AccountLinkStatus::Conflict, 200, accountSave, kFlowExternalId, false},
        {"account answers 200 without a save",
         [](LoopbackGameServer& s) {
             // An empty save text must not pass for a conflict, as there would be nothing to offer
             // the player.
             s.PutAccountSave(kFlowProvider, kFlowExternalId, {"", "other"});
         },
         true, AccountLinkStatus::ServerError, 200, std::nullopt, std::nullopt, false},
        {"server error", [](LoopbackGameServer& s) { s.SetAnswer(Answer::ServerError500); }, true,
         AccountLinkStatus::ServerError, 500, std::nullopt, std::nullopt, false},
        {"no answer", [](LoopbackGameServer&) { engine::DeviceInfo::SetReachabilityOverride(false); }, true,
         AccountLinkStatus::NetworkError, 0, std::nullopt, std::nullopt, false},
        {"link refused with the account's save",
         [&](LoopbackGameServer& s) {
             s.PutAccountSave(kFlowProvider, kFlowExternalId, {accountSave, "other"});
         },
         false, AccountLinkStatus::Conflict, 409, accountSave, kFlowExternalId, false},
        {"nothing stored for the account", [](LoopbackGameServer&) {}, true, AccountLinkStatus::Success, 204,
         std::nullopt, kFlowExternalId, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A server per case keeps stored saves and answers from leaking into the next one. It is
        // not the fixture's server_, so the wrapper channel's switch back to normal does not touch
        // the answer arranged here.
        LoopbackGameServer server(kApiKey, kRemovalKey);
        GameServerSettings settings = GameServerSettings::Current();
        settings.GameServerBaseUrl = server.BaseUrl();
        GameServerSettings::Install(settings);
        // The guest save is sent before arrange runs, since a 500 or an unreachable network would
        // stop it and the checks on the guest copy below would have nothing to find.
        Await(DataManager::SavePlayerData());
        ASSERT_TRUE(server.DeviceSave(kDeviceId).has_value());
        c.arrange(server);

        const AccountLinkResult result =
            c.signInFirst
                ? Await(AccountLinkManager::LinkAsync(kFlowProvider))
                : Await(AccountLinkManager::LinkWithExternalIdAsync(kFlowProvider, kFlowExternalId, false));
        // Undone for every case before the checks, so the next case's save can reach its server.
        engine::DeviceInfo::SetReachabilityOverride(true);

        EXPECT_EQ(result.Status, c.status);
        EXPECT_EQ(result.HttpStatusCode, c.httpStatus);
        EXPECT_EQ(result.ConflictRemotePlayerJson, c.conflictJson);
        EXPECT_EQ(result.ExternalId, c.externalId);
        EXPECT_EQ(SessionManager::IsActive(), c.linked);
        EXPECT_EQ(AccountLinkManager::IsLinkedLocally(kFlowProvider), c.linked);
        if (c.linked) {
            const auto uploaded = server.AccountSaveOf(kFlowProvider, kFlowExternalId);
            ASSERT_TRUE(uploaded.has_value());
            EXPECT_EQ(uploaded->uploadedBy, kFlowLinkedDeviceId);
            EXPECT_EQ(PlayerDataFromJson(uploaded->json).GoogleId, kFlowExternalId);
            EXPECT_FALSE(server.DeviceSave(kDeviceId).has_value())
                << "the guest copy is removed after the link";
            EXPECT_GT(DataManager::PlayerData->GoogleLinkedAtUnixMs, 0);
            EXPECT_FALSE(Owed());
        } else {
            // Without a link the guest copy must stay, as the account holds no copy of this
            // progress.
            EXPECT_TRUE(server.DeviceSave(kDeviceId).has_value());
        }
        // Session and local id are static state; left in place they would make the next case start
        // out linked.
        SessionManager::Clear();
        AccountLinkManager::SetLocalExternalId(kFlowProvider, std::nullopt);
    }
}

// A sign-in that gives a fixed answer or fails with an exception.
class ScriptedSignIn final : public IExternalAuthProvider {
public:
    ScriptedSignIn(bool available, Text id, bool throws)
        : available_(available), id_(std::move(id)), throws_(throws) {}
    ExternalAuthProvider Provider() const override { return kFlowProvider; }
    bool IsAvailable() const override { return available_; }
    engine::Task<Text> SignInSilentAsync() override { co_return std::nullopt; }
    engine::Task<Text> SignInInteractiveAsync() override {
        if (throws_) throw std::runtime_error("the sign-in library failed");
        co_return id_;
    }
    engine::Task<void> SignOutAsync() override { co_return; }

private:
    bool available_;
    Text id_;
    bool throws_;
};

// Two of the cases carry a valid id, to show that an unavailable provider or an exception alone
// stops the link.
TEST_F(AccountLinkFlowTest, ASignInWithoutAnIdLinksNothing) {
    struct Case {
        const char* name;
        bool available;
        Text id;
        bool throws;
        AccountLinkStatus status;
    };
    const Case cases[] = {
        {"unavailable", false, kFlowExternalId, false, AccountLinkStatus::AuthUnavailable},
        {"cancelled", true, std::nullopt, false, AccountLinkStatus::AuthCanceled},
        {"empty id", true, std::string(), false, AccountLinkStatus::AuthCanceled},
        {"the library throws", true, kFlowExternalId, true, AccountLinkStatus::AuthCanceled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture capture;
        AccountLinkManager::Register(std::make_shared<ScriptedSignIn>(c.available, c.id, c.throws), nullptr);
        // An unchanged request count shows that the link gave up before it spoke to the server.
        const int requestsBefore = server_.RequestCount();

        const AccountLinkResult result = Await(AccountLinkManager::LinkAsync(kFlowProvider));

        EXPECT_EQ(result.Status, c.status);
        EXPECT_EQ(server_.RequestCount(), requestsBefore);
        EXPECT_FALSE(SessionManager::IsActive());
        EXPECT_EQ(capture.Contains(engine::LogLevel::Error, "the sign-in library failed"), c.throws);
    }
}

// Forces a link and makes its uploads fail. One failure is made good by a second attempt and the
// guest copy goes; if account uploads keep failing, the link is dropped and the guest copy stays,
// and the pending mark is left only when the guest upload fails as well.
TEST_F(AccountLinkFlowTest, ALinkWhoseUploadsFailKeepsACopyOnTheServer) {
    struct Case {
        const char* name;
        int linkedFailures;
        bool guestUploadsFail;
        AccountLinkStatus status;
        bool linked;
        bool owed;
    };
    // Far above the number of uploads a link is expected to try, so the countdown does not reach 0
    // within a case.
    constexpr int kEveryUpload = 1000;
    const Case cases[] = {
        {"one upload fails", 1, false, AccountLinkStatus::Success, true, false},
        {"both uploads fail, the guest copy is sent again", kEveryUpload, false,
         AccountLinkStatus::NetworkError, false, false},
        {"both uploads and the guest upload fail", kEveryUpload, true, AccountLinkStatus::NetworkError, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        channel_->linkedFailures = c.linkedFailures;
        channel_->guestUploadsFail = c.guestUploadsFail;

        const AccountLinkResult result =
            Await(AccountLinkManager::LinkWithExternalIdAsync(kFlowProvider, kFlowExternalId, true));
        // Reset before the checks and the cleanup, because the save at the end of the loop has to
        // succeed.
        channel_->guestUploadsFail = false;
        channel_->linkedFailures = 0;

        EXPECT_EQ(result.Status, c.status);
        EXPECT_EQ(result.ExternalId, kFlowExternalId);
        EXPECT_EQ(SessionManager::IsActive(), c.linked);
        EXPECT_EQ(AccountLinkManager::IsLinkedLocally(kFlowProvider), c.linked);
        EXPECT_EQ(Owed(), c.owed);
        const std::optional<std::string> guestCopy = server_.DeviceSave(kDeviceId);
        if (c.linked) {
            EXPECT_FALSE(guestCopy.has_value());
            EXPECT_TRUE(server_.AccountSaveOf(kFlowProvider, kFlowExternalId).has_value());
        } else {
            // In the third case guest uploads fail too, so this copy is one stored earlier, which
            // the link must not have removed.
            ASSERT_TRUE(guestCopy.has_value()) << "the server holds no copy of this progress";
            EXPECT_EQ(PlayerDataFromJson(*guestCopy).NickName, "device");
        }
        // Session and id are cleared first so that the save below, made without a link, stores the
        // guest copy again. The first case removed that copy, and the third leaves the pending
        // mark set.
        SessionManager::Clear();
        AccountLinkManager::SetLocalExternalId(kFlowProvider, std::nullopt);
        PlayerPrefs::DeleteKey(DataManager::PendingServerSaveKey);
        Await(DataManager::SavePlayerData());
    }
}

// Refused saves come first in the table, because the one that is applied locks local saving and
// leaves the new record in the file.
TEST_F(AccountLinkFlowTest, TakeOverAppliesOnlyASaveThatPassesTheChecks) {
    struct Case {
        const char* name;
        std::string serverJson;
        bool applied;
    };
    // In the oversized case the nick name alone has 9 << 20 = 9,437,184 characters; the rest is
    // built like the good save, so only the size can get it refused.
    const Case cases[] = {
        {"malformed JSON", R"({"NickName":"account",)", false},
        {"not a save object", R"(["NickName","account"])", false},
        {"oversized body", SaveJson(std::string(9u << 20, 'x')), false},
        {"negative stage", SaveJson("account", -3), false},
        {"negative gem balance", SaveJson("account", 12, -40), false},
        {"a good save", SaveJson("account"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_.PutAccountSave(kFlowProvider, kFlowExternalId, {c.serverJson, "device-2_g-1"});
        const int keptBefore = KeptReplacedFiles();

        const AccountLinkResult result =
            Await(AccountLinkManager::TakeServerAccountAsync(kFlowProvider, kFlowExternalId));

        EXPECT_EQ(result.Status, c.applied ? AccountLinkStatus::Success : AccountLinkStatus::ServerError);
        // The server did answer in each case; the refusal comes from the checks made on this side.
        EXPECT_EQ(result.HttpStatusCode, 200);
        EXPECT_EQ(LocalFileNickName(), c.applied ? "account" : "device");
        EXPECT_EQ(KeptReplacedFiles(), keptBefore + (c.applied ? 1 : 0));
        EXPECT_EQ(SessionManager::IsActive(), c.applied);
        if (c.applied) {
            EXPECT_EQ(LocalDatabaseManager::LoadPlayerData()->GoogleId, kFlowExternalId);
            // Device id and update time, joined by a bar, both as SaveJson set them.
            EXPECT_EQ(PlayerPrefs::GetString(AccountSyncFlow::kKnownServerSaveKey), "device-2|1767225600123");
            // The running game still holds the old record in memory, so the lock keeps it from
            // writing over the installed save.
            EXPECT_TRUE(DataManager::IsSaveLocked());
        } else {
            EXPECT_FALSE(DataManager::IsSaveLocked());
        }
    }
}

// The same duplicate is put into the server save and the live record: the installed file has to
// come out repaired, while the live record has to keep its duplicate.
TEST_F(AccountLinkFlowTest, TakeOverRepairsACopyOfTheServerSaveAndNeverTheLiveRecord) {
    // Two items share owner id 4: the repairs give the second one id 5.
    const std::vector<Nested<EquipmentItemSaveData>> sharedOwner{EquipmentItemSaveData{4, 10},
                                                                 EquipmentItemSaveData{4, 20}};
    struct Case {
        const char* name;
        int level;
        bool applied;
    };
    // The refusal first: an applied save locks the local one.
    const Case cases[] = {{"repairable but a negative stage", -3, false}, {"repairable", 12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData server = PlayerDataFromJson(SaveJson("account", c.level));
        server.EquipmentOwnedList = sharedOwner;
        server_.PutAccountSave(kFlowProvider, kFlowExternalId, {PlayerDataToJson(server), "device-2_g-1"});
        DataManager::PlayerData->EquipmentOwnedList = sharedOwner;
        // Comparing the encoded bytes catches a change in any encoded field, not just in the
        // equipment list.
        const std::vector<uint8_t> liveBefore = Encode(*DataManager::PlayerData);

        const AccountLinkResult result =
            Await(AccountLinkManager::TakeServerAccountAsync(kFlowProvider, kFlowExternalId));

        EXPECT_EQ(result.Status, c.applied ? AccountLinkStatus::Success : AccountLinkStatus::ServerError);
        EXPECT_EQ(Encode(*DataManager::PlayerData), liveBefore) << "the check changed the live record";
        const std::optional<PlayerData> local = LocalDatabaseManager::LoadPlayerData();
        ASSERT_TRUE(local.has_value());
        ASSERT_TRUE(local->EquipmentOwnedList.has_value());
        if (c.applied) {
            ASSERT_EQ(local->EquipmentOwnedList->size(), 2u);
            EXPECT_EQ((*local->EquipmentOwnedList)[1]->OwnerId, 5) << "the save was installed unrepaired";
            // One above the highest id after the repair, which is 5.
            EXPECT_EQ(local->NextEquipmentOwnerId, 6);
        } else {
            EXPECT_EQ(local->NickName, "device");
        }
    }
}

// No save is stored for this account, so the 404 is reported as a server error, no session opens
// and no file is put aside.
TEST_F(AccountLinkFlowTest, TakeOverOfAnUnknownAccountChangesNothing) {
    const AccountLinkResult result =
        Await(AccountLinkManager::TakeServerAccountAsync(kFlowProvider, kFlowExternalId));
    EXPECT_EQ(result.Status, AccountLinkStatus::ServerError);
    EXPECT_EQ(result.HttpStatusCode, 404);
    EXPECT_FALSE(SessionManager::IsActive());
    EXPECT_EQ(KeptReplacedFiles(), 0);
}

// A wipe must succeed without a request, which the first case shows by having the server refuse: a
// request would have come back as an error. Unlinking another provider is sent too, yet the Google
// session and id stay.
TEST_F(AccountLinkFlowTest, UnlinkAsksTheServerUnlessTheProgressIsWiped) {
    struct Case {
        const char* name;
        ExternalAuthProvider provider;
        bool wipeLocal;
        bool serverRefuses;
        AccountLinkStatus status;
        bool sends;
        bool sessionKept;
        bool idKept;
    };
    const Case cases[] = {
        {"wipe", kFlowProvider, true, true, AccountLinkStatus::Success, false, false, false},
        {"server refusal", kFlowProvider, false, true, AccountLinkStatus::ServerError, true, true, true},
        {"unlink", kFlowProvider, false, false, AccountLinkStatus::Success, true, false, false},
        {"another provider", ExternalAuthProvider::GameCenter, false, false, AccountLinkStatus::Success, true,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with fresh player data and a forced link, as the one before may have
        // wiped or unlinked it.
        DataManager::InitData();
        PlayerPrefs::SetInt(DataManager::InitDataLocalKey, 1);
        ASSERT_EQ(
            Await(AccountLinkManager::LinkWithExternalIdAsync(kFlowProvider, kFlowExternalId, true)).Status,
            AccountLinkStatus::Success);
        // Set after the link, whose own uploads need normal answers and would also switch the
        // server back to normal when they end.
        if (c.serverRefuses) server_.SetAnswer(Answer::ServerError500);
        const int requestsBefore = server_.RequestCount();

        const AccountLinkResult result =
            Await(AccountLinkManager::UnlinkAsync(c.provider, c.wipeLocal, false));
        server_.SetAnswer(Answer::Normal);

        EXPECT_EQ(result.Status, c.status);
        EXPECT_EQ(result.ExternalId, std::nullopt);
        EXPECT_EQ(server_.RequestCount() > requestsBefore, c.sends);
        EXPECT_EQ(SessionManager::IsActive(), c.sessionKept);
        if (!c.wipeLocal) {
            EXPECT_EQ(AccountLinkManager::IsLinkedLocally(kFlowProvider), c.idKept);
        }
        // The session survives two of the cases, so it is closed here before the next one links
        // anew.
        SessionManager::Clear();
        Await(DataManager::SavePlayerData());
    }
}

}  // namespace
}  // namespace game
