#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "data/records/player_data.h"
#include "data/save_file_writer.h"
#include "engine/tasks/task.h"

namespace game {

// The only code that touches the save file. One record lives in "playerData_VQ.dat" of the persistent
// data folder; every write goes through "playerData_VQ.dat.tmp" and keeps the previous save as
// "playerData_VQ.dat.bak". A save encodes its record on the main thread under the one-permit write lock
// and hands the bytes to the background writer, which writes in order and lets a newer record take the
// place of one still waiting; the save completes on the main thread once its record (or a newer one) is
// on disk. A record passed to a save must live until the save holds the write lock; it is not read after.
class LocalDatabaseManager {
public:
    using Path = std::filesystem::path;
    using ReplaceFunction =
        std::function<bool(const Path& source, const Path& destination, const Path& backup)>;

    static constexpr const char* kMainFileName = "playerData_VQ.dat";
    static constexpr const char* kTemporaryFileName = "playerData_VQ.dat.tmp";
    static constexpr const char* kBackupFileName = "playerData_VQ.dat.bak";
    // Files that could not be loaded are renamed to this name followed by a number, never deleted.
    static constexpr const char* kUnreadableFilePrefix = "playerData_VQ.dat.unreadable-";

    // Larger files are never read (they are set aside) and larger records never written (the previous
    // save stays), so a file cannot ask the decoder for more than a bounded amount of memory.
    static constexpr uint64_t kMaxSaveFileBytes = uint64_t{8} << 20;

    enum class SaveOutcome { Written, Skipped, Failed };

    // The main file's record, else the backup's; a file that exists but yields no record is set aside
    // (and logged) before the next is tried. Absent when neither yields one.
    static std::optional<PlayerData> LoadPlayerData();
    // A new account's record, not saved.
    static std::optional<PlayerData> CreateNewAcc();

    // The transactional save without a change step. Skipped while the replaced flag is set; a failure is
    // logged and answered as Failed.
    // The record is copied at the call: a save queued behind the lock writes what it was handed.
    static engine::Task<SaveOutcome> SavePlayerData(PlayerData record);
    // Under the write lock: runs `change` on the record to be written (false: nothing is written), then
    // writes it. True when written; false while the replaced flag is set. An error is logged, the undo step
    // runs if the change had started, and the error passes on.
    static engine::Task<bool> SavePlayerTransactionAsync(PlayerData record,
                                                         std::function<bool(PlayerData&)> change,
                                                         std::function<void()> undo);
    // Under the write lock: writes the record and sets the replaced flag. A failure leaves the flag as it
    // was and reaches the caller.
    static engine::Task<void> ReplacePlayerFileAsync(PlayerData record);
    // Under the write lock: sets the replaced flag and deletes the save files.
    static engine::Task<void> WipePlayerFilesAsync();
    static void ResetReplacedFlag();
    static bool IsReplaced();
    // Deletes the main, temporary and backup save files; files set aside and every other file stay.
    static void ResetAllData();

    // The platform's replace-with-backup used by the write sequence; none restores it.
    static void SetReplaceFunction(ReplaceFunction replace);

    // Stops the background writer after it wrote everything asked for; the next save starts it again.
    static void ShutdownWriter();

private:
    // Encodes the record on the calling thread into the writer's job; throws SaveWriteError when it is too
    // large. Run only under the write lock.
    static SaveFileWriter::Job WriteJob(const PlayerData& record);
    static std::optional<PlayerData> ReadPlayerFile(const Path& path);
    static void SetAside(const Path& path);
};

}  // namespace game
