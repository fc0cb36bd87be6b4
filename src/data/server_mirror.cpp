#include <memory>
#include <string>
#include <utility>

#include "config/game_config.h"
#include "data/data_manager.h"
#include "data/data_manager_links.h"
#include "data/data_manager_state.h"
#include "data/json/player_data_json.h"
#include "engine/platform/log.h"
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

// Held by each task for its whole run.
std::shared_ptr<CloudSaveChannel> Channel() {
    return DataManagerLinks::Get().CloudSave;
}

// Reads the linked account's copy for GetPlayerData; false when the guest copy is to be fetched instead.
// A copy that cannot be read is reported as failed; what the caller does with a good one is its own.
bool DeliverLinkedCopy(const LinkedSaveCopy& fetched, const std::function<void(PlayerData)>& onDone,
                       const std::function<void(int64_t)>& onFail) {
    if (fetched.status == 0) {
        if (onFail) onFail(0);
        return true;
    }
    if (fetched.status != 200 || !fetched.json || fetched.json->empty()) return false;
    std::optional<PlayerData> record;
    engine::GuardedCall("Reading the linked account's copy (reported as failed)",
                        [&] { record = PlayerDataFromJson(*fetched.json); });
    if (!record) {
        if (onFail) onFail(500);
        return true;
    }
    if (onDone) onDone(std::move(*record));
    return true;
}

}  // namespace

engine::Task<void> DataManager::GetPlayerData(std::function<void(game::PlayerData)> onDone,
                                              std::function<void(int64_t)> onFail) {
    std::function<void(game::PlayerData)> done = std::move(onDone);
    std::function<void(int64_t)> fail = std::move(onFail);
    std::shared_ptr<CloudSaveChannel> channel = Channel();
    if (GameConfig::NoInternet() || PlayerPrefs::HasKey(InitDataLocalKey) || channel == nullptr) co_return;
    if (channel->IsLinked()) {
        LinkedSaveCopy fetched = co_await channel->GetLinkedCopyAsync();
        if (DeliverLinkedCopy(fetched, done, fail)) co_return;
    }
    std::string path = GuestGetPath;
    std::string deviceId = GameConfig::DeviceId();
    co_await channel->GetGuestCopyAsync(path, deviceId, done, fail);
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
    std::shared_ptr<CloudSaveChannel> channel = Channel();
    if (channel == nullptr) co_return;
    if (channel->IsLinked() && !state.overwritingServer) {
        bool conflict = co_await channel->HasUnresolvedConflictAsync();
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
    UploadOutcome outcome;
    if (channel->IsLinked()) {
        outcome = co_await channel->UploadLinkedCopyAsync(uploadedAt, std::move(body));
    } else {
        std::string path = GuestSavePath;
        std::string deviceId = GameConfig::DeviceId();
        outcome = co_await channel->SaveGuestCopyAsync(path, deviceId, std::move(body));
    }
    if (outcome.stored) {
        SetServerSavePending(false);
        co_return;
    }
    engine::Log::Warning(
        "account: the server copy was not updated ({}); it will be sent at the next start",
        outcome.status == 0 ? std::string("no answer") : "HTTP " + std::to_string(outcome.status));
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
