/*
 * Joins ContentDeliveryLocations to a real DownloadManager, so that a catalogue key goes all the
 * way from lookup to a file on disk. A known and an unknown key are queued together to show both
 * outcomes.
 */
#include "config/content/content_delivery_locations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "config/content/download_manager.h"
#include "engine/content/content_delivery_fixture.h"
#include "engine/platform/device_info.h"
#include "engine/platform/persistent_files.h"

namespace game::testing {
namespace {

class ContentDeliveryLocationsTest : public engine::testing::ContentDeliveryTest {
protected:
    // Downloads must not depend on the network state of the machine running the tests. The
    // override is static, so the destructor lifts it.
    ContentDeliveryLocationsTest() { engine::DeviceInfo::SetReachabilityOverride(true); }
    ~ContentDeliveryLocationsTest() override { engine::DeviceInfo::SetReachabilityOverride(std::nullopt); }

    ContentDeliveryLocations locations;
};

// The download manager resolves a key through the loaded catalogue and fetches its internal id.
TEST_F(ContentDeliveryLocationsTest, DownloadManagerFetchesTheLocationOfACatalogKey) {
    // Keys resolve only through a loaded catalogue, so this comes before anything is queued.
    ASSERT_TRUE(CheckAndUpdate());
    site.Put("Map_DollTunnel1.bin", PatternBytes(700));
    std::unique_ptr<DownloadManager> manager = DownloadManager::Create(locations);
    std::string completedPath;
    std::string error;
    manager->EnqueueContent(
        "Map_DollTunnel1", [&](const std::string& path) { completedPath = path; }, {},
        [&](const std::string& text) { error = text; });
    // Both error callbacks write to the same string.
    manager->EnqueueContent("Map_Unknown", {}, {}, [&](const std::string& text) { error = text; });
    ASSERT_TRUE(StepUntil([&] { return !completedPath.empty() && !error.empty(); }));
    EXPECT_EQ(engine::PersistentFiles::ReadBytes(completedPath), PatternBytes(700));
    EXPECT_EQ(error, DownloadManager::kUnresolvedUrlError);
    EXPECT_EQ(delivery.openOperationCount(), 0);
}

}  // namespace
}  // namespace game::testing
