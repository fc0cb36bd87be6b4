#include "config/content/addr_helper.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/content/content_delivery.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

std::optional<std::string> catalogCacheDir;
const engine::StaticResetRegistration kAddrHelperReset{"AddrHelper", [] { catalogCacheDir.reset(); }};

engine::ContentDelivery* Delivery() {
    engine::ContentDelivery* delivery = engine::ContentDelivery::Get();
    if (delivery == nullptr) engine::Log::Warning("AddrHelper: no content-delivery system");
    return delivery;
}

bool IsRemote(const std::string& internalId) {
    return internalId.starts_with("http://") || internalId.starts_with("https://");
}

// Every location of every loaded catalogue's keys.
std::vector<engine::ResourceLocation> AllLocations(const engine::ContentDelivery& delivery) {
    std::vector<engine::ResourceLocation> locations;
    for (const engine::ResourceLocatorPtr& locator : delivery.ResourceLocators()) {
        for (const std::string& key : locator->Keys()) locator->Locate(key, {}, locations);
    }
    return locations;
}

}  // namespace

const std::optional<std::string>& AddrHelper::CatalogCacheDir() {
    return catalogCacheDir;
}

engine::Task<void> AddrHelper::InitializeAsync() {
    catalogCacheDir =
        (engine::PersistentFiles::Root() / engine::ContentDelivery::kCatalogFolderName).string() + "/";
    engine::ContentDelivery* delivery = Delivery();
    if (delivery == nullptr) co_return;
    auto initializing = delivery->InitializeAsync();
    auto operation = co_await std::move(initializing);
    operation.Release();
}

engine::Task<bool> AddrHelper::UpdateCatalog(std::vector<std::string>* updateKeys, bool download) {
    engine::ContentDelivery* delivery = Delivery();
    if (delivery == nullptr) co_return false;
    engine::ContentOperation<std::vector<std::string>> check;
    const engine::ReleaseOnExit releaseCheck(check);
    auto checking = delivery->CheckForCatalogUpdates();
    check = co_await std::move(checking);
    if (!check.Succeeded() || check.Result().empty()) co_return false;
    if (!download) co_return true;

    engine::ContentOperation<std::vector<engine::ResourceLocatorPtr>> update;
    const engine::ReleaseOnExit releaseUpdate(update);
    auto updating = delivery->UpdateCatalogs(check.Result());
    update = co_await std::move(updating);
    // A failed update applied nothing, so it is not reported as done.
    if (!update.Succeeded()) co_return false;
    for (const engine::ResourceLocatorPtr& locator : update.Result()) {
        if (updateKeys == nullptr) continue;
        updateKeys->clear();
        updateKeys->insert(updateKeys->end(), locator->Keys().begin(), locator->Keys().end());
    }
    co_return true;
}

engine::Task<int64_t> AddrHelper::GetDownloadSize(std::vector<std::string> updateKeys) {
    engine::ContentDelivery* delivery = Delivery();
    if (delivery == nullptr) co_return 0;
    engine::ContentOperation<int64_t> query;
    const engine::ReleaseOnExit releaseQuery(query);
    auto sizing = delivery->GetDownloadSize(std::move(updateKeys));
    query = co_await std::move(sizing);
    co_return query.Result();
}

engine::Task<void> AddrHelper::DownAssetImpl(std::vector<std::string> updateKeys) {
    engine::ContentDelivery* delivery = Delivery();
    if (delivery == nullptr) co_return;
    engine::ContentOperation<std::vector<std::string>> download;
    const engine::ReleaseOnExit releaseDownload(download);
    auto downloading = delivery->DownloadDependencies(std::move(updateKeys));
    download = co_await std::move(downloading);
    LogDownloadedBundles(&download.Result());
}

engine::Task<void> AddrHelper::ClearAllCache() {
    engine::ContentDelivery* delivery = Delivery();
    if (delivery == nullptr) co_return;
    const std::vector<engine::ResourceLocatorPtr> locators = delivery->ResourceLocators();
    for (const engine::ResourceLocatorPtr& locator : locators) {
        auto clearing = delivery->ClearDependencyCache(locator->Keys());
        auto operation = co_await std::move(clearing);
        operation.Release();
    }
    delivery->ClearBundleCache();
}

engine::Task<void> AddrHelper::LoadLatestCatalogFromCache() {
    engine::ContentDelivery* delivery = Delivery();
    if (delivery == nullptr || !catalogCacheDir) co_return;
    std::error_code error;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
    for (const auto& entry : std::filesystem::directory_iterator(*catalogCacheDir, error)) {
        if (!entry.is_regular_file(error)) continue;
        const auto written = entry.last_write_time(error);
        if (!error) files.emplace_back(written, entry.path());
    }
    std::ranges::stable_sort(files, [](const auto& a, const auto& b) { return a.first > b.first; });
    const auto latest =
        std::ranges::find_if(files, [](const auto& file) { return file.second.string().ends_with(".json"); });
    if (latest == files.end()) co_return;
    auto loading = delivery->LoadContentCatalog(latest->second.string());
    auto operation = co_await std::move(loading);
    operation.Release();
}

bool AddrHelper::ContentResourceExists(const std::string& key, const std::string& assetType) {
    engine::ContentDelivery* delivery = engine::ContentDelivery::Get();
    if (delivery == nullptr) return false;
    std::vector<engine::ResourceLocation> locations;
    return std::ranges::any_of(delivery->ResourceLocators(), [&](const engine::ResourceLocatorPtr& locator) {
        return locator->Locate(key, assetType, locations);
    });
}

void AddrHelper::LogDownloadedBundles(const std::vector<std::string>* bundles) {
    engine::ContentDelivery* delivery = engine::ContentDelivery::Get();
    if (bundles == nullptr || delivery == nullptr) return;
    const std::vector<engine::ResourceLocation> locations = AllLocations(*delivery);
    for (const std::string& bundle : *bundles) {
        std::vector<std::string> keys;
        for (const engine::ResourceLocation& location : locations) {
            const bool inBundle = std::ranges::any_of(
                location.dependencies, [&](const engine::BundleInfo& info) { return info.name == bundle; });
            if (inBundle && std::ranges::find(keys, location.primaryKey) == keys.end())
                keys.push_back(location.primaryKey);
        }
        engine::Log::Debug("AddrHelper: bundle {} holds {} keys", bundle, keys.size());
    }
}

void AddrHelper::LogRemoteBundlesInCurrentCatalog() {
    engine::ContentDelivery* delivery = engine::ContentDelivery::Get();
    if (delivery == nullptr) return;
    std::vector<std::string> remoteKeys;
    for (const engine::ResourceLocation& location : AllLocations(*delivery)) {
        if (IsRemote(location.internalId)) remoteKeys.push_back(location.primaryKey);
    }
    engine::Log::Debug("AddrHelper: {} locations are served from a remote host", remoteKeys.size());
}

}  // namespace game
