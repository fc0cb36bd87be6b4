#include "config/remote_data/remote_data_export.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "config/remote_data/remote_data_codec.h"
#include "config/remote_data/remote_data_files.h"
#include "config/remote_data/remote_data_records.h"
#include "engine/json/field_reader.h"
#include "engine/platform/persistent_files.h"

namespace game {
namespace {

struct FileToWrite {
    std::string name;
    std::vector<uint8_t> bytes;
};

template <typename R>
FileToWrite Encoded(const nlohmann::json& description, std::string name) {
    // A record of the site's own data: null where a value belongs is an error, as in a download.
    const R record = engine::json::ReadDocument<R>(description, engine::json::NullMember::Rejected);
    return {std::move(name), RemoteDataCodec::Encode(record)};
}

std::vector<FileToWrite> FilesOf(const nlohmann::json& description) {
    std::vector<FileToWrite> files;
    if (description.contains("stage_db"))
        files.push_back(
            Encoded<RemoteData::StageDatabaseDto>(description["stage_db"], RemoteDataFiles::StageDbFile));
    if (description.contains("segments"))
        files.push_back(
            Encoded<RemoteData::SegmentConfigDto>(description["segments"], RemoteDataFiles::SegmentFile));
    if (description.contains("enemies"))
        files.push_back(
            Encoded<RemoteData::EnemyStatsFileDto>(description["enemies"], RemoteDataFiles::EnemyFile));
    if (description.contains("stages")) {
        for (const nlohmann::json& stage : description["stages"]) {
            const int32_t stageId = stage.value("StageID", 0);
            files.push_back(Encoded<RemoteData::StageConfigDto>(stage, RemoteDataFiles::StageFile(stageId)));
        }
    }
    return files;
}

void WriteOrThrow(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    if (!engine::PersistentFiles::WriteBytes(path, bytes))
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

RemoteVersionsData ExportVersionFolder(const nlohmann::json& description,
                                       const std::filesystem::path& folder) {
    if (!description.is_object()) throw std::runtime_error("the description must be a JSON object");
    RemoteVersionsData manifest;
    engine::json::ReadMember(description, "master_version", manifest.master_version);
    engine::json::ReadMember(description, "min_app_version", manifest.min_app_version);
    engine::json::ReadMember(description, "app_version", manifest.app_version);
    engine::json::ReadMember(description, "exported_at_utc", manifest.exported_at_utc);

    const std::vector<FileToWrite> files = FilesOf(description);
    for (const FileToWrite& file : files) {
        std::optional<std::string> error;
        if (!RemoteDataFiles::Validate(file.name, file.bytes, error))
            throw std::runtime_error(file.name + ": " + error.value_or("invalid"));
    }
    for (const FileToWrite& file : files) {
        WriteOrThrow(folder / file.name, file.bytes);
        manifest.files.push_back(
            {file.name, RemoteDataCodec::Sha256Hex(file.bytes), static_cast<int64_t>(file.bytes.size())});
    }
    const std::string text = ToJson(manifest);
    WriteOrThrow(folder / RemoteDataFiles::VersionsFileDefault,
                 std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    return manifest;
}

}  // namespace game
