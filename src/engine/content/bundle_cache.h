#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/content/resource_locator.h"

namespace engine {

// Downloaded bundles in the persistent data folder: "<folder>/<bundle name>/<hash>", one version kept
// per bundle.
class BundleCache {
public:
    static constexpr const char* kFolderName = "content_bundles";

    static std::filesystem::path Folder();
    static std::filesystem::path PathOf(const BundleInfo& bundle);

    // Present, and of the catalogue's size when it names one.
    static bool IsCached(const BundleInfo& bundle);
    // Writes the bytes as this bundle's one cached version. False when the write failed.
    static bool Store(const BundleInfo& bundle, std::span<const uint8_t> bytes);
    // Every cached version of the bundle.
    static void Remove(const BundleInfo& bundle);
    // True when nothing is left in the cache.
    static bool ClearAll();
};

}  // namespace engine
