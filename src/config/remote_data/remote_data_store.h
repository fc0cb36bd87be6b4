#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/remote_data/remote_data_records.h"

namespace game {

// The downloaded data files, kept at the top of the persistent data folder, the installed data version, and
// the decoded records. Initialises itself on first use; main thread only.
class RemoteDataStore {
public:
    static constexpr const char* MasterVersionKey = "RemoteData_MasterVersion";
    static constexpr const char* MaxStageIdKey = "RemoteData_MaxStageId";
    static constexpr const char* BundleVersionKey = "RemoteData_BundleVersion";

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
    // A negative maxStageId is stored as 0.
    static void CommitVersion(int masterVersion, int maxStageId);
    // Removes every data file and forgets the installed version; the bundle version stays.
    static void WipeAll();
    // Content of a data file; none before the store was initialised or for a name of no known kind.
    static std::optional<std::vector<uint8_t>> ReadRaw(std::string_view fileName);

    // Forgets everything in memory; run once at every start, before the first scene loads.
    static void ResetOnPlay();
};

}  // namespace game
