#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/remote_data/remote_data_records.h"
#include "config/remote_data/remote_version_record.h"

namespace game {

// The downloaded data files, kept at the top of the persistent data folder, the installed data version, and
// the decoded records. Initialises itself on first use; main thread only.
//
// A version is installed in one step: its new files are staged beside the served ones, then its record
// (number and files) replaces the previous one in one atomic rename, and only then are the staged files
// renamed over their names. A start completes a version whose record was written and discards the staged
// files of one whose record was not, so it serves exactly the old version or exactly the new.
class RemoteDataStore {
public:
    static constexpr const char* BundleVersionKey = "RemoteData_BundleVersion";
    // The installed version's record; VersionRecord.
    static constexpr const char* VersionFile = "Remote_Version.json";
    // Where earlier builds kept the installed version; read while no record file exists.
    static constexpr const char* MasterVersionKey = "RemoteData_MasterVersion";
    static constexpr const char* MaxStageIdKey = "RemoteData_MaxStageId";
    static constexpr const char* CommittedFilesKey = "RemoteData_CommittedFiles";
    // Left by an earlier build's install of the core files: the names to rename from name + ".tmp".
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

    // Stores a file through name + ".tmp" at once, outside any version. Throws std::invalid_argument for a
    // name of no known kind and std::runtime_error when the file cannot be written.
    static void Write(std::string_view fileName, std::span<const uint8_t> bytes);
    static void Delete(std::string_view fileName);
    static void Reject(std::string_view fileName, std::string_view reason);
    // Writes a file of the version being installed to name + ".tmp", flushed to the disk; nothing serves it
    // before CommitVersion. Throws as Write.
    static void Stage(std::string_view fileName, std::span<const uint8_t> bytes);
    // Drops the staged files of a version that will not be committed.
    static void DiscardStaged();
    // Installs the version: its record (a negative maxStageId stored as 0) takes in every staged file and
    // drops the files named by `removed`. Throws std::runtime_error when the record cannot be written (the
    // installed version stays) or a step after it failed (the next start completes them).
    static void CommitVersion(int masterVersion, int maxStageId, const CommittedFiles& files = {},
                              const std::vector<std::string>& removed = {});
    // Remembers, with the installed version, a file that failed its checks, so that it is not fetched again.
    static void RememberRejected(std::string_view fileName, std::string_view hash);
    // What the installed version holds; empty when none is installed.
    static CommittedFiles Committed();
    // Removes every data file and forgets the installed version; the bundle version stays.
    static void WipeAll();
    // Content of a data file; none before the store was initialised or for a name of no known kind.
    static std::optional<std::vector<uint8_t>> ReadRaw(std::string_view fileName);

    // Forgets everything in memory; run once at every start, before the first scene loads.
    static void ResetOnPlay();
};

}  // namespace game
