#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/content/download_manager.h"
#include "engine/test_host.h"
#include "support/loopback_content_site.h"

namespace game::testing {

// Content keys resolved from a fixed map, answering at once.
class MapContentLocations final : public ContentLocations {
public:
    std::map<std::string, std::string> urls;
    engine::Task<ContentLookup> LoadResourceLocations(std::string key) override;
};

// A test host that is online, a content site serving "a" (5,000 pattern bytes) and a manager that can be
// restarted over the same downloads folder.
class DownloadManagerTest : public ::testing::Test {
protected:
    static constexpr size_t kFileSize = 5000;
    // Bounds every wait on the site in wall time, far above what a loaded machine needs.
    static constexpr std::chrono::seconds kWaitLimit{30};

    DownloadManagerTest();
    ~DownloadManagerTest() override;

    DownloadManager& Restart();
    // Steps with short pauses (so the site's thread gets on) until the predicate holds; false once
    // kWaitLimit has passed.
    bool StepUntil(const std::function<bool()>& predicate);
    void StepFrames(int frames);
    const DownloadTask* Task(const std::string& id) const { return manager->FindTask(id); }
    bool TaskIn(const std::string& id, DownloadState state) const;
    std::vector<uint8_t> FileBytes(const std::string& path) const;
    std::string DataPathOf(const std::string& id) const;
    static std::string Sha256Of(const std::vector<uint8_t>& bytes);
    double GameTime() { return host.host().frameTime().time; }

    engine::TestHost host;
    LoopbackContentSite site;
    MapContentLocations locations;
    std::unique_ptr<DownloadManager> manager;
    std::vector<std::string> completed;
    std::vector<std::string> errors;
};

}  // namespace game::testing
