#include "data/local_database_manager.h"

#include <string>
#include <utility>

#include "data/records/player_data_codec.h"
#include "data/save_write_error.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/static_resets.h"
#include "engine/tasks/async_lock.h"

namespace game {
namespace {

using engine::PersistentFiles;

struct StoreState {
    // Never freed: a holder of the permit may outlive a reset.
    engine::AsyncLock* writeLock = new engine::AsyncLock();
    bool replaced = false;
    LocalDatabaseManager::ReplaceFunction replace;
};

StoreState& State() {
    static StoreState state;
    return state;
}

void ResetStore() {
    StoreState& state = State();
    if (state.writeLock->IsTaken()) state.writeLock = new engine::AsyncLock();
    state.replaced = false;
    state.replace = nullptr;
}

const engine::StaticResetRegistration kReset{"LocalDatabaseManager", &ResetStore};

bool PlatformReplace(const LocalDatabaseManager::Path& source, const LocalDatabaseManager::Path& destination,
                     const LocalDatabaseManager::Path& backup) {
    return PersistentFiles::Replace(source, destination, backup);
}

}  // namespace

std::optional<PlayerData> LocalDatabaseManager::LoadPlayerData() {
    for (const char* name : {kMainFileName, kBackupFileName}) {
        if (!PersistentFiles::Exists(name)) continue;
        if (auto record = ReadPlayerFile(name)) return record;
        SetAside(name);
    }
    return std::nullopt;
}

std::optional<PlayerData> LocalDatabaseManager::ReadPlayerFile(const Path& path) {
    const std::optional<uint64_t> size = PersistentFiles::FileSize(path);
    if (size && *size > kMaxSaveFileBytes) {
        engine::Log::Error("Save file {} is too large to be a save ({} bytes)", path.string(), *size);
        return std::nullopt;
    }
    auto bytes = PersistentFiles::ReadBytes(path);
    if (!bytes) {
        engine::Log::Error("Save file {} cannot be read", path.string());
        return std::nullopt;
    }
    auto decoded = DecodePlayerData(*bytes);
    if (!decoded.Ok()) {
        engine::Log::Error("Save file {} cannot be decoded: {}", path.string(), decoded.error->message);
        return std::nullopt;
    }
    if (!decoded.record) engine::Log::Error("Save file {} holds no record", path.string());
    return std::move(decoded.record);
}

void LocalDatabaseManager::SetAside(const Path& path) {
    for (int number = 1;; ++number) {
        std::string name = kUnreadableFilePrefix + std::to_string(number);
        if (PersistentFiles::Exists(name)) continue;
        if (PersistentFiles::Move(path, name, false)) {
            engine::Log::Error("Save file {} kept aside as {}", path.string(), name);
        } else {
            engine::Log::Error("Save file {} could not be set aside", path.string());
        }
        return;
    }
}

void LocalDatabaseManager::WritePlayerFile(const PlayerData& record) {
    std::vector<uint8_t> bytes = EncodePlayerData(record);
    if (bytes.size() > kMaxSaveFileBytes)
        throw SaveWriteError("The player data is too large to be saved (" + std::to_string(bytes.size()) +
                             " bytes)");
    // The atomic write flushes the file and its folder, so the rename below never exposes a partial file.
    if (!PersistentFiles::WriteAtomic(kTemporaryFileName, bytes))
        throw SaveWriteError("The temporary save file cannot be written");
    if (!PersistentFiles::Exists(kMainFileName)) {
        if (!PersistentFiles::Move(kTemporaryFileName, kMainFileName, true))
            throw SaveWriteError("The temporary save file cannot be moved to the save file");
        return;
    }
    const ReplaceFunction& replace = State().replace ? State().replace : ReplaceFunction(&PlatformReplace);
    if (replace(kTemporaryFileName, kMainFileName, kBackupFileName)) return;
    engine::Log::Warning("Save file replace refused; copying the backup and moving the new save in");
    // The main file stays in place until the rename over it, so a stop here leaves a loadable save.
    if (!PersistentFiles::Copy(kMainFileName, kBackupFileName, true))
        throw SaveWriteError("The save backup cannot be made");
    if (!PersistentFiles::Move(kTemporaryFileName, kMainFileName, true))
        throw SaveWriteError("The temporary save file cannot be moved to the save file");
}

engine::Task<LocalDatabaseManager::SaveOutcome> LocalDatabaseManager::SavePlayerData(
    const PlayerData& record) {
    try {
        bool written = co_await SavePlayerTransactionAsync(record, nullptr, nullptr);
        co_return written ? SaveOutcome::Written : SaveOutcome::Skipped;
    } catch (const std::exception& error) {
        engine::Log::Error("Saving the player data failed: {}", error.what());
    }
    co_return SaveOutcome::Failed;
}

engine::Task<bool> LocalDatabaseManager::SavePlayerTransactionAsync(const PlayerData& record,
                                                                    std::function<bool()> change,
                                                                    std::function<void()> undo) {
    auto permit = co_await State().writeLock->WaitAsync();
    if (State().replaced) co_return false;
    bool changeStarted = false;
    try {
        if (change) {
            changeStarted = true;
            if (!change()) co_return false;
        }
        WritePlayerFile(record);
    } catch (...) {
        if (changeStarted && undo) undo();
        throw;
    }
    co_return true;
}

engine::Task<void> LocalDatabaseManager::ReplacePlayerFileAsync(const PlayerData& record) {
    auto permit = co_await State().writeLock->WaitAsync();
    bool wasReplaced = std::exchange(State().replaced, false);
    try {
        WritePlayerFile(record);
    } catch (...) {
        State().replaced = wasReplaced;
        throw;
    }
    State().replaced = true;
}

engine::Task<void> LocalDatabaseManager::WipePlayerFilesAsync() {
    auto permit = co_await State().writeLock->WaitAsync();
    State().replaced = true;
    ResetAllData();
}

void LocalDatabaseManager::ResetReplacedFlag() {
    State().replaced = false;
}

bool LocalDatabaseManager::IsReplaced() {
    return State().replaced;
}

void LocalDatabaseManager::ResetAllData() {
    std::string atomicScratch = std::string(kTemporaryFileName) + ".tmp";
    for (const std::string& name : {std::string(kMainFileName), std::string(kTemporaryFileName),
                                    std::string(kBackupFileName), atomicScratch}) {
        if (!PersistentFiles::Delete(name)) engine::Log::Warning("Save file {} could not be deleted", name);
    }
}

void LocalDatabaseManager::SetReplaceFunction(ReplaceFunction replace) {
    State().replace = std::move(replace);
}

}  // namespace game
