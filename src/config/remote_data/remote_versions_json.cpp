#include "config/remote_data/remote_versions_json.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace game {
namespace {

using ordered_json = nlohmann::ordered_json;

// Deeper documents are refused before parsing: nothing this site serves nests more than a few levels, and
// a hostile one must not cost a tree of a million levels.
constexpr int kMaxDepth = 32;

// A member whose value is of the wrong kind, or not a whole number in range.
class WrongLayout : public std::runtime_error {
public:
    WrongLayout(const char* name, const char* expected)
        : std::runtime_error(std::string("member \"") + name + "\" is not " + expected) {}
};

bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

const nlohmann::json* Member(const nlohmann::json& json, const char* name) {
    const auto found = json.find(name);
    return found == json.end() || found->is_null() ? nullptr : &*found;
}

// Only a whole JSON number in range is read: true, 4.9 and 4294967300 are refused, never converted.
template <typename Integer>
Integer WholeNumber(const nlohmann::json& value, const char* name) {
    constexpr const char* kExpected = "a whole number in range";
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<Integer>::max()))
            throw WrongLayout(name, kExpected);
        return static_cast<Integer>(number);
    }
    if (!value.is_number_integer()) throw WrongLayout(name, kExpected);
    const auto number = value.get<int64_t>();
    if (number < std::numeric_limits<Integer>::min() || number > std::numeric_limits<Integer>::max())
        throw WrongLayout(name, kExpected);
    return static_cast<Integer>(number);
}

template <typename Integer>
requires std::is_integral_v<Integer>
void Read(const nlohmann::json& json, const char* name, Integer& field) {
    if (const nlohmann::json* value = Member(json, name)) field = WholeNumber<Integer>(*value, name);
}

void Read(const nlohmann::json& json, const char* name, std::string& field) {
    const nlohmann::json* value = Member(json, name);
    if (!value) return;
    if (!value->is_string()) throw WrongLayout(name, "a text");
    field = value->get_ref<const std::string&>();
}

void Read(const nlohmann::json& json, const char* name, std::optional<std::string>& field) {
    std::string text;
    if (!Member(json, name)) return;
    Read(json, name, text);
    field = std::move(text);
}

// The array member, read in place (never copied); none when absent.
const nlohmann::json* ArrayMember(const nlohmann::json& json, const char* name) {
    const nlohmann::json* value = Member(json, name);
    if (value && !value->is_array()) throw WrongLayout(name, "an array");
    return value;
}

std::optional<nlohmann::json> ParseObject(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    if (NestsTooDeep(text)) return std::nullopt;
    nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) return std::nullopt;
    return json;
}

RemoteVersionsData ManifestFrom(const nlohmann::json& json) {
    RemoteVersionsData manifest;
    Read(json, "schema", manifest.schema);
    Read(json, "master_version", manifest.master_version);
    Read(json, "min_app_version", manifest.min_app_version);
    Read(json, "app_version", manifest.app_version);
    Read(json, "exported_at_utc", manifest.exported_at_utc);
    if (const nlohmann::json* files = ArrayMember(json, "files")) {
        manifest.files.reserve(files->size());
        for (const nlohmann::json& item : *files) {
            if (item.is_null()) continue;
            if (!item.is_object()) throw WrongLayout("files", "an array of objects");
            RemoteFileInfo file;
            Read(item, "name", file.name);
            Read(item, "hash", file.hash);
            Read(item, "size", file.size);
            manifest.files.push_back(std::move(file));
        }
    }
    return manifest;
}

RemoteVersionIndex IndexFrom(const nlohmann::json& json) {
    RemoteVersionIndex index;
    Read(json, "schema", index.schema);
    index.entries.reset();
    if (const nlohmann::json* entries = ArrayMember(json, "entries")) {
        index.entries.emplace();
        index.entries->reserve(entries->size());
        for (const nlohmann::json& item : *entries) {
            if (item.is_null()) {
                index.entries->push_back(std::nullopt);
                continue;
            }
            if (!item.is_object()) throw WrongLayout("entries", "an array of objects");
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
    return ManifestFrom(*json);
}

std::optional<RemoteVersionIndex> ParseRemoteVersionIndex(std::string_view text) {
    const auto json = ParseObject(text);
    if (!json) return std::nullopt;
    return IndexFrom(*json);
}

std::optional<RemoteVersionsData> ReadManifestText(std::string_view text) {
    const auto json = ParseObject(text);
    if (!json || !Member(*json, "files")) return std::nullopt;
    return ManifestFrom(*json);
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
