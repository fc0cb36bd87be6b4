#include "config/content/content_update_checker.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/content/content_delivery.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_manager.h"

namespace game {
namespace {

engine::ContentDelivery& RequireDelivery() {
    engine::ContentDelivery* delivery = engine::ContentDelivery::Get();
    if (delivery == nullptr) throw std::runtime_error("The content-delivery system is not available");
    return *delivery;
}

}  // namespace

void ContentUpdateChecker::Awake() {
    MonoSingleton::Awake();
    if (IsInstance()) engine::SceneManager::DontDestroyOnLoad(gameObject());
}

engine::Task<void> ContentUpdateChecker::CheckForContentUpdatesAsync() {
    if (isChecking_) co_return;
    isChecking_ = true;
    const std::shared_ptr<engine::LifeToken> life = Life();
    try {
        engine::Task<void> checking = RunCheck(life);
        co_await std::move(checking);
    } catch (const std::exception& failure) {
        if (!life->destroyed) RaiseCheckError("the check stopped", failure.what());
    } catch (...) {
        if (!life->destroyed) RaiseCheckError("the check stopped", std::string());
    }
    if (!life->destroyed) isChecking_ = false;
}

engine::Task<void> ContentUpdateChecker::RunCheck(std::shared_ptr<engine::LifeToken> life) {
    engine::ContentDelivery& delivery = RequireDelivery();
    engine::ContentOperation<std::vector<engine::ResourceLocatorPtr>> init;
    engine::ContentOperation<std::vector<std::string>> check;
    engine::ContentOperation<std::vector<engine::ResourceLocatorPtr>> update;
    const engine::ReleaseOnExit releaseInit(init);
    const engine::ReleaseOnExit releaseCheck(check);
    const engine::ReleaseOnExit releaseUpdate(update);

    auto initializing = delivery.InitializeAsync();
    init = co_await std::move(initializing);
    if (life->destroyed) co_return;
    auto checking = delivery.CheckForCatalogUpdates();
    check = co_await std::move(checking);
    if (life->destroyed) co_return;
    if (!check.Succeeded()) {
        RaiseCheckError("the catalogue check failed", check.OperationException());
        co_return;
    }
    if (check.Result().empty()) {
        OnNoUpdatesAvailable.Raise();
        co_return;
    }
    auto updating = delivery.UpdateCatalogs(check.Result());
    update = co_await std::move(updating);
    if (life->destroyed) co_return;
    if (!update.Succeeded()) {
        RaiseCheckError("updating " + std::to_string(check.Result().size()) + " catalogue(s) failed",
                        kUpdateFailedMessage);
        co_return;
    }
    engine::Task<void> listing = GetUpdatableContentKeysAsync();
    co_await std::move(listing);
}

void ContentUpdateChecker::RaiseCheckError(const std::string& context, const std::string& message) {
    engine::Log::Warning("Content update check: {}: {}", context,
                         message.empty() ? "no reason given" : message);
    OnCheckError.Raise(message);
}

engine::Task<void> ContentUpdateChecker::GetUpdatableContentKeysAsync() {
    const std::shared_ptr<engine::LifeToken> life = Life();
    engine::ContentDelivery& delivery = RequireDelivery();
    engine::ContentOperation<std::vector<engine::ResourceLocation>> lookup;
    const engine::ReleaseOnExit releaseLookup(lookup);
    auto locating = delivery.LoadResourceLocations(kDefaultLabel);
    lookup = co_await std::move(locating);
    if (life->destroyed || !lookup.Succeeded()) co_return;

    std::vector<std::string> keys;
    const std::vector<engine::ResourceLocation> locations = lookup.Result();
    for (const engine::ResourceLocation& location : locations) {
        if (life->destroyed) co_return;
        engine::Task<int64_t> sizing = GetDownloadSizeAsync(location.primaryKey);
        const int64_t size = co_await std::move(sizing);
        if (size >= 1) keys.push_back(location.primaryKey);
    }
    if (!life->destroyed) OnUpdateAvailable.Raise(keys);
}

engine::Task<int64_t> ContentUpdateChecker::GetDownloadSizeAsync(std::string addressableKey) {
    engine::ContentDelivery& delivery = RequireDelivery();
    engine::ContentOperation<int64_t> query;
    const engine::ReleaseOnExit releaseQuery(query);
    std::vector<std::string> keys{std::move(addressableKey)};
    auto sizing = delivery.GetDownloadSize(std::move(keys));
    query = co_await std::move(sizing);
    co_return query.Succeeded() ? query.Result() : -1;
}

engine::Task<std::map<std::string, int64_t>> ContentUpdateChecker::CheckMultipleDownloadSizesAsync(
    std::vector<std::string> keys) {
    const std::shared_ptr<engine::LifeToken> life = Life();
    std::map<std::string, int64_t> sizes;
    for (const std::string& key : keys) {
        if (life->destroyed) co_return sizes;
        engine::Task<int64_t> sizing = GetDownloadSizeAsync(key);
        const int64_t size = co_await std::move(sizing);
        sizes[key] = size;
    }
    co_return sizes;
}

}  // namespace game
