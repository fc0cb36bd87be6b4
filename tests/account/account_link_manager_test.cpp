/*
 * Checks the account link manager and its neighbours on a bare engine test host: the registry with
 * one provider slot each for Google and Game Center, the editor's made-up sign-in, the stored
 * session and the summaries drawn from saves. Registry and session are reached through static
 * calls, so the fixture holds none of their state. Made-up ids and session values travel through
 * PlayerPrefs. Asynchronous sign-in calls are run to their end on the fixture's host before a
 * result is checked.
 */
#include "account/account_link_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "account/google_play_games_auth_provider.h"
#include "account/session_manager.h"
#include "data/json/player_data_json.h"
#include "engine/platform/player_prefs.h"
#include "engine/test_host.h"
#include "support/await_on_host.h"

namespace game {
namespace {

using engine::PlayerPrefs;

class ProviderRegistryTest : public ::testing::Test {
protected:
    std::optional<std::string> Silent(EditorAuthProvider& provider) {
        return testing::AwaitOnHost(host_, provider.SignInSilentAsync());
    }
    std::optional<std::string> Interactive(EditorAuthProvider& provider) {
        return testing::AwaitOnHost(host_, provider.SignInInteractiveAsync());
    }

    engine::TestHost host_;
};

TEST_F(ProviderRegistryTest, GetBeforeInitFillsBothSlotsWithUnavailablePlaceholders) {
    // Both static slots must be empty on entry, although other tests here fill them. ASSERT ends
    // the test at once if they are not.
    ASSERT_FALSE(AccountLinkManager::GoogleProvider());
    ASSERT_FALSE(AccountLinkManager::GameCenterProvider());

    // Asking for Google alone fills both slots, which is why the Game Center slot can be
    // dereferenced further down.
    const auto google = AccountLinkManager::Get(ExternalAuthProvider::Google);
    ASSERT_TRUE(AccountLinkManager::GameCenterProvider());
    EXPECT_EQ(google, AccountLinkManager::GoogleProvider());
    EXPECT_EQ(google->Provider(), ExternalAuthProvider::Google);
    EXPECT_FALSE(google->IsAvailable());
    EXPECT_EQ(AccountLinkManager::GameCenterProvider()->Provider(), ExternalAuthProvider::GameCenter);
    EXPECT_FALSE(AccountLinkManager::GameCenterProvider()->IsAvailable());
    // Any number but Google's reads the game-centre slot.
    EXPECT_EQ(AccountLinkManager::Get(static_cast<ExternalAuthProvider>(7)),
              AccountLinkManager::GameCenterProvider());
}

TEST_F(ProviderRegistryTest, RegisterWithoutProvidersReplacesARealOne) {
    // The null Game Center argument turns into an unavailable placeholder, so the result of Get
    // can be dereferenced for either kind.
    AccountLinkManager::Register(std::make_shared<GooglePlayGamesAuthProvider>(), nullptr);
    EXPECT_TRUE(AccountLinkManager::Get(ExternalAuthProvider::Google)->IsAvailable());
    EXPECT_FALSE(AccountLinkManager::Get(ExternalAuthProvider::GameCenter)->IsAvailable());

    // Null does not mean "leave as it is": the real Google provider gives way to an unavailable
    // placeholder.
    AccountLinkManager::Register(nullptr, nullptr);
    EXPECT_FALSE(AccountLinkManager::Get(ExternalAuthProvider::Google)->IsAvailable());

    // Init keeps what is registered.
    auto real = std::make_shared<GooglePlayGamesAuthProvider>();
    AccountLinkManager::Register(real, nullptr);
    AccountLinkManager::Init();
    EXPECT_EQ(AccountLinkManager::GoogleProvider(), real);
}

TEST_F(ProviderRegistryTest, EditorProviderKeepsOneMadeUpIdPerKindUntilSignOut) {
    // The second argument is what IsAvailable reports.
    EditorAuthProvider google(ExternalAuthProvider::Google, true);
    EditorAuthProvider gameCenter(ExternalAuthProvider::GameCenter, false);
    EXPECT_TRUE(google.IsAvailable());
    EXPECT_FALSE(gameCenter.IsAvailable());

    // With nothing stored, a silent sign-in gives no id and makes none; only the interactive one
    // creates it.
    EXPECT_EQ(Silent(google), std::nullopt);
    const std::optional<std::string> first = Interactive(google);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->starts_with("editor_Google_")) << *first;
    const std::string hex = first->substr(std::string("editor_Google_").size());
    EXPECT_EQ(hex.size(), 32u);
    EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos) << hex;
    // From here both kinds of sign-in return the id that the first interactive one stored.
    EXPECT_EQ(Interactive(google), first);
    EXPECT_EQ(Silent(google), first);
    EXPECT_EQ(PlayerPrefs::GetString("EditorExternalId_Google"), *first);

    // Availability does not gate the editor's sign-in: this provider reports false, yet makes an
    // id and stores it under its own key.
    const std::optional<std::string> other = Interactive(gameCenter);
    ASSERT_TRUE(other.has_value());
    EXPECT_TRUE(other->starts_with("editor_GameCenter_")) << *other;
    EXPECT_EQ(PlayerPrefs::GetString("EditorExternalId_GameCenter"), *other);

    testing::AwaitOnHost(host_, google.SignOutAsync());
    EXPECT_EQ(Silent(google), std::nullopt);
    // Sign-out dropped the stored id, so a new one is made. The Game Center id has a separate key
    // and must survive this.
    const std::optional<std::string> next = Interactive(google);
    ASSERT_TRUE(next.has_value());
    EXPECT_NE(next, first);
    EXPECT_EQ(Silent(gameCenter), other);
}

TEST_F(ProviderRegistryTest, EnableSessionStoresWhatRestoreReads) {
    SessionManager::EnableSession(ExternalAuthProvider::GameCenter, "c-9");
    EXPECT_TRUE(SessionManager::IsActive());
    // Game Center is stored as 1. The default of -1 keeps a missing key from passing as a
    // provider.
    EXPECT_EQ(PlayerPrefs::GetInt(SessionManager::kProviderKey, -1), 1);
    EXPECT_EQ(PlayerPrefs::GetString(SessionManager::kExternalIdKey), "c-9");

    // The plain members leave the stored copy alone.
    SessionManager::SetLinkedProvider(std::nullopt);
    SessionManager::SetLinkedExternalId("");
    EXPECT_FALSE(SessionManager::IsActive());
    // The session in memory is blank at this point, so the values checked next can only come from
    // PlayerPrefs.
    SessionManager::Restore();
    EXPECT_EQ(SessionManager::LinkedProvider(), ExternalAuthProvider::GameCenter);
    EXPECT_EQ(SessionManager::LinkedExternalId(), "c-9");
}

TEST_F(ProviderRegistryTest, SummariesTakeTheCardFieldsAndUnreadableSavesGiveNone) {
    PlayerData save;
    save.LevelDisplay = 12;
    save.GameResources->ChangeResource(ResourceTypes::Gold, 900);
    save.GameResources->ChangeResource(ResourceTypes::Gem, 40);
    save.TransactionDataList->resize(2);
    save.NickName = "server";
    save.RemoveImperativeAds = true;
    save.UpdatedAt = 1767225600123;
    const std::optional<RemotePlayerSummary> summary =
        AccountLinkManager::PeekRemoteSummary(PlayerDataToJson(save));
    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(summary->Level, 12);
    EXPECT_EQ(summary->Gold, 900);
    EXPECT_EQ(summary->Gem, 40);
    EXPECT_EQ(summary->PurchaseCount, 2);
    EXPECT_EQ(summary->NickName, "server");
    EXPECT_TRUE(summary->RemovedAds);
    EXPECT_EQ(summary->UpdatedAtUnixMs, 1767225600123);

    // A save may lack its resources and its purchase list. Summarize then counts them as 0 and
    // still returns a summary.
    save.GameResources.reset();
    save.TransactionDataList.reset();
    const std::optional<RemotePlayerSummary> bare = AccountLinkManager::Summarize(&save);
    ASSERT_TRUE(bare.has_value());
    EXPECT_EQ(bare->Gem, 0);
    EXPECT_EQ(bare->PurchaseCount, 0);

    // The last of these texts is valid JSON, but an array and not the object a save has to be.
    for (const char* unreadable : {"", "{not json", "[1, 2]"})
        EXPECT_EQ(AccountLinkManager::PeekRemoteSummary(unreadable), std::nullopt) << unreadable;
    EXPECT_EQ(AccountLinkManager::Summarize(nullptr), std::nullopt);
}

}  // namespace
}  // namespace game
