// The save choice of AccountSyncFlow: the popup between this device's save and the account's server save,
// the player's two answers, and what a dismissed popup leaves.
#include <memory>
#include <string>
#include <utility>

#include "account/account_link_manager.h"
#include "account/account_sync_flow.h"
#include "account/account_sync_state.h"
#include "account/account_sync_text.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/guarded_call.h"
#include "engine/tasks/frame_waits.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/ui_account_sync.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// Both tests are needed: an answer raises the version at once, while choicePending stays true
// until its work is done. A wait begun for version 4 gives up as soon as the version is 5.
bool IsChoiceCurrent(int version) {
    const AccountSyncState& state = AccountSyncState::Get();
    return state.choicePending && state.choiceVersion == version;
}

// A summary that could not be read becomes a null pointer, not a summary full of zeros.
std::shared_ptr<const RemotePlayerSummary> SharedSummary(std::optional<RemotePlayerSummary> summary) {
    return summary ? std::make_shared<const RemotePlayerSummary>(*summary) : nullptr;
}

}  // namespace

// The raised version outdates the callbacks and waits of an earlier popup: once version 7 is out,
// an answer to 6 does nothing. The choice counts as pending from here, even while there is no
// screen to show it on.
void AccountSyncFlow::ShowSaveChoice(ExternalAuthProvider provider, std::string externalId,
                                     std::string json) {
    AccountSyncState& state = AccountSyncState::Get();
    // After a choice was settled in this run, a later popup that is dismissed comes back by
    // itself; before that, it waits for the next start.
    const bool returnsWhenDismissed = state.choiceMadeThisRun;
    state.choicePending = true;
    const int version = ++state.choiceVersion;
    engine::Log::Warning(
        "account: the account's server save was changed on another device; uploads wait for the "
        "player's choice");
    // Until the player answers, every start asks again.
    SetUseServerOnOpenFlag();
    ShowSaveChoicePopup(provider, std::move(externalId), std::move(json), version, returnsWhenDismissed);
}

void AccountSyncFlow::ShowSaveChoicePopup(ExternalAuthProvider provider, std::string externalId,
                                          std::string json, int version, bool returnsWhenDismissed) {
    // Without a layer manager the request goes to a waiting coroutine, which calls this method
    // again with the same version.
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) {
        ShowSaveChoicePopupWhenReadyAsync(provider, std::move(externalId), std::move(json), version,
                                          returnsWhenDismissed)
            .Forget();
        return;
    }
    // The delayed paths test this flag before they show anything, so it keeps them from stacking a
    // second popup on this one.
    AccountSyncState::Get().choicePopupShown = true;
    AccountSyncLayerData data;
    data.Mode = AccountSyncMode::Overwritten;
    data.Title = AccountSyncText::SaveChoiceTitle();
    data.Description = AccountSyncText::SaveChoiceDescription(provider);
    data.Local = SharedSummary(AccountLinkManager::PeekLocalSummary());
    data.Server = SharedSummary(AccountLinkManager::PeekRemoteSummary(json));
    data.ServerText = AccountSyncText::UseCloud();
    data.LocalText = AccountSyncText::KeepThisDevice();
    // Everything is captured by value, because the player may answer long after this method has
    // returned. The version lets ChooseServerSaveAsync recognise an outdated answer.
    data.OnUseServer = engine::Action::Closure([provider, externalId, json, version] {
        ChooseServerSaveAsync(provider, externalId, json, version).Forget();
    });
    data.OnKeepLocal = engine::Action::Closure([version] { ChooseLocalSaveAsync(version).Forget(); });
    // The JSON goes along so that the popup can be rebuilt after a dismissal without another
    // request.
    data.OnDismissed = engine::Action::Closure([provider, externalId, json, version, returnsWhenDismissed] {
        OnSaveChoiceDismissed(provider, externalId, json, version, returnsWhenDismissed);
    });
    layers->ShowAccountSyncLayer(std::move(data));
}

engine::Task<void> AccountSyncFlow::ShowSaveChoicePopupWhenReadyAsync(ExternalAuthProvider provider,
                                                                      std::string externalId,
                                                                      std::string json, int version,
                                                                      bool returnsWhenDismissed) {
    // Also ends when the choice is outdated, or the wait would go on for a popup nobody needs any
    // more.
    co_await engine::WaitUntil([version] { return !IsChoiceCurrent(version) || LayerManager::Instance(); });
    if (!IsChoiceCurrent(version)) co_return;
    co_await engine::Delay(kScreenReadySeconds, engine::DelayType::Realtime);
    // The delay leaves time for a reset or for another path to show the popup, so both are tested
    // again.
    if (!IsChoiceCurrent(version) || AccountSyncState::Get().choicePopupShown) co_return;
    ShowSaveChoicePopup(provider, std::move(externalId), std::move(json), version, returnsWhenDismissed);
}

engine::Task<void> AccountSyncFlow::ChooseServerSaveAsync(ExternalAuthProvider provider,
                                                          std::string externalId, std::string json,
                                                          int version) {
    AccountSyncState& state = AccountSyncState::Get();
    if (state.choiceVersion != version) co_return;
    // Raised before the first await, which makes the version a one-time latch: a second tap, or a
    // tap on the other button, finds a different number and returns.
    ++state.choiceVersion;
    state.choicePopupShown = false;
    ClearUseServerOnOpenFlag();
    engine::Task<bool> apply = AccountLinkManager::ApplyRemotePlayerDataAsync(provider, externalId, json);
    const bool applied = co_await std::move(apply);
    // Cleared only after the await, since ConflictCheckMayRun stays false while a choice is
    // pending and no check should run during the replacement. It is cleared after a failure too,
    // so that a later poll can raise the choice again.
    state.choicePending = false;
    if (applied) {
        state.choiceMadeThisRun = true;
        // The save was replaced under a running game, so the game has to load again to use it.
        AccountSyncState::StartGameReload();
    } else {
        Feedback(AccountSyncText::LinkFail(provider));
    }
}

engine::Task<void> AccountSyncFlow::ChooseLocalSaveAsync(int version) {
    AccountSyncState& state = AccountSyncState::Get();
    // The same latch as in ChooseServerSaveAsync, so only the first of the two answers takes
    // effect.
    if (state.choiceVersion != version) co_return;
    ++state.choiceVersion;
    state.choicePopupShown = false;
    ClearUseServerOnOpenFlag();
    // The exception is only logged. The mark tested below decides, and it also covers an upload
    // that ended without an exception but did not arrive.
    try {
        engine::Task<void> upload = DataManager::SavePlayerDataOverwritingServerAsync();
        co_await std::move(upload);
    } catch (...) {
        engine::LogCaughtFailure("account: the upload of this device's save over the cloud save (told)");
    }
    // A mark still set means the server lacks this save: the player is told, and the flush loop
    // tries the upload again. The choice counts as made only when the mark is gone.
    if (PlayerPrefs::HasKey(DataManager::PendingServerSaveKey)) {
        Feedback(AccountSyncText::KeepDevicePushFail());
    } else {
        state.choiceMadeThisRun = true;
    }
    state.choicePending = false;
}

void AccountSyncFlow::OnSaveChoiceDismissed(ExternalAuthProvider provider, std::string externalId,
                                            std::string json, int version, bool returnsWhenDismissed) {
    AccountSyncState& state = AccountSyncState::Get();
    state.choicePopupShown = false;
    // An answer has already raised the version, so a dismissal that follows it does not bring the
    // popup back.
    if (state.choiceVersion != version) return;
    if (returnsWhenDismissed) {
        ReshowSaveChoiceAsync(provider, std::move(externalId), std::move(json), version).Forget();
        return;
    }
    // The choice stays pending, uploads held, until the next start asks again ("PendingUseServerSave_VQ").
    engine::Log::Info("account: the save choice was closed; it is asked again at the next start");
}

engine::Task<void> AccountSyncFlow::ReshowSaveChoiceAsync(ExternalAuthProvider provider,
                                                          std::string externalId, std::string json,
                                                          int version) {
    // The choice stays pending during this pause, so conflict checks remain off until the popup
    // returns.
    co_await engine::Delay(kReshowSeconds, engine::DelayType::Realtime);
    if (!IsChoiceCurrent(version) || AccountSyncState::Get().choicePopupShown) co_return;
    // The last argument is true, so every further dismissal leads back here until the player
    // answers or the state is reset.
    ShowSaveChoicePopup(provider, std::move(externalId), std::move(json), version, true);
}

void AccountSyncFlow::SetUseServerOnOpenFlag() {
    // Saved at once, because the mark has to outlive a run that ends with the popup still open.
    PlayerPrefs::SetInt(kPendingUseServerSaveKey, 1);
    PlayerPrefs::Save();
}

void AccountSyncFlow::ClearUseServerOnOpenFlag() {
    // Without the mark there is nothing to delete, and the write to storage is spared.
    if (!PlayerPrefs::HasKey(kPendingUseServerSaveKey)) return;
    PlayerPrefs::DeleteKey(kPendingUseServerSaveKey);
    PlayerPrefs::Save();
}

// Stays true while no popup is visible, for example between a dismissal and the next showing.
bool AccountSyncFlow::IsChoicePending() {
    return AccountSyncState::Get().choicePending;
}

// Raised by a new choice, by an answer and by ResetState, so a caller that kept an earlier number
// can tell that its choice is outdated.
int AccountSyncFlow::ChoiceVersion() {
    return AccountSyncState::Get().choiceVersion;
}

}  // namespace game
