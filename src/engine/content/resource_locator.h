#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A downloadable file that content depends on.
struct BundleInfo {
    std::string name;
    std::string url;
    std::string hash;  // version of the bundle's bytes; a new hash is a new download
    int64_t size = 0;  // bytes; 0 when not known

    friend bool operator==(const BundleInfo&, const BundleInfo&) = default;
};

// Where one key's content is: its primary key, internal id (a path or URL), asset type and bundles.
struct ResourceLocation {
    std::string primaryKey;
    std::string internalId;
    std::string type;
    std::vector<BundleInfo> dependencies;
};

// One loaded content catalogue: keys and labels mapped to locations.
//
// Catalogue JSON: {"catalogId": "...", "bundles": [{"name", "url", "hash", "size"}...],
// "entries": [{"key", "internalId", "type", "labels": [...], "dependencies": [bundle names]}...]}.
// "{base}" in a URL or internal id stands for the base URL the catalogue is read with. Bundle names and
// hashes become file names in the cache, so they are limited to letters, digits, '.', '_' and '-'.
class ResourceLocator {
public:
    // Nothing, with the reason in error, for text that is not a valid catalogue.
    static std::shared_ptr<const ResourceLocator> Parse(std::string_view json, std::string_view baseUrl,
                                                        std::string& error);

    const std::string& id() const { return id_; }
    // Entry keys, then labels, each once in the order first seen.
    const std::vector<std::string>& Keys() const { return keys_; }
    // The entries whose key or one of whose labels is key, of that asset type (empty: any type).
    bool Locate(std::string_view key, std::string_view type, std::vector<ResourceLocation>& locations) const;

private:
    std::string id_;
    std::vector<std::string> keys_;
    struct Entry {
        ResourceLocation location;
        std::vector<std::string> labels;
    };
    std::vector<Entry> entries_;
};

using ResourceLocatorPtr = std::shared_ptr<const ResourceLocator>;

}  // namespace engine
