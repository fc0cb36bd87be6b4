#include <gtest/gtest.h>

#include "account/account_sync_flow.h"
#include "account/session_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/test_host.h"
#include "support/await_on_host.h"

namespace game {
namespace {

using engine::PlayerPrefs;

class SessionAndSyncTest : public ::testing::Test {
protected:
    engine::TestHost host_;
};

TEST_F(SessionAndSyncTest, RestoreReadsTheLinkedAccountFromPreferences) {
    struct Case {
        const char* name;
        std::optional<std::string> id;  // nullopt: key missing
        std::optional<int> provider;    // nullopt: key missing
        std::optional<ExternalAuthProvider> expectedProvider;
        std::string expectedId;
        bool active;
    };
    const Case cases[] = {
        {"google", "g-1", 0, ExternalAuthProvider::Google, "g-1", true},
        {"game centre", "c-1", 1, ExternalAuthProvider::GameCenter, "c-1", true},
        {"no provider", "g-1", -1, std::nullopt, "g-1", false},
        {"provider key missing", "g-1", std::nullopt, std::nullopt, "g-1", false},
        {"unknown provider", "g-1", 7, std::nullopt, "g-1", false},
        {"empty id", "", 0, ExternalAuthProvider::Google, "", false},
        {"id key missing", std::nullopt, 0, std::nullopt, "", false},
    };
    for (const Case& c : cases) {
        PlayerPrefs::DeleteAll();
        // A session from before must not survive a restore that finds none.
        PlayerPrefs::SetString(SessionManager::kExternalIdKey, "old");
        PlayerPrefs::SetInt(SessionManager::kProviderKey, 0);
        SessionManager::Restore();
        PlayerPrefs::DeleteAll();
        if (c.id) PlayerPrefs::SetString(SessionManager::kExternalIdKey, *c.id);
        if (c.provider) PlayerPrefs::SetInt(SessionManager::kProviderKey, *c.provider);

        SessionManager::Restore();
        EXPECT_EQ(SessionManager::LinkedProvider(), c.expectedProvider) << c.name;
        EXPECT_EQ(SessionManager::LinkedExternalId(), c.expectedId) << c.name;
        EXPECT_EQ(SessionManager::IsActive(), c.active) << c.name;
    }
}

TEST_F(SessionAndSyncTest, ClearDropsTheSessionAndItsPreferences) {
    PlayerPrefs::SetString(SessionManager::kExternalIdKey, "g-1");
    PlayerPrefs::SetInt(SessionManager::kProviderKey, 0);
    SessionManager::Restore();
    ASSERT_TRUE(SessionManager::IsActive());

    SessionManager::Clear();
    EXPECT_FALSE(SessionManager::IsActive());
    EXPECT_EQ(SessionManager::LinkedProvider(), std::nullopt);
    EXPECT_EQ(SessionManager::LinkedExternalId(), "");
    EXPECT_FALSE(PlayerPrefs::HasKey(SessionManager::kExternalIdKey));
    EXPECT_FALSE(PlayerPrefs::HasKey(SessionManager::kProviderKey));
}

TEST_F(SessionAndSyncTest, EndServerUploadStoresOnlySuccessfulPositiveTimes) {
    struct Case {
        int64_t uploadedAt;
        bool success;
        std::string stored;  // empty: nothing stored
    };
    const Case cases[] = {
        {1767225600123, true, "1767225600123"},
        {1767225600123, false, ""},
        {0, true, ""},
        {-5, true, ""},
    };
    for (const Case& c : cases) {
        PlayerPrefs::DeleteKey(AccountSyncFlow::kOwnUploadedAtKey);
        const int countBefore = AccountSyncFlow::UploadCount();
        AccountSyncFlow::BeginServerUpload();
        EXPECT_TRUE(AccountSyncFlow::IsUploadRunning());
        EXPECT_EQ(AccountSyncFlow::UploadCount(), countBefore + 1);
        AccountSyncFlow::EndServerUpload(c.uploadedAt, c.success);
        EXPECT_FALSE(AccountSyncFlow::IsUploadRunning()) << c.uploadedAt;
        EXPECT_EQ(PlayerPrefs::GetString(AccountSyncFlow::kOwnUploadedAtKey), c.stored) << c.uploadedAt;
    }
    AccountSyncFlow::EndServerUpload(0, false);  // an unmatched end leaves no negative count
    AccountSyncFlow::BeginServerUpload();
    EXPECT_TRUE(AccountSyncFlow::IsUploadRunning());
}

TEST_F(SessionAndSyncTest, SyncMarkTakesTheRealTimeAndClearsTheConflictQuestion) {
    EXPECT_EQ(AccountSyncFlow::LastSyncRealtime(), std::nullopt);
    host_.Step(30);
    AccountSyncFlow::MarkServerInSync();
    ASSERT_TRUE(AccountSyncFlow::LastSyncRealtime().has_value());
    EXPECT_NEAR(*AccountSyncFlow::LastSyncRealtime(), 30 * host_.frameSeconds(), 1e-6);
    EXPECT_FALSE(testing::AwaitOnHost(host_, AccountSyncFlow::HasUnresolvedConflictAsync()));
}

TEST_F(SessionAndSyncTest, PendingServerSaveMarkWithoutAnAccountIsDropped) {
    EXPECT_FALSE(testing::AwaitOnHost(host_, AccountSyncFlow::TryApplyServerSaveOnOpenAsync()));
    PlayerPrefs::SetInt(AccountSyncFlow::kPendingUseServerSaveKey, 1);
    EXPECT_FALSE(testing::AwaitOnHost(host_, AccountSyncFlow::TryApplyServerSaveOnOpenAsync()));
    EXPECT_FALSE(PlayerPrefs::HasKey(AccountSyncFlow::kPendingUseServerSaveKey));

    engine::CancellationTokenSource canceled;
    canceled.Cancel();
    EXPECT_FALSE(testing::AwaitOnHost(host_, AccountSyncFlow::WaitForSaveChoiceAsync(canceled.Token())));
    EXPECT_TRUE(testing::AwaitOnHost(host_, AccountSyncFlow::WaitForSaveChoiceAsync({})));
}

}  // namespace
}  // namespace game
