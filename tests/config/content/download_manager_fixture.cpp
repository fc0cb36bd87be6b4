/*
 * Backs the download tests with a test host, a local content site, a key-to-URL map and a manager
 * whose events land in two lists. The constructor fills the site and the map before the first
 * Restart. Restart swaps in a new manager but leaves the lists and the site's state alone. Nothing
 * moves until a test steps the host, through StepUntil or StepFrames.
 */
#include "config/content/download_manager_fixture.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/platform/device_info.h"
#include "engine/platform/persistent_files.h"

namespace game::testing {

engine::Task<ContentLookup> MapContentLocations::LoadResourceLocations(std::string key) {
    ContentLookup lookup;
    if (const auto found = urls.find(key); found != urls.end()) {
        lookup.succeeded = true;
        lookup.internalIds.push_back(found->second);
    }
    co_return lookup;
}

DownloadManagerTest::DownloadManagerTest() {
    engine::DeviceInfo::SetReachabilityOverride(true);
    site.Put("a", PatternBytes(kFileSize));
    locations.urls["a"] = site.UrlFor("a");
    locations.urls["missing"] = site.UrlFor("missing");
    Restart();
}

DownloadManagerTest::~DownloadManagerTest() {
    // The completed and errors lists are declared after the manager, so they would be destroyed
    // before it while its callbacks could still push to them.
    manager.reset();
    engine::DeviceInfo::SetReachabilityOverride(std::nullopt);
}

DownloadManager& DownloadManagerTest::Restart() {
    // The old manager goes before the new one is made, so two never work on the same folder at
    // once.
    manager.reset();
    manager = DownloadManager::Create(locations);
    manager->OnTaskCompleted.Add([this](const std::string& id) { completed.push_back(id); });
    manager->OnTaskError.Add(
        [this](const std::string&, const std::string& error) { errors.push_back(error); });
    return *manager;
}

bool DownloadManagerTest::StepUntil(const std::function<bool()>& predicate) {
    const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (predicate()) return true;
        host.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return predicate();
}

void DownloadManagerTest::StepFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        host.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool DownloadManagerTest::TaskIn(const std::string& id, DownloadState state) const {
    const DownloadTask* task = Task(id);
    return task && task->State == state;
}

std::vector<uint8_t> DownloadManagerTest::FileBytes(const std::string& path) const {
    return engine::PersistentFiles::ReadBytes(path).value_or(std::vector<uint8_t>{});
}

std::string DownloadManagerTest::Sha256Of(const std::vector<uint8_t>& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

std::string DownloadManagerTest::DataPathOf(const std::string& id) const {
    // Fits tasks enqueued under the key "a" alone: id "0123" gives "a_0123.bin".
    return (std::filesystem::path(manager->downloadsFolder()) / ("a_" + id + ".bin")).string();
}

}  // namespace game::testing
