#include "config/game_config.h"
#include "data/data_manager.h"
#include "data/data_manager_state.h"
#include "engine/platform/player_prefs.h"

namespace game {

using engine::PlayerPrefs;

namespace {

void MarkServerSavePending() {
    PlayerPrefs::SetInt(DataManager::PendingServerSaveKey, 1);
}

}  // namespace

engine::Task<void> DataManager::SavePlayerDataToServerThrottled() {
    if (GameConfig::NoInternet()) {
        MarkServerSavePending();
        co_return;
    }
    if (!PlayerPrefs::HasKey(InitDataLocalKey)) co_return;
    co_await SavePlayerDataToServer();
}

engine::Task<void> DataManager::SavePlayerDataToServer() {
    if (!PlayerData) co_return;
    const ServerUpload& upload = DataManagerState::Get().serverUpload;
    if (!upload) {
        MarkServerSavePending();
        co_return;
    }
    co_await upload();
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
