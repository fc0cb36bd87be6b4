/*
 * Turns a version record into JSON text and back, with the same six member names in both
 * directions. Reading insists on the two numbers and the two hash lists, but accepts a record
 * without the staged or removed list. Names are filtered on reading only; ToText writes them as
 * they stand.
 */
#include "config/remote_data/remote_version_record.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "config/remote_data/remote_data_files.h"

namespace game {
namespace {

bool IsDataFile(std::string_view name) {
    return RemoteDataFiles::KindOf(name) != RemoteDataKind::Unknown;
}

std::map<std::string, std::string, std::less<>> FileHashes(const nlohmann::json& json, const char* member) {
    std::map<std::string, std::string, std::less<>> files;
    // Looking the member up with at throws when it is missing, so a record without its hashes is
    // refused and not taken for one with no files.
    for (const auto& [name, hash] : json.at(member).items())
        if (IsDataFile(name)) files.emplace(name, hash.get<std::string>());
    return files;
}

std::vector<std::string> FileNames(const nlohmann::json& json, const char* member) {
    std::vector<std::string> names;
    const auto found = json.find(member);
    // A missing list reads as empty, the same as having no steps left to finish.
    if (found == json.end()) return names;
    for (const auto& name : *found)
        if (IsDataFile(name.get<std::string>())) names.push_back(name.get<std::string>());
    return names;
}

int Count(const nlohmann::json& json, const char* member) {
    const int value = json.at(member).get<int>();
    // Zero passes; -1 throws with the member's name in front, as in "version: negative".
    if (value < 0) throw std::invalid_argument(std::string(member) + ": negative");
    return value;
}

}  // namespace

std::string ToText(const VersionRecord& record) {
    return nlohmann::json{{"version", record.masterVersion},
                          {"maxStageId", record.maxStageId},
                          {"installed", record.files.installed},
                          {"rejected", record.files.rejected},
                          {"staged", record.staged},
                          {"removed", record.removed}}
        .dump();
}

VersionRecord ParseVersionRecord(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) throw std::invalid_argument("not an object");
    VersionRecord record;
    record.masterVersion = Count(json, "version");
    record.maxStageId = Count(json, "maxStageId");
    record.files.installed = FileHashes(json, "installed");
    record.files.rejected = FileHashes(json, "rejected");
    record.staged = FileNames(json, "staged");
    record.removed = FileNames(json, "removed");
    return record;
}

}  // namespace game
