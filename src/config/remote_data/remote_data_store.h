#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/remote_data/remote_data_records.h"

namespace game {

// A file to store as one of a set that is installed together.
struct StagedFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

// What the committed version holds: the files it installed and the files it rejected, by name and hash, so
// that a later start knows a rejected file by its hash and does not fetch it again.
struct CommittedFiles {
    std::map<std::string, std::string, std::less<>> installed;
    std::map<std::string, std::string, std::less<>> rejected;
    bool operator==(const CommittedFiles&) const = default;
};

// The downloaded data files, kept at the top of the persistent data folder, the installed data version, and
// the decoded records. Initialises itself on first use; main thread only.
class RemoteDataStore {
public:
    static constexpr const char* MasterVersionKey = "RemoteData_MasterVersion";
    static constexpr const char* MaxStageIdKey = "RemoteData_MaxStageId";
    static constexpr const char* BundleVersionKey = "RemoteData_BundleVersion";
    static constexpr const char* CommittedFilesKey = "RemoteData_CommittedFiles";
    // Lists the files of a set being installed; written last, so a start that finds it completes the set.
    static constexpr const char* InstallMarkerFile = "Remote_Install.pending";

    static int MasterVersion();
    static int MaxStageId();
    static bool HasStageData();
    static bool Has(std::string_view fileName);
    static std::vector<std::string> LocalFileNames();
    static std::vector<int32_t> StageIdsSnapshot();

    // A stored file that no longer decodes is deleted here, and none comes back.
    static std::optional<RemoteData::StageConfigDto> GetStage(int32_t stageId);
    static std::optional<RemoteData::StageDatabaseDto> GetStageDb();
    static std::optional<RemoteData::SegmentConfigDto> GetSegments();
    static std::optional<RemoteData::EnemyStatsDto> GetEnemy(int32_t enemyId);

    // Raised whenever the stage files or the stage database, the segments file, or the enemies file change.
    static int StageRevision();
    static int SegmentRevision();
    static int EnemyRevision();

    // Stores a file through name + ".tmp". Throws std::invalid_argument for a name of no known kind and
    // std::runtime_error when the file cannot be written.
    static void Write(std::string_view fileName, std::span<const uint8_t> bytes);
    static void Delete(std::string_view fileName);
    static void Reject(std::string_view fileName, std::string_view reason);
    // Stores the files all together or not at all, even when the process is killed part way: each goes to
    // name + ".tmp", then the marker listing them is written, then each is renamed over its name and the
    // marker removed. A start that finds the marker completes the renames; one that finds ".tmp" files
    // without it removes them. Throws as Write when a file or the marker cannot be written (the staged
    // files are removed, the stored ones unchanged).
    static void WriteSet(const std::vector<StagedFile>& files);
    // A negative maxStageId is stored as 0. The version and its files are saved together.
    static void CommitVersion(int masterVersion, int maxStageId, const CommittedFiles& files = {});
    // What the installed version holds; empty when none is installed or the record is unreadable.
    static CommittedFiles Committed();
    // Removes every data file and forgets the installed version; the bundle version stays.
    static void WipeAll();
    // Content of a data file; none before the store was initialised or for a name of no known kind.
    static std::optional<std::vector<uint8_t>> ReadRaw(std::string_view fileName);

    // Forgets everything in memory; run once at every start, before the first scene loads.
    static void ResetOnPlay();
};

}  // namespace game
