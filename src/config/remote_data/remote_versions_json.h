#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One data file of a version folder's manifest.
struct RemoteFileInfo {
    std::string name;
    std::string hash;
    int64_t size = 0;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("name", self.name);
        v.Member("hash", self.hash);
        v.Member("size", self.size);
    }
    bool operator==(const RemoteFileInfo&) const = default;
};

// The manifest of one version folder.
struct RemoteVersionsData {
    int schema = 1;
    int master_version = 0;
    std::optional<std::string> min_app_version;
    std::optional<std::string> app_version;
    std::optional<std::string> exported_at_utc;
    std::vector<RemoteFileInfo> files;

    // The files list is read apart: its null entries are dropped.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("schema", self.schema);
        v.Member("master_version", self.master_version);
        v.Member("min_app_version", self.min_app_version);
        v.Member("app_version", self.app_version);
        v.Member("exported_at_utc", self.exported_at_utc);
    }
    bool operator==(const RemoteVersionsData&) const = default;
};

// One version folder listed by the catalogue at the site's root.
struct RemoteVersionEntry {
    std::string version;
    std::string platform;
    std::string path;
    int masterVersion = 0;
    std::string minAppVersion;
    std::string exportedAtUtc;

    // "{version}  (data v{masterVersion})"
    std::string Label() const;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("version", self.version);
        v.Member("platform", self.platform);
        v.Member("path", self.path);
        v.Member("masterVersion", self.masterVersion);
        v.Member("minAppVersion", self.minAppVersion);
        v.Member("exportedAtUtc", self.exportedAtUtc);
    }
    bool operator==(const RemoteVersionEntry&) const = default;
};

struct RemoteVersionIndex {
    int schema = 1;
    // An absent entry stays none; a catalogue without "entries" has no list.
    std::optional<std::vector<std::optional<RemoteVersionEntry>>> entries =
        std::vector<std::optional<RemoteVersionEntry>>{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("schema", self.schema);
        v.Member("entries", self.entries);
    }
};

// Members are matched by exact name; others are ignored. Both answer none (empty or wrong layout) when the
// text holds no object or nests deeper than a few dozen levels (refused before parsing), and throw a
// std::exception naming the fault on text that is not JSON or a member of the wrong kind, including a
// number that is not a whole number in range (true, 4.9, 1e20 and 4294967300 are never converted).
std::optional<RemoteVersionsData> ParseRemoteVersions(std::string_view text);
std::optional<RemoteVersionIndex> ParseRemoteVersionIndex(std::string_view text);
// As ParseRemoteVersions, and none too when the "files" member is absent: the manifest as the manager
// reads it (the manager takes a thrown failure as a wrong layout too).
std::optional<RemoteVersionsData> ReadManifestText(std::string_view text);

// Indented JSON with the members in declaration order.
std::string ToJson(const RemoteVersionsData& manifest);
std::string ToJson(const RemoteVersionIndex& index);

}  // namespace game
