/*
 * Maps each bundle to one file on disk and answers, writes and removes by that path alone, with no
 * index in memory. Storing clears the bundle's folder first, so a new hash displaces the old
 * version.
 */
#include "engine/content/bundle_cache.h"

#include <system_error>

#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"

namespace engine {
namespace {

constexpr const char* kUnversioned = "0";

bool RemoveTree(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error) Log::Warning("Content cache: cannot remove {}: {}", path.string(), error.message());
    return !error;
}

}  // namespace

std::filesystem::path BundleCache::Folder() {
    return PersistentFiles::Root() / kFolderName;
}

std::filesystem::path BundleCache::PathOf(const BundleInfo& bundle) {
    return Folder() / bundle.name / (bundle.hash.empty() ? kUnversioned : bundle.hash);
}

bool BundleCache::IsCached(const BundleInfo& bundle) {
    const auto size = PersistentFiles::FileSize(PathOf(bundle));
    // Without a positive size in the catalogue, presence is enough; with a size of 500, a file of
    // 499 bytes counts as not cached.
    return size && (bundle.size <= 0 || static_cast<int64_t>(*size) == bundle.size);
}

bool BundleCache::Store(const BundleInfo& bundle, std::span<const uint8_t> bytes) {
    Remove(bundle);
    return PersistentFiles::WriteAtomic(PathOf(bundle), bytes);
}

void BundleCache::Remove(const BundleInfo& bundle) {
    RemoveTree(Folder() / bundle.name);
}

bool BundleCache::ClearAll() {
    return RemoveTree(Folder());
}

}  // namespace engine
