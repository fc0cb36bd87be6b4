#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_operation.h"
#include "engine/content/resource_locator.h"
#include "engine/host.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace engine {

struct ContentDeliverySettings {
    // Remote catalogues, each "<name>.json" served beside "<name>.hash", whose text is the catalogue's
    // version. The URL is the catalogue's id in update checks; "{base}" in it stands for its folder.
    std::vector<std::string> remoteCatalogUrls;
    double requestTimeoutSeconds = 60;
};

// The content-delivery system of the current host: loaded catalogues, update checks against the remote
// catalogues, download sizes and downloads of the bundles that keys depend on, and their local cache.
// Operations run on the main thread; each answers a ContentOperation that the caller releases, except
// LoadContentCatalog, which releases itself.
class ContentDelivery {
public:
    static constexpr const char* kCatalogFolderName = "content_catalogs";

    explicit ContentDelivery(Host& host);
    ~ContentDelivery();
    ContentDelivery(const ContentDelivery&) = delete;
    ContentDelivery& operator=(const ContentDelivery&) = delete;

    // The current host's system; nullptr without a host.
    static ContentDelivery* Get();
    // Where downloaded remote catalogues are kept.
    static std::filesystem::path CatalogCacheFolder();

    void Configure(ContentDeliverySettings settings);

    // Once: loads the cached copies of the remote catalogues. Answers the locators loaded by it.
    Task<ContentOperation<std::vector<ResourceLocatorPtr>>> InitializeAsync();
    // The ids of the remote catalogues whose published version differs from the one loaded.
    Task<ContentOperation<std::vector<std::string>>> CheckForCatalogUpdates();
    // Downloads and loads those catalogues (all or none), keeping copies in the catalogue cache.
    Task<ContentOperation<std::vector<ResourceLocatorPtr>>> UpdateCatalogs(
        std::vector<std::string> catalogIds);
    // The locations of a key or label in every loaded catalogue, of that type (empty: any type).
    Task<ContentOperation<std::vector<ResourceLocation>>> LoadResourceLocations(std::string key,
                                                                                std::string type = {});
    // Bytes of the keys' bundles (each counted once) not in the local cache. Fails for an unknown key.
    Task<ContentOperation<int64_t>> GetDownloadSize(std::vector<std::string> keys);
    // Fetches the keys' bundles missing from the cache; answers the names of those fetched.
    Task<ContentOperation<std::vector<std::string>>> DownloadDependencies(std::vector<std::string> keys);
    // Removes the keys' bundles from the cache.
    Task<ContentOperation<bool>> ClearDependencyCache(std::vector<std::string> keys);
    // Loads a catalogue file (a relative path is taken from the persistent data folder). A catalogue
    // with the id of a loaded one replaces it.
    Task<ContentOperation<ResourceLocatorPtr>> LoadContentCatalog(std::string path);

    const std::vector<ResourceLocatorPtr>& ResourceLocators() const { return locators_; }
    // Empties the whole bundle cache; true when nothing is left.
    bool ClearBundleCache();
    // Operations answered and not yet released.
    int openOperationCount() const { return *openOperations_; }

private:
    // A fetched text, or the error that stopped it (then the text is empty).
    struct FetchedText {
        std::string text;
        std::string error;
    };
    // A remote catalogue; `error` is empty exactly when its version, text and locator all arrived.
    struct FetchedCatalog {
        std::string url;
        std::string hash;
        std::string json;
        ResourceLocatorPtr locator;
        std::string error;
    };

    template <class T>
    ContentOperation<T> Succeed(T result) const {
        return ContentOperation<T>::Open(openOperations_, OperationStatus::Succeeded, std::move(result));
    }
    template <class T>
    ContentOperation<T> Fail(std::string error, T result = {}) const;

    Task<FetchedText> FetchText(std::string url);
    Task<FetchedCatalog> FetchCatalog(std::string url);
    void AddLocator(ResourceLocatorPtr locator);
    bool IsRemoteCatalog(const std::string& url) const;
    // The keys' bundles, each once; false with error for a key found nowhere.
    bool CollectBundles(const std::vector<std::string>& keys, std::vector<BundleInfo>& bundles,
                        std::string& error) const;

    ContentDeliverySettings settings_;
    std::vector<ResourceLocatorPtr> locators_;
    std::map<std::string, std::string> appliedHashes_;  // remote catalogue URL -> loaded version
    bool initialized_ = false;
    std::shared_ptr<int> openOperations_ = std::make_shared<int>(0);
    CancellationTokenSource lifetime_;
};

}  // namespace engine
