#include "data/local_database_manager.h"

#include <string>
#include <utility>

#include "data/records/player_data_codec.h"
#include "data/save_file_writer.h"
#include "data/save_write_error.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/static_resets.h"
#include "engine/tasks/async_lock.h"
#include "engine/tasks/unhandled_task_errors.h"

namespace game {
namespace {

using engine::PersistentFiles;

struct StoreState {
    // Never freed: a holder of the permit may outlive a reset.
    engine::AsyncLock* writeLock = new engine::AsyncLock();
    bool replaced = false;
    LocalDatabaseManager::ReplaceFunction replace;
    // A record keeps its bad texts in memory, so every save repairs them again; told once a boot.
    bool repairedTextsTold = false;
};

StoreState& State() {
    static StoreState state;
    return state;
}

void ResetStore() {
    // Whatever the previous boot asked for is on disk before this one reads anything.
    SaveFileWriter::Shared().Shutdown();
    StoreState& state = State();
    if (state.writeLock->IsTaken()) state.writeLock = new engine::AsyncLock();
    state.replaced = false;
    state.replace = nullptr;
    state.repairedTextsTold = false;
}

const engine::StaticResetRegistration kLocalDatabaseManagerReset{"LocalDatabaseManager", &ResetStore};

bool PlatformReplace(const LocalDatabaseManager::Path& source, const LocalDatabaseManager::Path& destination,
                     const LocalDatabaseManager::Path& backup) {
    return PersistentFiles::Replace(source, destination, backup);
}

// The save files at their full paths, taken on the main thread: the writer thread never reads the root.
struct SaveFilePaths {
    LocalDatabaseManager::Path main = PersistentFiles::Resolve(LocalDatabaseManager::kMainFileName);
    LocalDatabaseManager::Path temporary = PersistentFiles::Resolve(LocalDatabaseManager::kTemporaryFileName);
    LocalDatabaseManager::Path backup = PersistentFiles::Resolve(LocalDatabaseManager::kBackupFileName);
    // The scratch file of the atomic write that earlier versions made of the temporary file.
    LocalDatabaseManager::Path scratch =
        PersistentFiles::Resolve(std::string(LocalDatabaseManager::kTemporaryFileName) + ".tmp");
};

// The write sequence, on the writer thread: the temporary file flushed to the disk, the swap that keeps
// the old main file as the backup, then one flush of the folder that makes the swap durable. The
// temporary file is never read, so a stop while it is written loses nothing. Throws SaveWriteError.
void WriteSaveFiles(const SaveFilePaths& paths, const std::vector<uint8_t>& bytes,
                    const LocalDatabaseManager::ReplaceFunction& replace) {
    if (!PersistentFiles::WriteBytesDurably(paths.temporary, bytes))
        throw SaveWriteError("The temporary save file cannot be written");
    if (!PersistentFiles::Exists(paths.main)) {
        if (!PersistentFiles::Move(paths.temporary, paths.main, true))
            throw SaveWriteError("The temporary save file cannot be moved to the save file");
    } else if (!replace(paths.temporary, paths.main, paths.backup)) {
        engine::Log::Warning("Save file replace refused; copying the backup and moving the new save in");
        // The main file stays in place until the rename over it, so a stop here leaves a loadable save.
        if (!PersistentFiles::Copy(paths.main, paths.backup, true))
            throw SaveWriteError("The save backup cannot be made");
        if (!PersistentFiles::Move(paths.temporary, paths.main, true))
            throw SaveWriteError("The temporary save file cannot be moved to the save file");
    }
    PersistentFiles::SyncFolder(paths.main.parent_path());
}

void DeleteSaveFiles(const SaveFilePaths& paths) {
    for (const auto& path : {paths.main, paths.temporary, paths.backup, paths.scratch}) {
        if (!PersistentFiles::Delete(path))
            engine::Log::Warning("Save file {} could not be deleted", path.string());
    }
}

engine::Task<void> WaitForWriter(SaveFileWriter::Job job) {
    std::shared_ptr<SaveFileWriter::Ticket> ticket = SaveFileWriter::Shared().Submit(std::move(job));
    engine::Task<void> written = SaveFileWriter::Shared().WaitAsync(std::move(ticket));
    co_await std::move(written);
}

}  // namespace

std::optional<PlayerData> LocalDatabaseManager::LoadPlayerData() {
    // A load sees every save asked for before it.
    SaveFileWriter::Shared().Drain();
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

SaveFileWriter::Job LocalDatabaseManager::WriteJob(const PlayerData& record) {
    size_t repairedTexts = 0;
    std::vector<uint8_t> bytes = EncodePlayerData(record, &repairedTexts);
    if (repairedTexts > 0 && !std::exchange(State().repairedTextsTold, true)) {
        engine::Log::Warning(
            "The player data holds {} text(s) that are not UTF-8; the save file gets them with U+FFFD in "
            "place of the bad bytes",
            repairedTexts);
    }
    if (bytes.size() > kMaxSaveFileBytes)
        throw SaveWriteError("The player data is too large to be saved (" + std::to_string(bytes.size()) +
                             " bytes)");
    ReplaceFunction replace = State().replace ? State().replace : ReplaceFunction(&PlatformReplace);
    return [paths = SaveFilePaths(), bytes = std::move(bytes), replace = std::move(replace)] {
        WriteSaveFiles(paths, bytes, replace);
    };
}

engine::Task<LocalDatabaseManager::SaveOutcome> LocalDatabaseManager::SavePlayerData(PlayerData record) {
    try {
        engine::Task<bool> transaction = SavePlayerTransactionAsync(std::move(record), nullptr, nullptr);
        bool written = co_await std::move(transaction);
        co_return written ? SaveOutcome::Written : SaveOutcome::Skipped;
    } catch (const std::exception&) {
        // Logged by the transaction.
    }
    co_return SaveOutcome::Failed;
}

engine::Task<bool> LocalDatabaseManager::SavePlayerTransactionAsync(PlayerData record,
                                                                    std::function<bool(PlayerData&)> change,
                                                                    std::function<void()> undo) {
    auto permit = co_await State().writeLock->WaitAsync();
    if (State().replaced) co_return false;
    bool changeStarted = false;
    std::exception_ptr error;
    try {
        if (change) {
            changeStarted = true;
            if (!change(record)) co_return false;
        }
        SaveFileWriter::Job job = WriteJob(record);
        // The writer keeps the order from here on, so the next save may queue behind this one.
        permit.Release();
        co_await WaitForWriter(std::move(job));
    } catch (...) {
        error = std::current_exception();
    }
    if (!error) co_return true;
    engine::Log::Error("Saving the player data failed: {}", engine::DescribeFailure(error));
    if (changeStarted && undo) undo();
    std::rethrow_exception(error);
}

engine::Task<void> LocalDatabaseManager::ReplacePlayerFileAsync(PlayerData record) {
    auto permit = co_await State().writeLock->WaitAsync();
    bool wasReplaced = std::exchange(State().replaced, false);
    std::exception_ptr error;
    try {
        // Held until the record is on disk: saves behind it find the replaced flag set.
        SaveFileWriter::Job job = WriteJob(record);
        co_await WaitForWriter(std::move(job));
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        State().replaced = wasReplaced;
        std::rethrow_exception(error);
    }
    State().replaced = true;
}

engine::Task<void> LocalDatabaseManager::WipePlayerFilesAsync() {
    auto permit = co_await State().writeLock->WaitAsync();
    State().replaced = true;
    SaveFileWriter::Job wipe = [paths = SaveFilePaths()] { DeleteSaveFiles(paths); };
    co_await WaitForWriter(std::move(wipe));
}

void LocalDatabaseManager::ResetReplacedFlag() {
    State().replaced = false;
}

bool LocalDatabaseManager::IsReplaced() {
    return State().replaced;
}

void LocalDatabaseManager::ResetAllData() {
    SaveFileWriter::Shared().Drain();
    DeleteSaveFiles(SaveFilePaths());
}

void LocalDatabaseManager::ShutdownWriter() {
    SaveFileWriter::Shared().Shutdown();
}

void LocalDatabaseManager::SetReplaceFunction(ReplaceFunction replace) {
    State().replace = std::move(replace);
}

}  // namespace game
