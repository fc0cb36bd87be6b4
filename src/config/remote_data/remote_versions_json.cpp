#include "config/remote_data/remote_versions_json.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using ordered_json = nlohmann::ordered_json;

template <typename T>
void Read(const nlohmann::json& json, const char* name, T& field) {
    if (const auto found = json.find(name); found != json.end() && !found->is_null()) found->get_to(field);
}

template <typename T>
void Read(const nlohmann::json& json, const char* name, std::optional<T>& field) {
    if (const auto found = json.find(name); found != json.end() && !found->is_null()) field = found->get<T>();
}

std::optional<nlohmann::json> ParseObject(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) return std::nullopt;
    return json;
}

ordered_json Optional(const std::optional<std::string>& text) {
    return text ? ordered_json(*text) : ordered_json(nullptr);
}

}  // namespace

std::string RemoteVersionEntry::Label() const {
    return version + "  (data v" + std::to_string(masterVersion) + ")";
}

std::optional<RemoteVersionsData> ParseRemoteVersions(std::string_view text) {
    const auto json = ParseObject(text);
    if (!json) return std::nullopt;
    RemoteVersionsData manifest;
    Read(*json, "schema", manifest.schema);
    Read(*json, "master_version", manifest.master_version);
    Read(*json, "min_app_version", manifest.min_app_version);
    Read(*json, "app_version", manifest.app_version);
    Read(*json, "exported_at_utc", manifest.exported_at_utc);
    if (const auto files = json->find("files"); files != json->end() && !files->is_null()) {
        for (const auto& item : files->get<std::vector<nlohmann::json>>()) {
            if (item.is_null()) continue;
            RemoteFileInfo file;
            Read(item, "name", file.name);
            Read(item, "hash", file.hash);
            Read(item, "size", file.size);
            manifest.files.push_back(std::move(file));
        }
    }
    return manifest;
}

std::optional<RemoteVersionIndex> ParseRemoteVersionIndex(std::string_view text) {
    const auto json = ParseObject(text);
    if (!json) return std::nullopt;
    RemoteVersionIndex index;
    Read(*json, "schema", index.schema);
    index.entries.reset();
    if (const auto entries = json->find("entries"); entries != json->end() && !entries->is_null()) {
        index.entries.emplace();
        for (const auto& item : entries->get<std::vector<nlohmann::json>>()) {
            if (item.is_null()) {
                index.entries->push_back(std::nullopt);
                continue;
            }
            RemoteVersionEntry entry;
            Read(item, "version", entry.version);
            Read(item, "platform", entry.platform);
            Read(item, "path", entry.path);
            Read(item, "masterVersion", entry.masterVersion);
            Read(item, "minAppVersion", entry.minAppVersion);
            Read(item, "exportedAtUtc", entry.exportedAtUtc);
            index.entries->push_back(std::move(entry));
        }
    }
    return index;
}

std::string ToJson(const RemoteVersionsData& manifest) {
    ordered_json files = ordered_json::array();
    for (const RemoteFileInfo& file : manifest.files)
        files.push_back({{"name", file.name}, {"hash", file.hash}, {"size", file.size}});
    const ordered_json json = {{"schema", manifest.schema},
                               {"master_version", manifest.master_version},
                               {"min_app_version", Optional(manifest.min_app_version)},
                               {"app_version", Optional(manifest.app_version)},
                               {"exported_at_utc", Optional(manifest.exported_at_utc)},
                               {"files", files}};
    return json.dump(2);
}

std::string ToJson(const RemoteVersionIndex& index) {
    ordered_json entries = ordered_json::array();
    if (index.entries) {
        for (const auto& entry : *index.entries) {
            if (!entry) {
                entries.push_back(nullptr);
                continue;
            }
            entries.push_back({{"version", entry->version},
                               {"platform", entry->platform},
                               {"path", entry->path},
                               {"masterVersion", entry->masterVersion},
                               {"minAppVersion", entry->minAppVersion},
                               {"exportedAtUtc", entry->exportedAtUtc}});
        }
    }
    return ordered_json{{"schema", index.schema}, {"entries", entries}}.dump(2);
}

}  // namespace game
