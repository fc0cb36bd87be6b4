#include <exception>
#include <string>
#include <utility>

#include "account/account_sync_flow.h"
#include "account/request_response_handler.h"
#include "account/session_manager.h"
#include "config/game_config.h"
#include "data/data_manager.h"
#include "data/data_manager_state.h"
#include "data/json/player_data_json.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/guarded_call.h"

namespace game {

using engine::PlayerPrefs;

namespace {

void SetServerSavePending(bool pending) {
    if (pending) {
        PlayerPrefs::SetInt(DataManager::PendingServerSaveKey, 1);
    } else {
        PlayerPrefs::DeleteKey(DataManager::PendingServerSaveKey);
    }
    PlayerPrefs::Save();
}

bool IsLinkedUploadSuccess(int32_t status) {
    return status == 200 || status == 204;
}

// The linked account's upload; the account flow always learns that it ended.
engine::Task<void> UploadLinkedSave(int64_t uploadedAt, std::string body) {
    ExternalAuthProvider provider = *SessionManager::LinkedProvider();
    Text externalId = SessionManager::LinkedExternalId();
    int32_t status = 0;
    std::exception_ptr error;
    AccountSyncFlow::BeginServerUpload();
    try {
        status = co_await RequestResponseHandler::ExternalSaveAsync(provider, externalId, body);
    } catch (...) {
        error = std::current_exception();
    }
    const bool success = IsLinkedUploadSuccess(status);
    AccountSyncFlow::EndServerUpload(uploadedAt, success);
    if (error) std::rethrow_exception(error);
    if (success) {
        SetServerSavePending(false);
        AccountSyncFlow::MarkServerInSync();
    } else {
        AccountSyncFlow::NoteUploadFailed(status);
    }
}

// Reads the linked account's copy for GetPlayerData; false when the guest copy is to be fetched instead.
bool DeliverLinkedCopy(const ExternalGetResult& fetched, const std::function<void(PlayerData)>& onDone,
                       const std::function<void(int64_t)>& onFail) {
    if (fetched.status == 0) {
        if (onFail) onFail(0);
        return true;
    }
    if (fetched.status != 200 || !fetched.json || fetched.json->empty()) return false;
    const bool delivered = engine::GuardedCall("Reading the linked account's copy (reported as failed)", [&] {
        PlayerData record = PlayerDataFromJson(*fetched.json);
        if (onDone) onDone(std::move(record));
    });
    if (!delivered && onFail) onFail(500);
    return true;
}

}  // namespace

engine::Task<void> DataManager::GetPlayerData(std::function<void(game::PlayerData)> onDone,
                                              std::function<void(int64_t)> onFail) {
    std::function<void(game::PlayerData)> done = std::move(onDone);
    std::function<void(int64_t)> fail = std::move(onFail);
    if (GameConfig::NoInternet() || PlayerPrefs::HasKey(InitDataLocalKey)) co_return;
    if (SessionManager::IsActive()) {
        ExternalAuthProvider provider = *SessionManager::LinkedProvider();
        Text externalId = SessionManager::LinkedExternalId();
        ExternalGetResult fetched = co_await RequestResponseHandler::ExternalGetAsync(provider, externalId);
        if (DeliverLinkedCopy(fetched, done, fail)) co_return;
    }
    std::string path = GuestGetPath;
    std::string deviceId = GameConfig::DeviceId();
    std::string noBody;
    co_await RequestResponseHandler::MakeApiRequest<game::PlayerData>(path, deviceId, noBody, done, fail);
}

engine::Task<void> DataManager::SavePlayerDataToServerThrottled() {
    if (GameConfig::NoInternet()) {
        SetServerSavePending(true);
        co_return;
    }
    if (!PlayerPrefs::HasKey(InitDataLocalKey)) co_return;
    co_await SavePlayerDataToServer();
}

engine::Task<void> DataManager::SavePlayerDataToServer() {
    if (!PlayerData) co_return;
    // A copy, so replacing the upload while it runs cannot free it.
    ServerUpload upload = DataManagerState::Get().serverUpload;
    if (upload) {
        co_await upload();
    } else {
        co_await UploadToGameServer();
    }
}

engine::Task<void> DataManager::UploadToGameServer() {
    DataManagerState& state = DataManagerState::Get();
    if (SessionManager::IsActive() && !state.overwritingServer) {
        bool conflict = co_await AccountSyncFlow::HasUnresolvedConflictAsync();
        if (state.saveLocked || !PlayerData) co_return;
        if (conflict) {
            SetServerSavePending(true);
            co_return;
        }
    }
    const int64_t uploadedAt = PlayerData->UpdatedAt;
    std::string body = PlayerDataToJson(*PlayerData);
    // Marked before sending and cleared only by a success, so an upload cut off by a quit, a crash or a
    // failure (the guest's included) is sent again by the pending-save retry.
    SetServerSavePending(true);
    if (SessionManager::IsActive()) {
        co_await UploadLinkedSave(uploadedAt, std::move(body));
        co_return;
    }
    std::string path = GuestSavePath;
    std::string deviceId = GameConfig::DeviceId();
    bool saved = co_await RequestResponseHandler::SaveToApi(path, deviceId, body);
    if (saved) SetServerSavePending(false);
}

engine::Task<void> DataManager::SavePlayerDataOverwritingServerAsync() {
    DataManagerState& state = DataManagerState::Get();
    state.overwritingServer = true;
    try {
        co_await SavePlayerData();
    } catch (...) {
        state.overwritingServer = false;
        throw;
    }
    state.overwritingServer = false;
}

engine::Task<void> DataManager::FlushPendingServerSaveAsync() {
    if (!PlayerPrefs::HasKey(PendingServerSaveKey) || GameConfig::NoInternet() ||
        !PlayerPrefs::HasKey(InitDataLocalKey))
        co_return;
    co_await SavePlayerData();
}

}  // namespace game
