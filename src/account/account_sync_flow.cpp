/*
 * Finds out when the account's server save was written by another device and has the player choose
 * before it is overwritten. Init starts two loops, one retrying owed uploads and one polling the
 * server save; a save not recognised by device id, upload time or remembered stamp raises the save
 * choice. The methods share one AccountSyncState, and BeginServerUpload and EndServerUpload have
 * to enclose each upload so that a check can discard an answer fetched around it. The stamps and
 * the open choice are kept in PlayerPrefs and carry over to the next start.
 */
#include "account/account_sync_flow.h"

#include <charconv>
#include <optional>
#include <string>

#include "account/account_link_manager.h"
#include "account/account_sync_links.h"
#include "account/account_sync_state.h"
#include "account/request_response_handler.h"
#include "account/session_manager.h"
#include "config/game_config.h"
#include "data/data_manager.h"
#include "engine/host.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/guarded_call.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task_scheduler.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// Both objects are static and outlive a single game session, so state and listeners have to be put
// back by hand.
const engine::StaticResetRegistration kAccountSyncFlowReset{"AccountSyncFlow", [] {
                                                                AccountSyncState::Get() = {};
                                                                AccountSyncFlow::AccountStateChanged.Clear();
                                                            }};

// Counts from startup and not from the date, so changing the device's clock does not move the
// in-sync period. Without a host it reads 0.
double RealtimeSinceStartup() {
    engine::Host* host = engine::Host::Current();
    return host ? host->frameTime().realtimeSinceStartup : 0.0;
}

// Asked before a fetch and again after it, because a lock, an upload, a reload or a sign-out can
// begin while the answer is under way. The PlayerData test is also what lets the callers
// dereference it.
bool ConflictCheckMayRun() {
    const AccountSyncState& state = AccountSyncState::Get();
    return !state.choicePending && !AccountSyncState::GameReloading() && !state.uploadInProgress &&
           DataManager::PlayerData && !DataManager::IsSaveLocked() && SessionManager::IsActive() &&
           !GameConfig::NoInternet();
}

// Device "abc" at 1700 gives "abc|1700", and a missing device id gives "|1700". The text is stored
// in PlayerPrefs, so after a change of format a remembered save would no longer match.
std::string StampOf(const PlayerData& save) {
    return save.DeviceId.value_or("") + "|" + std::to_string(save.UpdatedAt);
}

// The account's server save as read from a 200 answer; none otherwise.
struct FetchedServerSave {
    ExternalAuthProvider provider = ExternalAuthProvider::Google;
    std::string externalId;
    std::string json;
    // Empty after a failed request and after JSON that does not parse; this is the field the
    // callers test.
    std::optional<PlayerData> save;
};

engine::Task<FetchedServerSave> FetchSessionServerSave() {
    FetchedServerSave fetched;
    // Dereferenced without a test, so there has to be a linked session. Both callers run
    // ConflictCheckMayRun first, which requires an active one.
    fetched.provider = *SessionManager::LinkedProvider();
    // Copied before the await, so the answer stays paired with the account it was asked for.
    fetched.externalId = SessionManager::LinkedExternalId();
    Text externalId = fetched.externalId;
    ExternalGetResult answer =
        co_await RequestResponseHandler::ExternalGetAsync(fetched.provider, externalId);
    if (answer.status != 200 || !answer.json) co_return fetched;
    fetched.json = std::move(*answer.json);
    fetched.save = AccountLinkManager::TryParsePlayerData(fetched.json);
    co_return fetched;
}

// Forever on real time, so a paused game still flushes and polls; one failing round is logged and the
// next one follows. Ends when the application quits (its scheduler's quit token).
engine::Task<void> FlushLoopAsync() {
    const engine::CancellationToken quit = engine::TaskScheduler::RequireCurrent().ApplicationQuitToken();
    for (;;) {
        // Quitting comes back as false and not as an exception, so the loop ends without logging a
        // failure.
        const bool waited =
            co_await engine::Delay(AccountSyncFlow::kFlushSeconds, engine::DelayType::Realtime, quit)
                .SuppressCancellation();
        if (!waited) co_return;
        // Skips only this round; the next one looks again after the same delay.
        if (!DataManager::PlayerData || DataManager::IsSaveLocked()) continue;
        try {
            engine::Task<void> flush = DataManager::FlushPendingServerSaveAsync();
            co_await std::move(flush);
        } catch (...) {
            engine::LogCaughtFailure("account: the flush of an owed upload (tried again in 30 s)");
        }
    }
}

// Unlike the flush loop it tests nothing itself, because CheckSaveConflictAsync decides whether it
// may run. An exception ends one round, not the loop.
engine::Task<void> PollLoopAsync() {
    const engine::CancellationToken quit = engine::TaskScheduler::RequireCurrent().ApplicationQuitToken();
    for (;;) {
        const bool waited =
            co_await engine::Delay(AccountSyncFlow::kConflictPollSeconds, engine::DelayType::Realtime, quit)
                .SuppressCancellation();
        if (!waited) co_return;
        try {
            engine::Task<void> check = AccountSyncFlow::CheckSaveConflictAsync();
            co_await std::move(check);
        } catch (...) {
            engine::LogCaughtFailure("account: the conflict poll (tried again in 60 s)");
        }
    }
}

}  // namespace

AccountSyncLinks& AccountSyncLinks::Get() {
    static AccountSyncLinks links;
    return links;
}

// Created on first use, so it does not depend on the order in which static objects are set up.
AccountSyncState& AccountSyncState::Get() {
    static AccountSyncState state;
    return state;
}

// The hook may be unset, which counts as not reloading.
bool AccountSyncState::GameReloading() {
    const auto& isReloading = AccountSyncLinks::Get().IsGameReloading;
    return isReloading && isReloading();
}

void AccountSyncState::StartGameReload() {
    const auto& reload = AccountSyncLinks::Get().ReloadGame;
    if (reload) {
        reload();
    } else {
        engine::Log::Error("account: no game reload is wired; the new save loads at the next start");
    }
}

// Each call starts its own pair of loops, so it belongs once at the start of a run.
// choiceMadeThisRun is cleared here and not in ResetState, so a reset during the run keeps it.
void AccountSyncFlow::Init() {
    AccountSyncState::Get().choiceMadeThisRun = false;
    ResetState();
    FlushLoopAsync().Forget();
    PollLoopAsync().Forget();
}

void AccountSyncFlow::ResetState() {
    AccountSyncState& state = AccountSyncState::Get();
    state.choicePending = false;
    state.choicePopupShown = false;
    state.uploadInProgress = false;
    // The counters are raised, not zeroed, because zero could match a number that a waiting
    // coroutine still holds. Going from 5 to 6 outdates whatever began under 5.
    ++state.choiceVersion;
    state.lastInSyncTime.reset();
    ++state.uploadSequence;
}

void AccountSyncFlow::BeginServerUpload() {
    AccountSyncState& state = AccountSyncState::Get();
    state.uploadInProgress = true;
    ++state.uploadCount;
    // Raised at both ends of an upload. A check that noted 10 finds 11 during the upload and 12
    // after it, and drops its answer either way.
    ++state.uploadSequence;
}

void AccountSyncFlow::EndServerUpload(int64_t uploadedUpdatedAt, bool success) {
    AccountSyncState& state = AccountSyncState::Get();
    state.uploadInProgress = false;
    ++state.uploadSequence;
    if (success && state.unlinkInProgress) state.uploadConfirmedDuringUnlink = true;
    // Only a successful upload with a positive time is noted, as IsOwnUpload rejects zero and
    // below.
    if (success && uploadedUpdatedAt > 0)
        PlayerPrefs::SetString(kOwnUploadedAtKey, std::to_string(uploadedUpdatedAt));
}

bool AccountSyncFlow::IsUploadRunning() {
    return AccountSyncState::Get().uploadInProgress;
}

int AccountSyncFlow::UploadCount() {
    return AccountSyncState::Get().uploadCount;
}

void AccountSyncFlow::MarkServerInSync() {
    AccountSyncState::Get().lastInSyncTime = RealtimeSinceStartup();
}

std::optional<double> AccountSyncFlow::LastSyncRealtime() {
    return AccountSyncState::Get().lastInSyncTime;
}

void AccountSyncFlow::NoteUploadFailed(int status) {
    AccountSyncState& state = AccountSyncState::Get();
    // A 409 during an unlink counts as a refusal, while 0 or 503 does not, since neither says that
    // the server turned the save down.
    if (status >= 400 && status <= 499 && state.unlinkInProgress) state.serverRefusedDuringUnlink = true;
}

engine::Task<bool> AccountSyncFlow::HasUnresolvedConflictAsync() {
    AccountSyncState& state = AccountSyncState::Get();
    if (state.choicePending) {
        // During an unlink the open choice is also recorded as a refusal.
        if (state.unlinkInProgress) state.serverRefusedDuringUnlink = true;
        co_return true;
    }
    // A recent sync is trusted for kInSyncSeconds, which spares a request for each upload in quick
    // succession.
    if (state.lastInSyncTime && RealtimeSinceStartup() - *state.lastInSyncTime < kInSyncSeconds)
        co_return false;
    engine::Task<void> check = CheckSaveConflictAsync();
    co_await std::move(check);
    // The check returns nothing, so its finding is read from the state. A check that could not run
    // or got no answer changes neither flag, so a failed request alone is not a conflict.
    co_return state.choicePending || state.serverRefusedDuringUnlink;
}

engine::Task<void> AccountSyncFlow::CheckSaveConflictAsync() {
    if (!ConflictCheckMayRun()) co_return;
    AccountSyncState& state = AccountSyncState::Get();
    // Noted before the fetch, to be compared when the answer is in.
    const int sequence = state.uploadSequence;
    engine::Task<FetchedServerSave> fetch = FetchSessionServerSave();
    FetchedServerSave fetched = co_await std::move(fetch);
    // If an upload began or ended meanwhile, the answer may show the save from before it and would
    // look like a conflict. It is dropped, and a later check asks again.
    if (!fetched.save || state.uploadSequence != sequence || !ConflictCheckMayRun()) co_return;
    if (IsServerSaveKnown(*fetched.save, *DataManager::PlayerData)) {
        MarkServerInSync();
    } else if (state.unlinkInProgress) {
        // No popup is raised during an unlink; the mark alone carries the finding.
        state.serverRefusedDuringUnlink = true;
    } else {
        ShowSaveChoice(fetched.provider, std::move(fetched.externalId), std::move(fetched.json));
    }
}

bool AccountSyncFlow::IsOwnUpload(const PlayerData& save) {
    if (save.UpdatedAt <= 0) return false;
    const std::string own = PlayerPrefs::GetString(kOwnUploadedAtKey);
    int64_t value = 0;
    auto [end, error] = std::from_chars(own.data(), own.data() + own.size(), value);
    // The stored text has to parse to its last character: "1700" matches a save of 1700, while
    // "1700x" or an empty text matches none.
    return error == std::errc() && end == own.data() + own.size() && value == save.UpdatedAt;
}

bool AccountSyncFlow::IsServerSaveKnown(const PlayerData& server, const PlayerData& local) {
    const std::string serverDevice = server.DeviceId.value_or("");
    // Without a device id nothing points to another device, so the save passes as known, but its
    // stamp is not remembered.
    if (serverDevice.empty()) return true;
    const std::string& externalId = SessionManager::LinkedExternalId();
    // One of three signs is enough: this device's id, the id built from the linked account, or the
    // time of the last noted upload. An empty external id is kept out of the second, so no id is
    // built from it.
    const bool own =
        serverDevice == local.DeviceId.value_or("") ||
        (!externalId.empty() && serverDevice == RequestResponseHandler::BuildLinkedDeviceId(externalId)) ||
        IsOwnUpload(server);
    if (own) {
        RememberServerSave(server);
        return true;
    }
    // Device and time both have to match. After "b|100" was remembered, a newer upload of the same
    // device, "b|200", is unknown again.
    return PlayerPrefs::GetString(kKnownServerSaveKey) == StampOf(server);
}

void AccountSyncFlow::RememberServerSave(const PlayerData& save) {
    const std::string stamp = StampOf(save);
    // Every check that finds an own save comes through here, so an unchanged stamp is not written
    // again.
    if (PlayerPrefs::GetString(kKnownServerSaveKey) == stamp) return;
    PlayerPrefs::SetString(kKnownServerSaveKey, stamp);
    PlayerPrefs::Save();
}

// Returns false on every path: it applies no save itself and at most raises the choice again.
engine::Task<bool> AccountSyncFlow::TryApplyServerSaveOnOpenAsync() {
    if (!PlayerPrefs::HasKey(kPendingUseServerSaveKey)) co_return false;
    // Without a session there is no account to ask about, so the mark is dropped. The exits for no
    // connection or a failed fetch keep it for another start.
    if (!SessionManager::IsActive()) {
        ClearUseServerOnOpenFlag();
        co_return false;
    }
    if (GameConfig::NoInternet() || !ConflictCheckMayRun()) co_return false;
    engine::Task<FetchedServerSave> fetch = FetchSessionServerSave();
    FetchedServerSave fetched = co_await std::move(fetch);
    if (!fetched.save || !DataManager::PlayerData || !ConflictCheckMayRun()) co_return false;
    // The server save may be recognised by now, for example after an upload from this device; then
    // there is nothing left to choose.
    if (IsServerSaveKnown(*fetched.save, *DataManager::PlayerData)) {
        ClearUseServerOnOpenFlag();
        MarkServerInSync();
        co_return false;
    }
    engine::Log::Info("account: the save choice left open last time is asked again");
    ShowSaveChoice(fetched.provider, std::move(fetched.externalId), std::move(fetched.json));
    co_return false;
}

engine::Task<bool> AccountSyncFlow::WaitForSaveChoiceAsync(engine::CancellationToken token) {
    // Also ends when no layer manager exists, as no popup could be answered then. A true result
    // therefore means that the caller may go on, not that the player has chosen.
    const bool waited =
        co_await engine::WaitUntil(
            [] { return !AccountSyncState::Get().choicePending || !LayerManager::Instance(); }, token)
            .SuppressCancellation();
    if (!waited || token.IsCancellationRequested()) co_return false;
    // Taking the server save leads to a game reload, and the caller must not go on in a game that
    // is being replaced.
    co_return !AccountSyncState::GameReloading() && !DataManager::IsSaveLocked();
}

void AccountSyncFlow::Feedback(const std::string& text) {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    // Without a screen the text goes to the log, so callers need no test of their own.
    if (!layers) {
        engine::Log::Warning("account: {} (no screen to show it on)", text);
        return;
    }
    layers->ShowPopupFeedbackLayer(text, "");
}

}  // namespace game
