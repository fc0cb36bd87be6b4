#include "account/account_sync_flow.h"

#include <charconv>
#include <optional>
#include <string>

#include "account/account_link_manager.h"
#include "account/request_response_handler.h"
#include "account/session_manager.h"
#include "config/game_config.h"
#include "data/data_manager.h"
#include "engine/host.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

using engine::PlayerPrefs;

struct SyncState {
    int uploadsRunning = 0;
    int uploadCount = 0;
    // Moves at every upload start and end: a conflict check drops an answer that crossed one.
    int uploadSequence = 0;
    std::optional<double> lastSyncRealtime;
    bool choicePending = false;
    bool unlinkInProgress = false;
    bool serverRefusedDuringUnlink = false;
};

SyncState& State() {
    static SyncState state;
    return state;
}

const engine::StaticResetRegistration kAccountSyncFlowReset{"AccountSyncFlow", [] { State() = {}; }};

double RealtimeSinceStartup() {
    engine::Host* host = engine::Host::Current();
    return host ? host->frameTime().realtimeSinceStartup : 0.0;
}

bool CheckPreconditionsHold() {
    return !State().choicePending && !AccountSyncFlow::IsUploadRunning() && DataManager::PlayerData &&
           !DataManager::IsSaveLocked() && SessionManager::IsActive() && !GameConfig::NoInternet();
}

std::string StampOf(const PlayerData& save) {
    return save.DeviceId.value_or("") + "|" + std::to_string(save.UpdatedAt);
}

bool IsOwnUpload(const PlayerData& save) {
    if (save.UpdatedAt <= 0) return false;
    const std::string own = PlayerPrefs::GetString(AccountSyncFlow::kOwnUploadedAtKey);
    int64_t value = 0;
    auto [end, error] = std::from_chars(own.data(), own.data() + own.size(), value);
    return error == std::errc() && end == own.data() + own.size() && value == save.UpdatedAt;
}

// The server's save is this device's own upload, or one the player already accepted here.
bool IsServerSaveKnown(const PlayerData& server, const PlayerData& local) {
    const std::string serverDevice = server.DeviceId.value_or("");
    if (serverDevice.empty()) return true;
    const std::string& externalId = SessionManager::LinkedExternalId();
    const bool own =
        serverDevice == local.DeviceId.value_or("") ||
        (!externalId.empty() && serverDevice == RequestResponseHandler::BuildLinkedDeviceId(externalId)) ||
        IsOwnUpload(server);
    if (own) {
        AccountSyncFlow::RememberServerSave(server);
        return true;
    }
    return PlayerPrefs::GetString(AccountSyncFlow::kKnownServerSaveKey) == StampOf(server);
}

// Holds uploads back until the player chooses; unanswered, the server's save is offered at the next start.
void ShowSaveChoice() {
    State().choicePending = true;
    PlayerPrefs::SetInt(AccountSyncFlow::kPendingUseServerSaveKey, 1);
    PlayerPrefs::Save();
    engine::Log::Warning(
        "The account's server save was changed on another device; uploads wait for the "
        "player's choice");
}

}  // namespace

void AccountSyncFlow::BeginServerUpload() {
    ++State().uploadsRunning;
    ++State().uploadCount;
    ++State().uploadSequence;
}

void AccountSyncFlow::EndServerUpload(int64_t uploadedUpdatedAt, bool success) {
    if (State().uploadsRunning > 0) --State().uploadsRunning;
    ++State().uploadSequence;
    if (success && uploadedUpdatedAt > 0)
        PlayerPrefs::SetString(kOwnUploadedAtKey, std::to_string(uploadedUpdatedAt));
}

std::optional<double> AccountSyncFlow::LastSyncRealtime() {
    return State().lastSyncRealtime;
}

bool AccountSyncFlow::IsUploadRunning() {
    return State().uploadsRunning > 0;
}

int AccountSyncFlow::UploadCount() {
    return State().uploadCount;
}

void AccountSyncFlow::MarkServerInSync() {
    State().lastSyncRealtime = RealtimeSinceStartup();
}

void AccountSyncFlow::NoteUploadFailed(int status) {
    if (status >= 400 && status <= 499 && State().unlinkInProgress) State().serverRefusedDuringUnlink = true;
}

engine::Task<bool> AccountSyncFlow::HasUnresolvedConflictAsync() {
    SyncState& state = State();
    if (state.choicePending) {
        if (state.unlinkInProgress) state.serverRefusedDuringUnlink = true;
        co_return true;
    }
    if (state.lastSyncRealtime && RealtimeSinceStartup() - *state.lastSyncRealtime < kInSyncSeconds)
        co_return false;
    co_await CheckSaveConflictAsync();
    co_return state.choicePending || state.serverRefusedDuringUnlink;
}

engine::Task<void> AccountSyncFlow::CheckSaveConflictAsync() {
    if (!CheckPreconditionsHold()) co_return;
    const ExternalAuthProvider provider = *SessionManager::LinkedProvider();
    Text externalId = SessionManager::LinkedExternalId();
    const int sequence = State().uploadSequence;
    ExternalGetResult fetched = co_await RequestResponseHandler::ExternalGetAsync(provider, externalId);
    if (fetched.status != 200 || !fetched.json || State().uploadSequence != sequence) co_return;
    std::optional<PlayerData> server = AccountLinkManager::TryParsePlayerData(*fetched.json);
    if (!server || !CheckPreconditionsHold()) co_return;
    if (IsServerSaveKnown(*server, *DataManager::PlayerData)) {
        MarkServerInSync();
    } else if (State().unlinkInProgress) {
        State().serverRefusedDuringUnlink = true;
    } else {
        ShowSaveChoice();
    }
}

void AccountSyncFlow::RememberServerSave(const PlayerData& save) {
    const std::string stamp = StampOf(save);
    if (PlayerPrefs::GetString(kKnownServerSaveKey) == stamp) return;
    PlayerPrefs::SetString(kKnownServerSaveKey, stamp);
    PlayerPrefs::Save();
}

bool AccountSyncFlow::IsChoicePending() {
    return State().choicePending;
}

void AccountSyncFlow::BeginUnlink() {
    State().unlinkInProgress = true;
    State().serverRefusedDuringUnlink = false;
}

void AccountSyncFlow::EndUnlink() {
    State().unlinkInProgress = false;
}

bool AccountSyncFlow::ServerRefusedDuringUnlink() {
    return State().serverRefusedDuringUnlink;
}

engine::Task<bool> AccountSyncFlow::TryApplyServerSaveOnOpenAsync() {
    if (!PlayerPrefs::HasKey(kPendingUseServerSaveKey)) co_return false;
    if (!SessionManager::IsActive()) {
        PlayerPrefs::DeleteKey(kPendingUseServerSaveKey);
        co_return false;
    }
    co_return false;
}

engine::Task<bool> AccountSyncFlow::WaitForSaveChoiceAsync(engine::CancellationToken token) {
    co_return !token.IsCancellationRequested();
}

}  // namespace game
