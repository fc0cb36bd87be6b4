/*
 * Checks the stored account session, the bookkeeping of uploads and sync marks, and the link and
 * unlink actions through to popup, server save and local file. Session and sync state are static,
 * so the first tests set preferences on a bare host and call the managers directly. The action
 * tests start from a linked player whose save has the nick "device" on both sides, while a foreign
 * save is "server", so the nick shows which side won. Popups need host frames and requests need
 * real time, so tests step a fixed number of frames for the former and wait on a condition for the
 * latter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "account/account_link_manager.h"
#include "account/account_sync_flow.h"
#include "account/account_sync_text.h"
#include "account/linked_player_fixture.h"
#include "account/session_manager.h"
#include "core/text/text_utility.h"
#include "data/local_database_manager.h"
#include "engine/platform/device_info.h"
#include "engine/platform/player_prefs.h"
#include "engine/test_host.h"
#include "support/await_on_host.h"

namespace game {
namespace {

using engine::PlayerPrefs;

class SessionAndSyncTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so each starts with its own host. It
    // supplies the frames on which awaited tasks go on.
    engine::TestHost host_;
};

TEST_F(SessionAndSyncTest, RestoreReadsTheLinkedAccountFromPreferences) {
    // An optional without a value leaves the key out, which is a different case from a key holding
    // an empty id.
    struct Case {
        const char* name;
        std::optional<std::string> id;  // nullopt: key missing
        std::optional<int> provider;    // nullopt: key missing
        std::optional<ExternalAuthProvider> expectedProvider;
        std::string expectedId;
        bool active;
    };
    // A session is active when the id is not empty and the provider is known. Providers -1 and 7
    // map to none, yet the id is still read. A missing id key stops the restore before the
    // provider, so provider 0 is not reported there, whereas with an empty id it is.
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
        // This first restore puts a valid session into memory, and the preferences are then wiped
        // without touching it. The second restore has to replace all of it: a field it skipped
        // would still show "old" or Google.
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

// Clearing has to remove the preferences as well as the session in memory, or the next restore
// would bring the account back.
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

// The stored time later lets the conflict check recognise this device's own upload. A failed
// upload, a zero or a negative time therefore must not be stored.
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
        // The first row stores a time. Were the key not removed, the later rows would read
        // "1767225600123" where they expect nothing.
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
    // Had the unmatched end taken the count to -1, this begin would bring it back to 0 and the
    // upload would not show as running.
    AccountSyncFlow::BeginServerUpload();
    EXPECT_TRUE(AccountSyncFlow::IsUploadRunning());
}

TEST_F(SessionAndSyncTest, SyncMarkTakesTheRealTimeAndClearsTheConflictQuestion) {
    EXPECT_EQ(AccountSyncFlow::LastSyncRealtime(), std::nullopt);
    host_.Step(30);
    AccountSyncFlow::MarkServerInSync();
    ASSERT_TRUE(AccountSyncFlow::LastSyncRealtime().has_value());
    // Thirty frames of host time, compared with a small tolerance because the clock is a
    // floating-point sum.
    EXPECT_NEAR(*AccountSyncFlow::LastSyncRealtime(), 30 * host_.frameSeconds(), 1e-6);
    // With the server just marked in sync and no account linked, the question is answered with no.
    EXPECT_FALSE(testing::AwaitOnHost(host_, AccountSyncFlow::HasUnresolvedConflictAsync()));
}

// Without a mark there is nothing to apply. With a mark but no session there is no account to ask,
// so the mark itself has to go, or each start would meet it again.
TEST_F(SessionAndSyncTest, PendingServerSaveMarkWithoutAnAccountIsDropped) {
    EXPECT_FALSE(testing::AwaitOnHost(host_, AccountSyncFlow::TryApplyServerSaveOnOpenAsync()));
    PlayerPrefs::SetInt(AccountSyncFlow::kPendingUseServerSaveKey, 1);
    EXPECT_FALSE(testing::AwaitOnHost(host_, AccountSyncFlow::TryApplyServerSaveOnOpenAsync()));
    EXPECT_FALSE(PlayerPrefs::HasKey(AccountSyncFlow::kPendingUseServerSaveKey));

    engine::CancellationTokenSource canceled;
    canceled.Cancel();
    // False reports a cancelled wait. True below means the start may go on, here at once because
    // no choice is pending.
    EXPECT_FALSE(testing::AwaitOnHost(host_, AccountSyncFlow::WaitForSaveChoiceAsync(canceled.Token())));
    EXPECT_TRUE(testing::AwaitOnHost(host_, AccountSyncFlow::WaitForSaveChoiceAsync({})));
}

using testing::LoopbackGameServer;
using testing::StepUntilOrWallClockLimit;
using Answer = LoopbackGameServer::Answer;

// The player's account actions with the desktop's test sign-in (account kExternalId) and the popups on a
// layer manager; each case starts linked, a link case first becomes a guest.
class AccountLinkActionsTest : public testing::LinkedPlayerTest {
protected:
    void SetUp() override {
        LinkedPlayerTest::SetUp();
        AddLayerManager();
        // The second argument says whether sign-in is available, and the preference written next
        // holds the account it signs in to. Both have to be in place before a test links.
        auto signIn = std::make_shared<EditorAuthProvider>(kProvider, true);
        engine::PlayerPrefs::SetString(signIn->StorageKey(), kExternalId);
        AccountLinkManager::Register(signIn, nullptr);
        Await(DataManager::SavePlayerData());
        ASSERT_EQ(ServerNickName(), "device");
        // Subscribed after the first save, so the counter shows what the test's own action raises.
        AccountSyncFlow::AccountStateChanged += engine::Action::Closure([this] { ++stateChanges; });
    }

    // Ends the session and removes the local link directly, past the sync flow, so no state change
    // is counted. The save comes last so that it is made as a guest; made earlier, it would still
    // belong to the account.
    void BecomeGuest() {
        SessionManager::Clear();
        AccountLinkManager::SetLocalExternalId(kProvider, std::nullopt);
        Await(DataManager::SavePlayerData());
    }

    // Reads the disk and not memory, so a test sees what an action really wrote or wiped.
    static std::string LocalFileNick() {
        std::optional<PlayerData> saved = LocalDatabaseManager::LoadPlayerData();
        return saved && saved->NickName ? *saved->NickName : std::string();
    }
    // A link has two halves, the session and the locally stored account id. Requiring both catches
    // an action that sets or removes just one.
    static bool Linked() {
        return SessionManager::IsActive() && AccountLinkManager::IsLinkedLocally(kProvider);
    }

    int stateChanges = 0;
};

// LinkAsync ends once the popup is shown and does not wait for the answer. Nothing may be linked
// before the player chooses, so closing the popup has nothing to undo.
TEST_F(AccountLinkActionsTest, LinkingAnAccountWithProgressShowsBothCardsAndClosingLeavesTheDeviceUnlinked) {
    BecomeGuest();
    PutServerSave(ForeignSaveJson());
    Await(AccountSyncFlow::LinkAsync(kProvider));

    const AccountSyncLayerData shown = TopAccountPopupData();
    EXPECT_EQ(shown.Mode, AccountSyncMode::Link);
    EXPECT_TRUE(shown.Warning.empty());
    ASSERT_NE(shown.Local, nullptr);
    ASSERT_NE(shown.Server, nullptr);
    EXPECT_EQ(shown.Server->Level, 12);
    // A link conflict has no dismiss action: the device is still a guest, so there is no open
    // choice to bring back.
    EXPECT_FALSE(shown.OnDismissed);
    DismissTopPopup();

    EXPECT_FALSE(Linked());
    EXPECT_EQ(ServerNickName(), "server");
    EXPECT_EQ(LocalFileNick(), "device");
    EXPECT_EQ(stateChanges, 0);
}

TEST_F(AccountLinkActionsTest, UseCloudInTheConflictTakesTheAccountAndReloads) {
    BecomeGuest();
    PutServerSave(ForeignSaveJson());
    Await(AccountSyncFlow::LinkAsync(kProvider));
    TopAccountPopupData().OnUseServer();

    // The button only starts the work. The reload is waited for, and by then the session must be
    // active and the account's save must be in the local file.
    ASSERT_TRUE(StepUntilOrWallClockLimit(host_, [this] { return reloads == 1; }));
    EXPECT_TRUE(SessionManager::IsActive());
    EXPECT_EQ(LocalFileNick(), "server");
}

TEST_F(AccountLinkActionsTest, KeepLocalInTheConflictLinksWithForceAndTellsTheButton) {
    BecomeGuest();
    PutServerSave(ForeignSaveJson());
    Await(AccountSyncFlow::LinkAsync(kProvider));
    TopAccountPopupData().OnKeepLocal();

    // The state change is the signal that linking has ended. The server then holds "device" in
    // place of the foreign save, and since the local save stays in use no reload is needed.
    ASSERT_TRUE(StepUntilOrWallClockLimit(host_, [this] { return stateChanges == 1; }));
    EXPECT_TRUE(Linked());
    EXPECT_EQ(ServerNickName(), "device");
    EXPECT_EQ(reloads, 0);
}

// One failure comes from the server and one from the sign-in, each with its own message. Neither
// may leave half a link or announce a state change.
TEST_F(AccountLinkActionsTest, LinkFailuresAreToldAndLeaveTheDeviceUnlinked) {
    BecomeGuest();
    server_.SetAnswer(Answer::ServerError500);
    Await(AccountSyncFlow::LinkAsync(kProvider));
    EXPECT_EQ(LastFeedback(), AccountSyncText::LinkFail(kProvider));
    server_.SetAnswer(Answer::Normal);

    // Registering the same provider again replaces the one from SetUp. The server answers normally
    // by now, so the second failure can come from the sign-in alone.
    AccountLinkManager::Register(std::make_shared<EditorAuthProvider>(kProvider, false), nullptr);
    Await(AccountSyncFlow::LinkAsync(kProvider));
    EXPECT_EQ(LastFeedback(), AccountSyncText::AuthUnavailable());
    EXPECT_FALSE(Linked());
    EXPECT_EQ(stateChanges, 0);
}

// The request count is taken once and compared at the end, so it covers the unlink, the guest's
// save and the link. The unlink runs first because it needs the link that BecomeGuest removes.
TEST_F(AccountLinkActionsTest, OfflineLinkAndUnlinkShowTheNoInternetPopupAndChangeNothing) {
    engine::DeviceInfo::SetReachabilityOverride(false);
    const int requestsBefore = server_.RequestCount();
    Await(AccountSyncFlow::UnlinkAsync(kProvider));
    EXPECT_EQ(LastFeedback(), TextUtility::GetI2("ui_no_internet"));
    EXPECT_TRUE(Linked());

    BecomeGuest();
    Await(AccountSyncFlow::LinkAsync(kProvider));
    EXPECT_EQ(LastFeedback(), TextUtility::GetI2("ui_no_internet"));
    EXPECT_FALSE(Linked());
    EXPECT_EQ(server_.RequestCount(), requestsBefore);
    EXPECT_EQ(reloads, 0);
}

// "latest" exists in memory alone until the unlink uploads it. The upload has to come before the
// wipe: afterwards the server has "latest" and the device no longer does.
TEST_F(AccountLinkActionsTest, AnUnlinkWhoseLastUploadArrivedWipesTheDeviceAndReloads) {
    DataManager::PlayerData->NickName = "latest";
    Await(AccountSyncFlow::UnlinkAsync(kProvider));

    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(ServerNickName(), "latest");
    EXPECT_FALSE(SessionManager::IsActive());
    EXPECT_NE(LocalFileNick(), "latest");
    EXPECT_FALSE(AccountSyncFlow::IsUnlinkInProgress());
}

// The last upload before an unlink did not reach the account: the unlink stops and nothing is wiped.
struct RefusedUnlinkCase {
    const char* name;
    std::optional<Answer> answer;  // none: the server holds another device's save
};

void PrintTo(const RefusedUnlinkCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedUnlinkTest : public AccountLinkActionsTest,
                          public ::testing::WithParamInterface<RefusedUnlinkCase> {};

// Whatever stops the last upload, the result is the same: the link stays, "latest" is safely on
// disk, the upload is still owed and the player is told. Wiping here would lose progress that the
// account does not have.
TEST_P(RefusedUnlinkTest, KeepsTheLinkAndTheSave) {
    const RefusedUnlinkCase& c = GetParam();
    if (c.answer) {
        server_.SetAnswer(*c.answer);
    } else {
        PutServerSave(ForeignSaveJson());
    }
    // Past the grace after the last upload, so the unlink's upload asks the server first.
    host_.Step(static_cast<int>(AccountSyncFlow::kInSyncSeconds / host_.frameSeconds()) + 1);
    DataManager::PlayerData->NickName = "latest";
    Await(AccountSyncFlow::UnlinkAsync(kProvider));
    server_.SetAnswer(Answer::Normal);

    EXPECT_EQ(LastFeedback(), AccountSyncText::UnlinkFail(kProvider));
    EXPECT_TRUE(Linked());
    EXPECT_EQ(LocalFileNick(), "latest");
    EXPECT_EQ(reloads, 0);
    EXPECT_TRUE(Owed());
    EXPECT_FALSE(AccountSyncFlow::IsUnlinkInProgress());
    // The refusal belongs to the unlink that met it and has to be cleared together with the
    // running flag.
    EXPECT_FALSE(AccountSyncFlow::ServerRefusedDuringUnlink());
    // Even where the server holds another device's save, the unlink answers with its failure
    // message and does not open the save choice.
    EXPECT_EQ(TopAccountPopup(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedUnlinkTest,
                         ::testing::Values(RefusedUnlinkCase{"Refused404", Answer::NotFound404},
                                           RefusedUnlinkCase{"ServerError", Answer::ServerError500},
                                           RefusedUnlinkCase{"NoAnswer", Answer::HoldPastTimeOut},
                                           RefusedUnlinkCase{"AnotherDevicesSave", std::nullopt}),
                         [](const auto& row) { return std::string(row.param.name); });

// The confirmation's action is pressed twice in a row with no frame in between, as by a double
// tap. The first press marks the unlink as running at once, so the second finds it running and
// does nothing.
TEST_F(AccountLinkActionsTest, ADoublePressOfUnlinkUnlinksOnce) {
    AccountSyncFlow::ConfirmUnlink(kProvider);
    host_.Step(kOpenFrames);
    // The cast gives null both when no such layer exists and when the layer is of another type, so
    // the next check covers both.
    const auto* confirm =
        dynamic_cast<const UIPopupConfirmLayer*>(layers->GetLayerBase(LayerType::PopupConfirmLayer));
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(confirm->data().has_value());
    EXPECT_EQ(confirm->data()->Title, AccountSyncText::UnlinkTitle(kProvider));
    // A copy, because the layer that owns the action is closed before the action is pressed.
    const engine::Action unlink = confirm->data()->OnOkClick;
    layers->CloseLastLayerGroup();

    unlink();
    unlink();
    EXPECT_TRUE(AccountSyncFlow::IsUnlinkInProgress());
    // No second confirmation while the unlink runs.
    AccountSyncFlow::ConfirmUnlink(kProvider);
    host_.Step(kOpenFrames);
    EXPECT_FALSE(layers->IsTopLayer(LayerType::PopupConfirmLayer));

    ASSERT_TRUE(StepUntilOrWallClockLimit(host_, [] { return !AccountSyncFlow::IsUnlinkInProgress(); }));
    // A few more frames give a second unlink the chance to ask for its own reload, which would
    // make the count 2.
    host_.Step(5);
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(SessionManager::IsActive());
}

// Both entries are tried while a reload is under way: the confirmation must not open, and the
// unlink called directly must return with the link untouched.
TEST_F(AccountLinkActionsTest, NothingUnlinksWhileTheGameReloads) {
    reloading = true;
    AccountSyncFlow::ConfirmUnlink(kProvider);
    Await(AccountSyncFlow::UnlinkAsync(kProvider));
    host_.Step(kOpenFrames);
    EXPECT_FALSE(layers->IsTopLayer(LayerType::PopupConfirmLayer));
    EXPECT_TRUE(Linked());
}

}  // namespace
}  // namespace game
