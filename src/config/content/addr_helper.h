#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task.h"

namespace game {

// Static helpers over the content-delivery system of the current host. Every operation it starts is
// released before it returns.
class AddrHelper {
public:
    // The catalogue cache folder ending in "/"; absent until InitializeAsync.
    static const std::optional<std::string>& CatalogCacheDir();

    static engine::Task<void> InitializeAsync();
    // True when the check found newer catalogues and, with download, they were applied. updateKeys (when
    // given) then holds the keys of the last updated catalogue; otherwise it is left as it was.
    static engine::Task<bool> UpdateCatalog(std::vector<std::string>* updateKeys, bool download);
    // Bytes still to download for the keys together; 0 when the query fails.
    static engine::Task<int64_t> GetDownloadSize(std::vector<std::string> updateKeys);
    // Downloads the union of the keys' dependencies.
    static engine::Task<void> DownAssetImpl(std::vector<std::string> updateKeys);
    // The cached dependencies of every loaded catalogue's keys, then the whole bundle cache.
    static engine::Task<void> ClearAllCache();
    // Loads the ".json" file written last in the catalogue cache folder, when there is one.
    static engine::Task<void> LoadLatestCatalogFromCache();
    static bool ContentResourceExists(const std::string& key, const std::string& assetType);

    // Diagnostics: the keys held by each bundle, and the keys served from a remote host.
    static void LogDownloadedBundles(const std::vector<std::string>* bundles);
    static void LogRemoteBundlesInCurrentCatalog();
};

}  // namespace game
