#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "config/remote_data/build_enemy_database.h"
#include "config/remote_data/remote_data_codec.h"
#include "config/remote_data/remote_data_records.h"

namespace game {

enum class RemoteDataKind { Unknown = 0, Stage = 1, StageDb = 2, Segment = 3, Enemy = 4 };

// Naming rules of the data files and the checks a downloaded or stored file must pass.
class RemoteDataFiles {
public:
    static constexpr const char* Prefix = "Remote_";
    static constexpr const char* Extension = ".bytes";
    static constexpr const char* VersionsFileDefault = "Remote_Versions.json";
    static constexpr const char* StageDbFile = "Remote_StageDb.bytes";
    static constexpr const char* SegmentFile = "Remote_Segments.bytes";
    static constexpr const char* EnemyFile = "Remote_Enemies.bytes";
    static constexpr const char* StagePrefix = "Remote_Stage_";
    static constexpr int MaxWaves = 300;
    static constexpr int MaxEnemyCount = 2000;
    static constexpr float MaxMultiplier = 1000.0f;

    static std::string StageFile(int32_t stageId);
    static bool TryGetStageId(std::string_view fileName, int32_t& stageId);
    static bool IsSafeName(std::string_view fileName);
    static RemoteDataKind KindOf(std::string_view fileName);
    static bool IsCore(RemoteDataKind kind);

    // Decodes a data file; on failure none and error = "cannot decode: " + the reason.
    template <Record T>
    static std::optional<T> SafeDecode(std::span<const uint8_t> bytes, std::optional<std::string>& error) {
        error.reset();
        try {
            return RemoteDataCodec::Decode<T>(bytes);
        } catch (const std::exception& failure) {
            error = std::string("cannot decode: ") + failure.what();
            return std::nullopt;
        }
    }

    // Each sets error to none first and gives either a record or none with an error text.
    static bool Validate(std::string_view fileName, std::span<const uint8_t> bytes,
                         std::optional<std::string>& error);
    static std::optional<RemoteData::StageConfigDto> DecodeStage(int32_t stageId,
                                                                 std::span<const uint8_t> bytes,
                                                                 bool checkBuildEnemies,
                                                                 std::optional<std::string>& error);
    static std::optional<RemoteData::StageDatabaseDto> DecodeStageDb(std::span<const uint8_t> bytes,
                                                                     std::optional<std::string>& error);
    static std::optional<RemoteData::SegmentConfigDto> DecodeSegments(std::span<const uint8_t> bytes,
                                                                      std::optional<std::string>& error);
    static std::optional<RemoteData::EnemyStatsFileDto> DecodeEnemies(std::span<const uint8_t> bytes,
                                                                      std::optional<std::string>& error);

    // Whether the running game can spawn the enemy; true when no enemy database is known.
    static bool EnemyExistsInBuild(int32_t enemyId);
    // Where EnemyExistsInBuild finds the build's enemy database; an empty source means none.
    static void SetBuildEnemySource(BuildEnemySource source);
};

}  // namespace game
