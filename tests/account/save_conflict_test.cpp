#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "account/account_sync_flow.h"
#include "account/game_server_fixture.h"
#include "account/session_manager.h"
#include "config/game_config.h"
#include "data/data_manager.h"
#include "data/json/player_data_json.h"
#include "engine/platform/player_prefs.h"

namespace game {
namespace {

using engine::PlayerPrefs;

constexpr const char* kExternalId = "g-1";

// A linked player with a loaded local save and the account's server save on a loopback game server.
class SaveConflictTest : public testing::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        PlayerPrefs::SetString(GameConfig::kDeviceIdKey, kDeviceId);
        PlayerPrefs::SetString(SessionManager::kExternalIdKey, kExternalId);
        PlayerPrefs::SetInt(SessionManager::kProviderKey, static_cast<int>(ExternalAuthProvider::Google));
        DataManager::InitData();
        // Saves the load started end before the local save becomes the player's record.
        Await(DataManager::SavePlayerData());
        DataManager::PlayerData->DeviceId = kDeviceId;
        PlayerPrefs::SetInt(DataManager::InitDataLocalKey, 1);
    }

    void PutServerSave(std::optional<std::string> deviceId, int64_t updatedAt) {
        PlayerData save;
        save.DeviceId = std::move(deviceId);
        save.UpdatedAt = updatedAt;
        save.NickName = "server";
        server_.PutAccountSave(ExternalAuthProvider::Google, kExternalId, {PlayerDataToJson(save), ""});
    }

    bool HasConflict() { return Await(AccountSyncFlow::HasUnresolvedConflictAsync()); }
};

struct KnownCase {
    const char* name;
    std::optional<std::string> deviceId;
    int64_t updatedAt;
    std::string ownUploadedAt;
    bool conflict;
    std::string knownStamp;
};

void PrintTo(const KnownCase& c, std::ostream* os) {
    *os << c.name;
}

class KnownServerSaveTest : public SaveConflictTest, public ::testing::WithParamInterface<KnownCase> {};

TEST_P(KnownServerSaveTest, KnownSavesAreInSyncAndAnotherDevicesSaveIsAConflict) {
    const KnownCase& c = GetParam();
    PutServerSave(c.deviceId, c.updatedAt);
    PlayerPrefs::SetString(AccountSyncFlow::kOwnUploadedAtKey, c.ownUploadedAt);
    const int requestsBefore = server_.RequestCount();

    EXPECT_EQ(HasConflict(), c.conflict);

    EXPECT_EQ(server_.RequestCount(), requestsBefore + 1);
    EXPECT_EQ(AccountSyncFlow::IsChoicePending(), c.conflict);
    EXPECT_EQ(PlayerPrefs::HasKey(AccountSyncFlow::kPendingUseServerSaveKey), c.conflict);
    EXPECT_EQ(AccountSyncFlow::LastSyncRealtime().has_value(), !c.conflict);
    EXPECT_EQ(PlayerPrefs::GetString(AccountSyncFlow::kKnownServerSaveKey), c.knownStamp);
}

const std::string kLinkedDeviceId = std::string("device-1_") + kExternalId;

INSTANTIATE_TEST_SUITE_P(
    Cases, KnownServerSaveTest,
    ::testing::Values(KnownCase{"ThisDevice", "device-1", 10, "", false, "device-1|10"},
                      KnownCase{"LinkedDeviceId", kLinkedDeviceId, 11, "", false, kLinkedDeviceId + "|11"},
                      KnownCase{"OwnUploadFromElsewhere", "device-2", 12, "12", false, "device-2|12"},
                      KnownCase{"NoDeviceId", std::nullopt, 13, "", false, ""},
                      KnownCase{"AnotherDevice", "device-2", 14, "13", true, ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SaveConflictTest, ConflictHoldsTheUploadBackAndTheServerSaveStays) {
    PutServerSave("device-2", 99);
    const std::string serverJson = server_.AccountSaveOf(ExternalAuthProvider::Google, kExternalId)->json;

    Await(DataManager::SavePlayerData());

    EXPECT_TRUE(AccountSyncFlow::IsChoicePending());
    EXPECT_TRUE(PlayerPrefs::HasKey(DataManager::PendingServerSaveKey));
    EXPECT_EQ(AccountSyncFlow::UploadCount(), 0);
    EXPECT_EQ(server_.AccountSaveOf(ExternalAuthProvider::Google, kExternalId)->json, serverJson);
    // Asked again, the pending choice answers without a request.
    const int requestsBefore = server_.RequestCount();
    EXPECT_TRUE(HasConflict());
    EXPECT_EQ(server_.RequestCount(), requestsBefore);
}

TEST_F(SaveConflictTest, ServerIsNotAskedWithinThreeSecondsOfASync) {
    PutServerSave("device-2", 99);
    AccountSyncFlow::MarkServerInSync();
    const int requestsBefore = server_.RequestCount();
    EXPECT_FALSE(HasConflict());
    EXPECT_EQ(server_.RequestCount(), requestsBefore);

    host_.Step(static_cast<int>(AccountSyncFlow::kInSyncSeconds / host_.frameSeconds()) + 1);
    EXPECT_TRUE(HasConflict());
    EXPECT_EQ(server_.RequestCount(), requestsBefore + 1);
}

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

TEST_F(SaveConflictTest, RefusedUploadDuringAnUnlinkIsNoted) {
    AccountSyncFlow::NoteUploadFailed(409);
    EXPECT_FALSE(AccountSyncFlow::ServerRefusedDuringUnlink());
    AccountSyncFlow::BeginUnlink();
    AccountSyncFlow::NoteUploadFailed(500);
    EXPECT_FALSE(AccountSyncFlow::ServerRefusedDuringUnlink());
    AccountSyncFlow::NoteUploadFailed(409);
    EXPECT_TRUE(AccountSyncFlow::ServerRefusedDuringUnlink());
    EXPECT_TRUE(HasConflict());
    AccountSyncFlow::EndUnlink();
}

}  // namespace
}  // namespace game
