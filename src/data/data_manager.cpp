/*
 * Brings up the live player record at start-up and returns the shared load and save state to its
 * beginning. InitData clears the save state first, then loads or creates the record, then
 * initialises the game settings. The record sits in static members of DataManager, while the save
 * flags, the pending upload and the upload hook sit in the DataManagerState singleton.
 */
#include "data/data_manager.h"
#include "data/data_manager_links.h"

#include "core/game_setting_data.h"
#include "data/data_manager_state.h"
#include "data/local_database_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

using engine::PlayerPrefs;

void ResetDataManager() {
    // Anyone waiting on the pending upload is answered before the state that holds it is replaced;
    // afterwards it could no longer be reached. The wiring in DataManagerLinks is left alone.
    DataManagerState::Get().CompletePending();
    DataManagerState::Get() = DataManagerState{};
    DataManager::PlayerData.reset();
    DataManager::ExistPlayerData = false;
    DataManager::OnValidatePlayerData.Clear();
}

const engine::StaticResetRegistration kDataManagerReset{"DataManager", &ResetDataManager};

}  // namespace

DataManagerState& DataManagerState::Get() {
    static DataManagerState state;
    return state;
}

void DataManagerState::CompletePending(std::exception_ptr error) {
    if (!pendingServerSave) return;
    // Taken out of the state before it is completed, so code resumed by the completion finds
    // nothing pending and can set a new upload without it being cleared here.
    engine::CompletionSource<void> taken = std::move(*pendingServerSave);
    pendingServerSave.reset();
    if (error) {
        taken.TrySetException(error);
    } else {
        taken.TrySetResult();
    }
}

void DataManager::InitData() {
    ResetSaveState();
    InitPlayerDataLocal();
    InitGameData();
}

void DataManager::ResetSaveState() {
    DataManagerState& state = DataManagerState::Get();
    state.saveLocked = false;
    state.overwritingServer = false;
    state.serverSaveRunning = false;
    state.CompletePending();
    LocalDatabaseManager::ResetReplacedFlag();
}

void DataManager::InitPlayerDataLocal() {
    PlayerData = LocalDatabaseManager::LoadPlayerData();
    // Fixed before an account is created below, so a brand-new player still reads as false.
    ExistPlayerData = PlayerData.has_value();
    if (!PlayerData) {
        // A new account starts without the previous player's progress marks; every other preference and
        // file (settings, remote data, the device id, unreadable saves kept aside) stays.
        for (const std::string& key : PlayerProgressPrefKeys()) PlayerPrefs::DeleteKey(key);
        PlayerPrefs::Save();
    }
    if (auto channel = DataManagerLinks::Get().CloudSave) channel->RestoreSession();
    if (!PlayerData) {
        PlayerData = LocalDatabaseManager::CreateNewAcc();
        if (!PlayerData) engine::Log::Error("No player data: the new account could not be made");
    }
    ValidatePlayerData();
}

void DataManager::InitGameData() {
    GameSettingData::InitData();
}

void DataManager::SetPlayerDataOverride(std::optional<game::PlayerData> playerData) {
    // Takes effect once: the preference set below turns later calls away, and
    // PlayerProgressPrefKeys leaves that key out, so clearing a player's progress does not re-open
    // it. An absent argument gives a new account instead.
    if (PlayerPrefs::HasKey(InitDataLocalKey)) return;
    PlayerData = playerData ? std::move(playerData) : LocalDatabaseManager::CreateNewAcc();
    ValidatePlayerData();
    PlayerPrefs::SetInt(InitDataLocalKey, 1);
    if (PlayerData) LocalDatabaseManager::SavePlayerData(*PlayerData).Forget();
}

bool DataManager::IsSaveLocked() {
    return DataManagerState::Get().saveLocked;
}

std::vector<std::string> DataManager::PlayerProgressPrefKeys() {
    return {RemoveAdsKey,         ConsumeHeartForLastKey,    LoseStreakKey,
            PendingServerSaveKey, PendingUseServerSaveKey,   KnownServerSaveKey,
            OwnUploadedAtKey,     EquipmentTutorialChestKey, PetTutorialSummonKey,
            HighestStageStartKey, HighestStageUnlockKey};
}

void DataManager::SetServerUpload(ServerUpload upload) {
    DataManagerState::Get().serverUpload = std::move(upload);
}

}  // namespace game
