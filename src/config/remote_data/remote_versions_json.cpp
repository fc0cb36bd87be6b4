/*
 * Parses manifest and catalogue text into structs and writes both back as JSON. Each parse goes
 * through ParseObject, which turns away blank and too deeply nested text before a tree is built;
 * ManifestFrom or IndexFrom then fills the struct. Callers must handle two kinds of failure, an
 * empty optional and an exception. Writing uses ordered_json because the plain json type sorts
 * object members by name.
 */
#include "config/remote_data/remote_versions_json.h"

#include <nlohmann/json.hpp>

#include "engine/json/field_reader.h"

namespace game {
namespace {

using ordered_json = nlohmann::ordered_json;

// Deeper documents are refused before parsing: nothing this site serves nests more than a few levels, and
// a hostile one must not cost a tree of a million levels.
constexpr int kMaxDepth = 32;

// Scans the characters without building anything and counts brackets outside strings only, so a
// name holding "[[[" adds no depth. Whether brackets match is left to the parser.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string and a doubled backslash does not escape the quote after it.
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
            // Depth 32 passes; the 33rd bracket open at once ends the scan.
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::optional<nlohmann::json> ParseObject(std::string_view text) {
    // Caught here because the parser would throw on blank text, while callers are to get none for
    // it.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    if (NestsTooDeep(text)) return std::nullopt;
    nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) return std::nullopt;
    return json;
}

// A version or layout number below 0 names nothing; it is refused like a number of the wrong kind.
void RefuseNegative(int value, const char* member) {
    if (value < 0) throw engine::json::FieldError(member, "negative, expected 0 or more");
}

RemoteVersionsData ManifestFrom(const nlohmann::json& json) {
    auto manifest = engine::json::ReadDocument<RemoteVersionsData>(json);
    RefuseNegative(manifest.schema, "schema");
    RefuseNegative(manifest.master_version, "master_version");
    // A null entry is held as an empty optional and left out below, so two files and a null give
    // two files.
    std::vector<std::optional<RemoteFileInfo>> files;
    engine::json::ReadMember(json, "files", files);
    manifest.files.reserve(files.size());
    for (auto& file : files)
        if (file) manifest.files.push_back(std::move(*file));
    return manifest;
}

RemoteVersionIndex IndexFrom(const nlohmann::json& json) {
    RemoteVersionIndex index;
    // A catalogue without "entries" has no list, unlike a new index.
    index.entries.reset();
    engine::json::ReadDocument(json, index);
    return index;
}

// Writes null for an absent text, so the member is present in the output either way.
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
    if (!json) return std::nullopt;
    const auto files = json->find("files");
    // A null "files" counts as absent, but an empty list does not: it gives a manifest with no
    // files.
    if (files == json->end() || files->is_null()) return std::nullopt;
    return ManifestFrom(*json);
}

std::string ToJson(const RemoteVersionsData& manifest) {
    // Made an array from the start, since a default json value is null and a manifest without
    // files would then write null in place of [].
    ordered_json files = ordered_json::array();
    for (const RemoteFileInfo& file : manifest.files)
        files.push_back({{"name", file.name}, {"hash", file.hash}, {"size", file.size}});
    const ordered_json json = {{"schema", manifest.schema},
                               {"master_version", manifest.master_version},
                               {"min_app_version", Optional(manifest.min_app_version)},
                               {"app_version", Optional(manifest.app_version)},
                               {"exported_at_utc", Optional(manifest.exported_at_utc)},
                               {"files", files}};
    // The library's dump throws when a string is not valid UTF-8.
    return json.dump(2);
}

std::string ToJson(const RemoteVersionIndex& index) {
    ordered_json entries = ordered_json::array();
    // No list and an empty list both come out as [], so the difference between them is lost in the
    // text.
    if (index.entries) {
        for (const auto& entry : *index.entries) {
            if (!entry) {
                // A null holds the absent entry's place, which keeps the list's length and
                // positions.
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
