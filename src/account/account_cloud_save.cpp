/*
 * Forwards the save holder's cloud calls to static account classes and keeps no state of its own.
 * The linked-copy calls take provider and external id from the session, so they need a linked
 * account; the guest calls get path and device id from the caller. An upload is bracketed by a
 * begin and an end call and is then recorded as in sync or as failed.
 */
#include "account/account_cloud_save.h"

#include <exception>
#include <utility>

#include "account/account_sync_flow.h"
#include "account/request_response_handler.h"
#include "account/session_manager.h"
#include "data/json/player_data_json.h"

namespace game {

void AccountCloudSave::RestoreSession() {
    SessionManager::Restore();
}

void AccountCloudSave::ClearSession() {
    SessionManager::Clear();
}

bool AccountCloudSave::IsLinked() const {
    return SessionManager::IsActive();
}

engine::Task<LinkedSaveCopy> AccountCloudSave::GetLinkedCopyAsync() {
    // The provider is dereferenced without a check, so it must be present here. Provider and id
    // are read before the await, so the request uses the account that was linked when it began.
    ExternalAuthProvider provider = *SessionManager::LinkedProvider();
    Text externalId = SessionManager::LinkedExternalId();
    ExternalGetResult fetched = co_await RequestResponseHandler::ExternalGetAsync(provider, externalId);
    co_return LinkedSaveCopy{std::move(fetched.json), fetched.status};
}

engine::Task<UploadOutcome> AccountCloudSave::UploadLinkedCopyAsync(int64_t uploadedAt, std::string body) {
    ExternalAuthProvider provider = *SessionManager::LinkedProvider();
    Text externalId = SessionManager::LinkedExternalId();
    std::string json = std::move(body);
    int32_t status = 0;
    std::exception_ptr error;
    AccountSyncFlow::BeginServerUpload();
    try {
        status = co_await RequestResponseHandler::ExternalSaveAsync(provider, externalId, json);
    } catch (...) {
        // Held back so that EndServerUpload still closes the bracket. The status stays 0, so
        // success is false, and the rethrow below then skips both MarkServerInSync and
        // NoteUploadFailed.
        error = std::current_exception();
    }
    // Other 2xx answers count as failures too: a 201 is passed to NoteUploadFailed.
    const bool success = status == 200 || status == 204;
    AccountSyncFlow::EndServerUpload(uploadedAt, success);
    if (error) std::rethrow_exception(error);
    if (success) {
        AccountSyncFlow::MarkServerInSync();
    } else {
        AccountSyncFlow::NoteUploadFailed(status);
    }
    co_return UploadOutcome{success, status};
}

engine::Task<bool> AccountCloudSave::HasUnresolvedConflictAsync() {
    bool conflict = co_await AccountSyncFlow::HasUnresolvedConflictAsync();
    co_return conflict;
}

// The outcome arrives through onDone or onFail; the task itself carries no value.
engine::Task<void> AccountCloudSave::GetGuestCopyAsync(std::string path, std::string deviceId,
                                                       std::function<void(PlayerData)> onDone,
                                                       std::function<void(int64_t)> onFail) {
    std::string noBody;
    co_await RequestResponseHandler::MakeApiRequest<PlayerData>(std::move(path), std::move(deviceId), noBody,
                                                                std::move(onDone), std::move(onFail));
}

engine::Task<UploadOutcome> AccountCloudSave::SaveGuestCopyAsync(std::string path, std::string deviceId,
                                                                 std::string body) {
    PostResult saved =
        co_await RequestResponseHandler::SaveToApi(std::move(path), std::move(deviceId), std::move(body));
    co_return UploadOutcome{saved.success, saved.status};
}

}  // namespace game
