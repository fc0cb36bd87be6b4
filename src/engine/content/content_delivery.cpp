/*
 * Keeps content catalogues up to date and brings the bundles they name into the local cache.
 * Configure comes first, then InitializeAsync, which loads kept catalogue copies;
 * CheckForCatalogUpdates compares published versions with appliedHashes_, and UpdateCatalogs
 * fetches, stores and applies the ids it is given. Key queries go through locators_ in its order,
 * and CollectBundles turns keys into the bundle list that sizing, downloading and clearing share.
 * Network traffic passes through FetchText, whose failures travel as text up to the operation the
 * caller receives.
 */
#include "engine/content/content_delivery.h"

#include <algorithm>
#include <utility>

#include "engine/content/bundle_cache.h"
#include "engine/host_service.h"
#include "engine/net/http_client.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"

namespace engine {
namespace {

constexpr std::string_view kCatalogSuffix = ".json";
constexpr const char* kHashSuffix = ".hash";

// The folder of a URL, without its last "/".
std::string FolderOf(std::string_view url) {
    // "a/b/c.json" gives "a/b"; a URL with no slash gives an empty string.
    const size_t slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? std::string_view() : url.substr(0, slash));
}

std::string WithoutCatalogSuffix(std::string_view url) {
    if (url.ends_with(kCatalogSuffix)) url.remove_suffix(kCatalogSuffix.size());
    return std::string(url);
}

// The cached copy of a remote catalogue: its URL made into a file name, without ".json".
std::filesystem::path CachedCatalogStem(std::string_view url) {
    // Letters, digits, dots and hyphens are kept, so "a/b c.json" becomes "a_b_c": one flat name
    // without subfolders.
    std::string name = WithoutCatalogSuffix(url);
    std::ranges::replace_if(
        name,
        [](char c) {
            return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                     c == '-');
        },
        '_');
    return ContentDelivery::CatalogCacheFolder() / name;
}

// Lets a version file that ends in a newline compare equal to the stored version: "v7\n" becomes
// "v7". Text of blanks alone becomes empty, which FetchCatalog refuses.
std::string Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

ContentDelivery::ContentDelivery(Host&) {}

ContentDelivery::~ContentDelivery() {
    // Each request sent by FetchText carries this source's token, so those still under way are
    // told to stop when the system goes.
    lifetime_.Cancel();
}

ContentDelivery* ContentDelivery::Get() {
    return PerHost<ContentDelivery>::Get();
}

std::filesystem::path ContentDelivery::CatalogCacheFolder() {
    return PersistentFiles::Root() / kCatalogFolderName;
}

// Replaces the settings and loads nothing. Call it before InitializeAsync: a URL added afterwards
// gets no cached copy loaded and is listed by the next update check instead.
void ContentDelivery::Configure(ContentDeliverySettings settings) {
    settings_ = std::move(settings);
}

// Logs the message, then moves it into an operation that counts as open, so failures have to be
// released as well. The result can carry what was finished before the failure.
template <class T>
ContentOperation<T> ContentDelivery::Fail(std::string error, T result) const {
    Log::Error("Content delivery: {}", error);
    return ContentOperation<T>::Open(openOperations_, OperationStatus::Failed, std::move(result),
                                     std::move(error));
}

bool ContentDelivery::IsRemoteCatalog(const std::string& url) const {
    return std::ranges::find(settings_.remoteCatalogUrls, url) != settings_.remoteCatalogUrls.end();
}

void ContentDelivery::AddLocator(ResourceLocatorPtr locator) {
    const auto same =
        std::ranges::find_if(locators_, [&](const auto& l) { return l->id() == locator->id(); });
    // Replacing in place keeps the catalogue's position in the search order; a new id goes to the
    // end.
    if (same != locators_.end()) {
        *same = std::move(locator);
    } else {
        locators_.push_back(std::move(locator));
    }
}

Task<ContentOperation<std::vector<ResourceLocatorPtr>>> ContentDelivery::InitializeAsync() {
    std::vector<ResourceLocatorPtr> loaded;
    if (initialized_) co_return Succeed(std::move(loaded));
    // Set before loading, so a second call succeeds with an empty list even when the first found
    // no usable copy.
    initialized_ = true;
    for (const std::string& url : settings_.remoteCatalogUrls) {
        const std::filesystem::path stem = CachedCatalogStem(url);
        // Suffixes are appended as text, since replace_extension would cut a stem such as
        // "catalog_1.2" down to "catalog_1".
        const std::string jsonPath = stem.string() + std::string(kCatalogSuffix);
        const std::string hashPath = stem.string() + kHashSuffix;
        // Both files are needed: UpdateCatalogs writes the version last, so a catalogue without
        // one is a copy that was not completed.
        if (!PersistentFiles::Exists(jsonPath) || !PersistentFiles::Exists(hashPath)) continue;
        const auto json = PersistentFiles::ReadText(jsonPath);
        const auto hash = PersistentFiles::ReadText(hashPath);
        if (!json || !hash) continue;
        std::string error;
        ResourceLocatorPtr locator = ResourceLocator::Parse(*json, FolderOf(url), error);
        // A broken copy is skipped without failing the operation. It gets no entry in
        // appliedHashes_, so the next check lists its URL as updatable.
        if (!locator) {
            Log::Error("Content delivery: cached catalog of {} is unusable: {}", url, error);
            continue;
        }
        appliedHashes_[url] = *hash;
        AddLocator(locator);
        loaded.push_back(std::move(locator));
    }
    co_return Succeed(std::move(loaded));
}

Task<ContentDelivery::FetchedText> ContentDelivery::FetchText(std::string url) {
    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = settings_.requestTimeoutSeconds;
    Task<HttpResponse> sending = HttpClient::SendAsync(std::move(request), lifetime_.Token());
    HttpResponse response = co_await std::move(sending);
    // Only status 200 counts as success, so even a 206 with part of the body is refused. A
    // transport error takes precedence in the message over the status.
    if (response.status != 200 || !response.error.empty()) {
        co_return FetchedText{
            {},
            url + ": " +
                (response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error)};
    }
    co_return FetchedText{std::move(response.body), {}};
}

Task<ContentDelivery::FetchedCatalog> ContentDelivery::FetchCatalog(std::string url) {
    FetchedCatalog fetched;
    fetched.url = std::move(url);
    // The version is read before the catalogue. If a new one is published in between, new text is
    // recorded under the old version and the next check merely fetches it again; in the reverse
    // order, old text could pass as current.
    Task<FetchedText> hashing = FetchText(WithoutCatalogSuffix(fetched.url) + kHashSuffix);
    FetchedText published = co_await std::move(hashing);
    fetched.hash = Trimmed(published.text);
    if (!published.error.empty()) {
        fetched.error = std::move(published.error);
        co_return fetched;
    }
    if (fetched.hash.empty()) {
        fetched.error = fetched.url + ": the published catalog version is empty";
        co_return fetched;
    }
    Task<FetchedText> reading = FetchText(fetched.url);
    FetchedText catalog = co_await std::move(reading);
    if (!catalog.error.empty()) {
        fetched.error = std::move(catalog.error);
        co_return fetched;
    }
    fetched.json = std::move(catalog.text);
    std::string parseError;
    fetched.locator = ResourceLocator::Parse(fetched.json, FolderOf(fetched.url), parseError);
    if (!fetched.locator) fetched.error = fetched.url + ": malformed catalog: " + parseError;
    co_return fetched;
}

// Fetches just the version files and changes no state. The first failure ends the check, and the
// failed operation still holds the ids found up to then.
Task<ContentOperation<std::vector<std::string>>> ContentDelivery::CheckForCatalogUpdates() {
    std::vector<std::string> updatable;
    for (const std::string& url : settings_.remoteCatalogUrls) {
        Task<FetchedText> hashing = FetchText(WithoutCatalogSuffix(url) + kHashSuffix);
        FetchedText published = co_await std::move(hashing);
        if (!published.error.empty())
            co_return Fail("catalog check failed: " + published.error, std::move(updatable));
        const std::string hash = Trimmed(published.text);
        const auto applied = appliedHashes_.find(url);
        // A catalogue never applied in this run counts as out of date, whatever its published
        // version.
        if (applied == appliedHashes_.end() || applied->second != hash) updatable.push_back(url);
    }
    co_return Succeed(std::move(updatable));
}

Task<ContentOperation<std::vector<ResourceLocatorPtr>>> ContentDelivery::UpdateCatalogs(
    std::vector<std::string> catalogIds) {
    // Works in two passes: everything is fetched and parsed into this list first, and the loop
    // that touches the disk, appliedHashes_ and locators_ has no more awaits or failing exits.
    std::vector<FetchedCatalog> fetched;
    for (const std::string& id : catalogIds) {
        if (!IsRemoteCatalog(id)) co_return Fail<std::vector<ResourceLocatorPtr>>("unknown catalog: " + id);
        Task<FetchedCatalog> fetching = FetchCatalog(id);
        FetchedCatalog catalog = co_await std::move(fetching);
        // Nothing is applied unless every catalogue arrived whole: the loaded ones stay in use.
        if (!catalog.error.empty())
            co_return Fail<std::vector<ResourceLocatorPtr>>("catalog update failed: " + catalog.error);
        fetched.push_back(std::move(catalog));
    }
    std::vector<ResourceLocatorPtr> updated;
    for (FetchedCatalog& catalog : fetched) {
        const std::filesystem::path stem = CachedCatalogStem(catalog.url);
        // The version goes last, so a copy whose version file exists is complete.
        PersistentFiles::Delete(stem.string() + kHashSuffix);
        // The || stops at a failed catalogue write, so no version file is written beside it and
        // the next start skips the copy.
        if (!PersistentFiles::WriteTextAtomic(stem.string() + std::string(kCatalogSuffix), catalog.json) ||
            !PersistentFiles::WriteTextAtomic(stem.string() + kHashSuffix, catalog.hash)) {
            Log::Warning("Content delivery: catalog {} is loaded but not kept for the next start",
                         catalog.url);
        }
        // Recorded even when the copy could not be written, because this map describes what is
        // loaded in memory, not what is on disk.
        appliedHashes_[catalog.url] = catalog.hash;
        AddLocator(catalog.locator);
        updated.push_back(std::move(catalog.locator));
    }
    co_return Succeed(std::move(updated));
}

Task<ContentOperation<std::vector<ResourceLocation>>> ContentDelivery::LoadResourceLocations(
    std::string key, std::string type) {
    std::vector<ResourceLocation> locations;
    // A key found nowhere gives a successful operation with an empty list, unlike the bundle
    // operations, where CollectBundles rejects it.
    for (const ResourceLocatorPtr& locator : locators_) locator->Locate(key, type, locations);
    co_return Succeed(std::move(locations));
}

bool ContentDelivery::CollectBundles(const std::vector<std::string>& keys, std::vector<BundleInfo>& bundles,
                                     std::string& error) const {
    for (const std::string& key : keys) {
        std::vector<ResourceLocation> locations;
        // The empty type accepts locations of any type.
        for (const ResourceLocatorPtr& locator : locators_) locator->Locate(key, {}, locations);
        if (locations.empty()) {
            error = "invalid key: " + key;
            return false;
        }
        // A location without dependencies adds nothing and is no error. If one key needs bundles x
        // and y and another y and z, the list becomes x, y, z. On failure the list keeps what
        // earlier keys added.
        for (const ResourceLocation& location : locations) {
            for (const BundleInfo& bundle : location.dependencies) {
                if (std::ranges::find(bundles, bundle) == bundles.end()) bundles.push_back(bundle);
            }
        }
    }
    return true;
}

Task<ContentOperation<int64_t>> ContentDelivery::GetDownloadSize(std::vector<std::string> keys) {
    std::vector<BundleInfo> bundles;
    std::string error;
    if (!CollectBundles(keys, bundles, error)) co_return Fail<int64_t>("download size: " + error, 0);
    int64_t size = 0;
    for (const BundleInfo& bundle : bundles) {
        if (!BundleCache::IsCached(bundle)) size += bundle.size;
    }
    co_return Succeed(size);
}

Task<ContentOperation<std::vector<std::string>>> ContentDelivery::DownloadDependencies(
    std::vector<std::string> keys) {
    std::vector<BundleInfo> bundles;
    std::vector<std::string> downloaded;
    std::string error;
    if (!CollectBundles(keys, bundles, error)) co_return Fail("download: " + error, std::move(downloaded));
    // Bundles are fetched one at a time and each is stored before the next begins. After a failure
    // the earlier ones stay cached, so a repeated call continues with those still missing.
    for (const BundleInfo& bundle : bundles) {
        if (BundleCache::IsCached(bundle)) continue;
        Task<FetchedText> fetching = FetchText(bundle.url);
        FetchedText fetched = co_await std::move(fetching);
        if (!fetched.error.empty())
            co_return Fail("download of " + bundle.name + " failed: " + fetched.error, std::move(downloaded));
        const std::string& body = fetched.text;
        // A cut or padded answer is never cached as the bundle.
        if (bundle.size > 0 && static_cast<int64_t>(body.size()) != bundle.size) {
            co_return Fail("download of " + bundle.name + " has " + std::to_string(body.size()) +
                               " bytes, not " + std::to_string(bundle.size),
                           std::move(downloaded));
        }
        const auto* bytes = reinterpret_cast<const uint8_t*>(body.data());
        if (!BundleCache::Store(bundle, std::span<const uint8_t>(bytes, body.size()))) {
            co_return Fail("download of " + bundle.name + " could not be stored", std::move(downloaded));
        }
        // Bundles that were already cached are skipped above and do not appear in the answer.
        downloaded.push_back(bundle.name);
    }
    co_return Succeed(std::move(downloaded));
}

Task<ContentOperation<bool>> ContentDelivery::ClearDependencyCache(std::vector<std::string> keys) {
    for (const std::string& key : keys) {
        std::vector<BundleInfo> bundles;
        std::string unknown;
        // Keys are collected one by one so that an unknown key is passed over; collecting them
        // together would stop at it and leave the others' bundles in place. A bundle goes even if
        // keys not listed here depend on it too.
        if (!CollectBundles({key}, bundles, unknown)) continue;
        for (const BundleInfo& bundle : bundles) BundleCache::Remove(bundle);
    }
    co_return Succeed(true);
}

Task<ContentOperation<ResourceLocatorPtr>> ContentDelivery::LoadContentCatalog(std::string path) {
    const auto text = PersistentFiles::ReadText(path);
    if (!text) {
        Log::Error("Content delivery: cannot read catalog {}", path);
        // Built with Closed instead of Fail, which would raise the open count for an operation
        // nobody has to release.
        co_return ContentOperation<ResourceLocatorPtr>::Closed(OperationStatus::Failed, nullptr,
                                                               "cannot read catalog: " + path);
    }
    // A file path says nothing about where bundles are served, so the folder of the first
    // configured remote catalogue serves as the base, or an empty one when none is configured.
    const std::string base =
        settings_.remoteCatalogUrls.empty() ? std::string() : FolderOf(settings_.remoteCatalogUrls.front());
    std::string error;
    ResourceLocatorPtr locator = ResourceLocator::Parse(*text, base, error);
    if (!locator) {
        Log::Error("Content delivery: malformed catalog {}: {}", path, error);
        co_return ContentOperation<ResourceLocatorPtr>::Closed(OperationStatus::Failed, nullptr,
                                                               "malformed catalog " + path + ": " + error);
    }
    // appliedHashes_ is left alone, so loading a file does not alter what update checks report.
    AddLocator(locator);
    co_return ContentOperation<ResourceLocatorPtr>::Closed(OperationStatus::Succeeded, std::move(locator));
}

// Catalogue copies live in a folder of their own and stay, as do the loaded locators.
bool ContentDelivery::ClearBundleCache() {
    return BundleCache::ClearAll();
}

}  // namespace engine
