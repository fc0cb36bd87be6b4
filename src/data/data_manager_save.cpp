/*
 * Writes the player record to the local file and then uploads it, and replaces or wipes the local
 * save. Uploads do not overlap: a save that arrives during one waits for a further pass shared
 * with other latecomers. While saveLocked is set, saves are refused, which keeps the record in
 * memory from overwriting a file that has just been replaced or wiped.
 */
#include <exception>
#include <utility>

#include "config/game_config.h"
#include "data/data_manager.h"
#include "data/data_manager_links.h"
#include "data/data_manager_state.h"
#include "data/local_database_manager.h"
#include "data/save_write_error.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"

namespace game {

using engine::PlayerPrefs;

engine::Task<void> DataManager::SavePlayerData() {
    return SavePlayerData(ClaimSaved{});
}

// onWritten learns the result of the local write, before any upload begins. The task itself ends
// after the upload and throws if either step failed.
engine::Task<void> DataManager::SavePlayerData(ClaimSaved onWritten) {
    const ClaimSaved report = std::move(onWritten);
    DataManagerState& state = DataManagerState::Get();
    if (state.saveLocked || !PlayerData) {
        if (report) report(SaveWriteOutcome::Refused);
        co_return;
    }
    // Stamped before the write, so the file carries the new time and device id.
    PlayerData->UpdatedAt = engine::DateTime::UtcNow().ToUnixMilliseconds();
    PlayerData->DeviceId = GameConfig::DeviceId();
    LocalDatabaseManager::SaveOutcome written = co_await LocalDatabaseManager::SavePlayerData(*PlayerData);
    if (report) {
        report(written == LocalDatabaseManager::SaveOutcome::Written   ? SaveWriteOutcome::Written
               : written == LocalDatabaseManager::SaveOutcome::Skipped ? SaveWriteOutcome::Refused
                                                                       : SaveWriteOutcome::Failed);
    }

    // An upload error is kept back so that a failed file write can still be flagged for retry. If
    // both fail, the write error is the one thrown.
    std::exception_ptr uploadError;
    try {
        // The running upload may have begun before this change, so this save waits for the next
        // pass instead of relying on the current one.
        if (state.serverSaveRunning) {
            if (!state.pendingServerSave) state.pendingServerSave.emplace();
            engine::Task<void> shared = state.pendingServerSave->Task();
            co_await std::move(shared);
        } else {
            co_await RunUploads();
        }
    } catch (...) {
        uploadError = std::current_exception();
    }
    if (written == LocalDatabaseManager::SaveOutcome::Failed) {
        // The next save (the pending-save retry among them) writes the file again.
        PlayerPrefs::SetInt(PendingServerSaveKey, 1);
        PlayerPrefs::Save();
        throw SaveWriteError("The player data was not written to the save file");
    }
    if (uploadError) std::rethrow_exception(uploadError);
}

// Uploads once, then again as long as saves have queued up. If saves B and C arrive while A is
// uploading, they share one pending completion and a single further upload serves both.
engine::Task<void> DataManager::RunUploads() {
    DataManagerState& state = DataManagerState::Get();
    state.serverSaveRunning = true;
    std::exception_ptr saveException;
    try {
        co_await SavePlayerDataToServerThrottled();
        while (state.pendingServerSave) {
            // Taken out and cleared before the upload, so a save arriving during it creates a new
            // completion and gets its own later pass.
            engine::CompletionSource<void> taken = std::move(*state.pendingServerSave);
            state.pendingServerSave.reset();
            try {
                co_await SavePlayerDataToServerThrottled();
            } catch (...) {
                taken.TrySetException(std::current_exception());
                throw;
            }
            taken.TrySetResult();
        }
    } catch (...) {
        saveException = std::current_exception();
    }
    // The flag is cleared before waiters are completed, so a save started by one of them begins a
    // new run instead of queueing behind one that has ended.
    state.serverSaveRunning = false;
    state.CompletePending(saveException);
    if (saveException) std::rethrow_exception(saveException);
}

// Without remote data it returns false before the lock or the file is touched.
engine::Task<bool> DataManager::ReplaceLocalPlayerDataAsync(std::optional<game::PlayerData> remote) {
    if (!remote) co_return false;
    bool replaced = co_await ReplaceLocalSave(std::move(*remote), true);
    co_return replaced;
}

// After success the lock stays on, because the record in memory is still the old one and saving it
// would undo the replacement.
engine::Task<bool> DataManager::ReplaceLocalSave(game::PlayerData remote, bool unlockOnFailure) {
    DataManagerState& state = DataManagerState::Get();
    state.saveLocked = true;
    try {
        co_await LocalDatabaseManager::ReplacePlayerFileAsync(remote);
        // The preferences change only once the file is replaced; if that throws, the pending-save
        // flag survives.
        PlayerPrefs::SetInt(InitDataLocalKey, 1);
        PlayerPrefs::DeleteKey(PendingServerSaveKey);
        PlayerPrefs::Save();
        co_return true;
    } catch (const std::exception& error) {
        engine::Log::Error("Replacing the local save failed: {}", error.what());
    }
    if (unlockOnFailure) state.saveLocked = false;
    co_return false;
}

engine::Task<void> DataManager::WipeLocalPlayerDataAsync() {
    // Locked before the first wait, so a save requested during the wipe cannot bring the old files
    // back.
    DataManagerState::Get().saveLocked = true;
    co_await LocalDatabaseManager::WipePlayerFilesAsync();
    for (const std::string& key : PlayerProgressPrefKeys()) PlayerPrefs::DeleteKey(key);
    PlayerPrefs::DeleteKey(InitDataLocalKey);
    if (auto channel = DataManagerLinks::Get().CloudSave) channel->ClearSession();
    PlayerPrefs::Save();
    std::optional<game::PlayerData> fresh = LocalDatabaseManager::CreateNewAcc();
    // Memory still holds the unlinked account, so saving stays locked until the next load even when
    // this replace fails.
    if (fresh) co_await ReplaceLocalSave(std::move(*fresh), false);
}

}  // namespace game
