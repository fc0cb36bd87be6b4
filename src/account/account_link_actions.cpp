// The player's account actions of AccountSyncFlow, started from the settings screen's account button:
// link (with the conflict popup when the account already has progress) and unlink after a confirmation.
#include <memory>
#include <string>
#include <utility>

#include "account/account_link_manager.h"
#include "account/account_sync_flow.h"
#include "account/account_sync_state.h"
#include "account/account_sync_text.h"
#include "config/game_config.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/guarded_call.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/popup_confirm_layer_data.h"
#include "ui/layers/ui_account_sync.h"

namespace game {
namespace {

void ShowNoInternet() {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) {
        layers->ShowPopupNoInternet();
    } else {
        engine::Log::Warning("account: offline (no screen to tell it on)");
    }
}

// A null pointer stands for "no summary", so the popup data can hold a side whose save is absent
// or could not be read.
std::shared_ptr<const RemotePlayerSummary> SummaryToShow(std::optional<RemotePlayerSummary> summary) {
    return summary ? std::make_shared<const RemotePlayerSummary>(*summary) : nullptr;
}

// An operation of the link manager; a failure it throws completes the action as failed, without a message.
engine::Task<std::optional<AccountLinkResult>> GuardedLinkOperation(engine::Task<AccountLinkResult> operation,
                                                                    std::string what) {
    // An empty optional means the operation threw, which is different from a result with a failing
    // status. Callers return silently on the first and show a message on the second.
    try {
        AccountLinkResult result = co_await std::move(operation);
        co_return result;
    } catch (...) {
        engine::LogCaughtFailure("account: " + what + " (ended without a message)");
    }
    co_return std::nullopt;
}

// Clears the unlink's flags however the unlink ends.
struct UnlinkBracket {
    UnlinkBracket() { Set(true); }
    ~UnlinkBracket() { Set(false); }
    // Both the start and the end clear the two outcome flags, so a confirmation or refusal from an
    // earlier upload cannot be taken for this unlink's.
    static void Set(bool running) {
        AccountSyncState& state = AccountSyncState::Get();
        state.unlinkInProgress = running;
        state.serverRefusedDuringUnlink = false;
        state.uploadConfirmedDuringUnlink = false;
    }
    // A copy would run the destructor a second time and clear the flags while the unlink is still
    // going on.
    UnlinkBracket(const UnlinkBracket&) = delete;
    UnlinkBracket& operator=(const UnlinkBracket&) = delete;
};

}  // namespace

engine::Task<void> AccountSyncFlow::LinkAsync(ExternalAuthProvider provider) {
    if (GameConfig::NoInternet()) {
        ShowNoInternet();
        co_return;
    }
    engine::Task<std::optional<AccountLinkResult>> link =
        GuardedLinkOperation(AccountLinkManager::LinkAsync(provider), "the link");
    std::optional<AccountLinkResult> result = co_await std::move(link);
    if (!result) co_return;
    // Success and conflict go on to further steps, a cancelled sign-in ends without a message, and
    // the remaining statuses only give feedback.
    switch (result->Status) {
        case AccountLinkStatus::Success:
            LinkSucceeded(provider);
            break;
        case AccountLinkStatus::Conflict:
            ShowConflictPopup(provider, std::move(*result));
            break;
        case AccountLinkStatus::AuthCanceled:
            break;
        case AccountLinkStatus::AuthUnavailable:
            Feedback(AccountSyncText::AuthUnavailable());
            break;
        case AccountLinkStatus::NetworkError:
        case AccountLinkStatus::ServerError:
            Feedback(AccountSyncText::LinkFail(provider));
            break;
    }
}

void AccountSyncFlow::ShowConflictPopup(ExternalAuthProvider provider, AccountLinkResult conflict) {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) {
        engine::Log::Warning(
            "account: the account already holds progress (no screen to offer the choice on)");
        return;
    }
    AccountSyncLayerData data;
    data.Mode = AccountSyncMode::Link;
    data.Title = AccountSyncText::Title(provider);
    data.Description = AccountSyncText::ConflictContent(provider);
    data.Local = SummaryToShow(AccountLinkManager::PeekLocalSummary());
    // A missing JSON becomes an empty text, which TryParsePlayerData turns into no save without
    // logging a warning; Server then ends up null and the popup is still shown.
    data.Server =
        SummaryToShow(AccountLinkManager::PeekRemoteSummary(conflict.ConflictRemotePlayerJson.value_or("")));
    data.ServerText = AccountSyncText::UseCloud();
    data.LocalText = AccountSyncText::KeepThisDevice();
    // Each closure holds its own copy of the external id, because the conflict result is gone by
    // the time the player presses a button. Forget lets the action run on with nobody awaiting it.
    data.OnUseServer = engine::Action::Closure(
        [provider, id = conflict.ExternalId] { TakeServerAsync(provider, id).Forget(); });
    data.OnKeepLocal = engine::Action::Closure(
        [provider, id = conflict.ExternalId] { ForceLinkAsync(provider, id).Forget(); });
    // Closing the popup leaves the device unlinked.
    layers->ShowAccountSyncLayer(std::move(data));
}

// Runs when the player picks the account's save in the conflict popup. Success ends in a game
// reload, since the progress in memory belongs to the replaced save; a forced link keeps this
// device's progress and needs none.
engine::Task<void> AccountSyncFlow::TakeServerAsync(ExternalAuthProvider provider, Text externalId) {
    engine::Task<std::optional<AccountLinkResult>> take =
        GuardedLinkOperation(AccountLinkManager::TakeServerAccountAsync(provider, std::move(externalId)),
                             "taking the account's save");
    std::optional<AccountLinkResult> result = co_await std::move(take);
    if (!result) co_return;
    if (result->Status != AccountLinkStatus::Success) {
        Feedback(AccountSyncText::LinkFail(provider));
        co_return;
    }
    AccountSyncState::StartGameReload();
}

engine::Task<void> AccountSyncFlow::ForceLinkAsync(ExternalAuthProvider provider, Text externalId) {
    engine::Task<std::optional<AccountLinkResult>> link = GuardedLinkOperation(
        AccountLinkManager::LinkWithExternalIdAsync(provider, std::move(externalId), true),
        "the forced link");
    std::optional<AccountLinkResult> result = co_await std::move(link);
    if (!result) co_return;
    if (result->Status != AccountLinkStatus::Success) {
        Feedback(AccountSyncText::LinkFail(provider));
        co_return;
    }
    LinkSucceeded(provider);
}

void AccountSyncFlow::LinkSucceeded(ExternalAuthProvider /*provider*/) {
    // Shared end of the plain and the forced link, so a listener hears of both; with no listener
    // set, nothing happens.
    if (AccountStateChanged) AccountStateChanged();
}

void AccountSyncFlow::ConfirmUnlink(ExternalAuthProvider provider) {
    // Refuses to open the question while an unlink or a reload is running. UnlinkAsync repeats the
    // test, because either may begin while the popup is waiting for an answer.
    if (AccountSyncState::Get().unlinkInProgress || AccountSyncState::GameReloading()) return;
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) return;
    PopupConfirmLayerData data;
    data.Title = AccountSyncText::UnlinkTitle(provider);
    data.Content = AccountSyncText::UnlinkContent(provider);
    data.OkText = AccountSyncText::UnlinkYes();
    data.CancelText = AccountSyncText::UnlinkNo();
    data.OnOkClick = engine::Action::Closure([provider] { UnlinkAsync(provider).Forget(); });
    layers->ShowPopupConfirmLayer(std::move(data));
}

// Works in three steps whose order protects the player's progress: upload the save, unlink and
// wipe the device, reload the game. Failing at the first step leaves the local save and the link
// as they were.
engine::Task<void> AccountSyncFlow::UnlinkAsync(ExternalAuthProvider provider) {
    if (AccountSyncState::Get().unlinkInProgress || AccountSyncState::GameReloading()) co_return;
    if (GameConfig::NoInternet()) {
        ShowNoInternet();
        co_return;
    }
    // Created only after the early returns, as its destructor clears the flags: a refused second
    // call holding one would reset those of the unlink still running. It lives in the coroutine
    // across every await, so each later exit clears them.
    const UnlinkBracket bracket;
    // The latest progress goes to the account one last time, through the normal upload and its check.
    bool delivered = false;
    try {
        engine::Task<void> save = DataManager::SavePlayerData();
        co_await std::move(save);
        // A save that returns normally is not proof of delivery. The upload must have been
        // confirmed since the bracket was set, and no server save may still be owed: a
        // confirmation with the pending key still present gives false.
        delivered = AccountSyncState::Get().uploadConfirmedDuringUnlink &&
                    !engine::PlayerPrefs::HasKey(DataManager::PendingServerSaveKey);
    } catch (...) {
        // Nothing is rethrown: delivered is still false, so the check below reports the failure
        // and returns.
        engine::LogCaughtFailure("account: the last upload before the unlink (the device stays linked)");
    }
    // Only a save the server confirmed may be wiped here: the device stays linked otherwise.
    if (!delivered) {
        engine::Log::Warning("account: the last upload before the unlink did not reach the server{}",
                             AccountSyncState::Get().serverRefusedDuringUnlink ? " (refused)" : "");
        Feedback(AccountSyncText::UnlinkFail(provider));
        co_return;
    }
    engine::Task<std::optional<AccountLinkResult>> unlink =
        GuardedLinkOperation(AccountLinkManager::UnlinkAsync(provider, true, true), "the unlink");
    std::optional<AccountLinkResult> result = co_await std::move(unlink);
    if (!result) co_return;
    if (result->Status != AccountLinkStatus::Success) {
        Feedback(AccountSyncText::UnlinkFail(provider));
        co_return;
    }
    // The bracket is still alive here, so unlinkInProgress is true when the reload is started and
    // clears only as the coroutine ends.
    AccountSyncState::StartGameReload();
}

bool AccountSyncFlow::IsUnlinkInProgress() {
    return AccountSyncState::Get().unlinkInProgress;
}

bool AccountSyncFlow::ServerRefusedDuringUnlink() {
    return AccountSyncState::Get().serverRefusedDuringUnlink;
}

}  // namespace game
