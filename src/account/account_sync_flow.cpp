#include "account/account_sync_flow.h"

#include <optional>
#include <string>

#include "account/session_manager.h"
#include "engine/host.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

struct SyncState {
    int uploadsRunning = 0;
    int uploadCount = 0;
    std::optional<double> lastSyncRealtime;
};

SyncState& State() {
    static SyncState state;
    return state;
}

const engine::StaticResetRegistration kReset{"AccountSyncFlow", [] { State() = {}; }};

double RealtimeSinceStartup() {
    engine::Host* host = engine::Host::Current();
    return host ? host->frameTime().realtimeSinceStartup : 0.0;
}

}  // namespace

void AccountSyncFlow::BeginServerUpload() {
    ++State().uploadsRunning;
    ++State().uploadCount;
}

void AccountSyncFlow::EndServerUpload(int64_t uploadedUpdatedAt, bool success) {
    if (State().uploadsRunning > 0) --State().uploadsRunning;
    if (success && uploadedUpdatedAt > 0)
        engine::PlayerPrefs::SetString(kOwnUploadedAtKey, std::to_string(uploadedUpdatedAt));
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

void AccountSyncFlow::NoteUploadFailed(int) {}

engine::Task<bool> AccountSyncFlow::HasUnresolvedConflictAsync() {
    co_return false;
}

engine::Task<void> AccountSyncFlow::CheckSaveConflictAsync() {
    co_return;
}

engine::Task<bool> AccountSyncFlow::TryApplyServerSaveOnOpenAsync() {
    if (!engine::PlayerPrefs::HasKey(kPendingUseServerSaveKey)) co_return false;
    if (!SessionManager::IsActive()) {
        engine::PlayerPrefs::DeleteKey(kPendingUseServerSaveKey);
        co_return false;
    }
    co_return false;
}

engine::Task<bool> AccountSyncFlow::WaitForSaveChoiceAsync(engine::CancellationToken token) {
    co_return !token.IsCancellationRequested();
}

}  // namespace game
