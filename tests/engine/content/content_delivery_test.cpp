/*
 * Runs the content-delivery system against the loopback site: finding and applying catalogues,
 * sizing, downloading and clearing bundles, and failing. The download size is the main probe,
 * since a bundle already in the cache adds nothing to it. In version v1 doll_tunnel has 3000
 * bytes, shared_props 500 and ruined_city 2000. Two tests also end by checking that no operation
 * is left open.
 */
#include "engine/content/content_delivery.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/bundle_cache.h"
#include "engine/content/content_delivery_fixture.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"

namespace engine::testing {
namespace {

// Both maps need the same two bundles, doll_tunnel and shared_props, and the size and clear checks
// rely on that.
const std::vector<std::string> kDollMaps = {"Map_DollTunnel1", "Map_DollTunnel2"};

size_t CountOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<size_t>(std::ranges::count(names, name));
}

// The whole road: the first check finds the remote catalogue, the update loads it, shared bundles count
// once in a size, a download fills the cache, and clearing brings the sizes back.
TEST_F(ContentDeliveryTest, UpdateSizeDownloadAndClearOverLoopback) {
    auto init = Await(delivery.InitializeAsync());
    EXPECT_TRUE(init.Succeeded());
    EXPECT_TRUE(init.Result().empty());
    init.Release();

    EXPECT_EQ(SizeOf(kDollMaps), -1) << "no catalogue is loaded yet";
    ASSERT_TRUE(CheckAndUpdate());
    ASSERT_EQ(delivery.ResourceLocators().size(), 1u);
    // 3000 + 500, with the bundles that both maps need counted once; the label adds ruined_city's
    // 2000 to make 5500.
    EXPECT_EQ(SizeOf(kDollMaps), 3500);
    EXPECT_EQ(SizeOf({"default"}), 5500);
    EXPECT_EQ(SizeOf({"MapIcons"}), 0);

    auto download = Await(delivery.DownloadDependencies(kDollMaps));
    ASSERT_TRUE(download.Succeeded()) << download.OperationException();
    EXPECT_EQ(download.Result(), (std::vector<std::string>{"doll_tunnel", "shared_props"}));
    download.Release();
    EXPECT_EQ(SizeOf(kDollMaps), 0);
    // Of this map's 2500 bytes, the 500 of shared_props are already cached.
    EXPECT_EQ(SizeOf({"Map_RuinedCity1"}), 2000);
    EXPECT_EQ(PersistentFiles::ReadBytes(BundleCache::Folder() / "doll_tunnel" / "a1"),
              game::testing::PatternBytes(3000));

    EXPECT_FALSE(CheckAndUpdate()) << "nothing new is published";

    auto clear = Await(delivery.ClearDependencyCache({"Map_DollTunnel1"}));
    clear.Release();
    // Clearing the first map removed the bundles that the second one uses too, so its whole size
    // is due again.
    EXPECT_EQ(SizeOf({"Map_DollTunnel2"}), 3500);
    EXPECT_TRUE(delivery.ClearBundleCache());
    EXPECT_FALSE(PersistentFiles::DirectoryExists(BundleCache::Folder()));
    EXPECT_EQ(delivery.openOperationCount(), 0);
}

// A new version replaces the catalogue; only the bundle whose hash changed is fetched again, and a second
// system over the same data folder starts from the kept copy.
TEST_F(ContentDeliveryTest, NewVersionRefetchesOnlyChangedBundlesAndIsKeptForTheNextStart) {
    ASSERT_TRUE(CheckAndUpdate());
    Await(delivery.DownloadDependencies({"default"})).Release();
    Publish("maps_v2.json", "v2");
    ASSERT_TRUE(CheckAndUpdate());
    // Only the new ruined_city is due; shared_props and doll_tunnel are still cached.
    EXPECT_EQ(SizeOf({"default"}), 2500);
    Await(delivery.DownloadDependencies({"default"})).Release();
    const auto names = site.RequestedNames();
    // The site's list covers the whole test: ruined_city was fetched once for each version,
    // shared_props once in all.
    EXPECT_EQ(CountOf(names, "ruined_city.bundle"), 2u);
    EXPECT_EQ(CountOf(names, "shared_props.bundle"), 1u);
    EXPECT_FALSE(PersistentFiles::Exists(BundleCache::Folder() / "ruined_city" / "b1"));

    // A second system on the same host plays the part of a restart. Its check finds nothing
    // because the catalogue it kept is already v2.
    ContentDelivery restarted(host.host());
    restarted.Configure({.remoteCatalogUrls = {CatalogUrl()}});
    auto init = Await(restarted.InitializeAsync());
    ASSERT_EQ(init.Result().size(), 1u);
    init.Release();
    auto check = Await(restarted.CheckForCatalogUpdates());
    EXPECT_TRUE(check.Succeeded());
    EXPECT_TRUE(check.Result().empty());
    check.Release();
}

TEST_F(ContentDeliveryTest, MalformedCatalogFailsLoggedAndKeepsThePreviousOne) {
    ASSERT_TRUE(CheckAndUpdate());
    site.PutText("catalog.json", R"({"catalogId": "maps", "entries": [)");
    site.PutText("catalog.hash", "v2");
    // Created after the good update, so it captures only what follows.
    LogCapture log;
    auto update = Await(delivery.UpdateCatalogs({CatalogUrl()}));
    EXPECT_EQ(update.Status(), OperationStatus::Failed);
    EXPECT_NE(update.OperationException().find("malformed catalog"), std::string::npos);
    update.Release();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "malformed catalog"));
    EXPECT_EQ(SizeOf({"Map_RuinedCity1"}), 2500);

    ASSERT_TRUE(PersistentFiles::WriteText("broken.json", "[1, 2"));
    auto load = Await(delivery.LoadContentCatalog("broken.json"));
    EXPECT_EQ(load.Status(), OperationStatus::Failed);
    ASSERT_EQ(delivery.ResourceLocators().size(), 1u);
    EXPECT_EQ(SizeOf({"Map_RuinedCity1"}), 2500);

    // The failed version was not recorded as the current one, so the check offers the same
    // catalogue again.
    auto check = Await(delivery.CheckForCatalogUpdates());
    EXPECT_EQ(check.Result(), std::vector<std::string>{CatalogUrl()}) << "the broken version is not applied";
    check.Release();
}

TEST_F(ContentDeliveryTest, CutOrFailedAnswersAreReportedAndNeverCached) {
    ASSERT_TRUE(CheckAndUpdate());
    site.CutNextAfter(100);
    auto cut = Await(delivery.DownloadDependencies({"Map_RuinedCity1"}));
    EXPECT_EQ(cut.Status(), OperationStatus::Failed);
    cut.Release();
    // The full 2000 + 500 is still due, so nothing of the cut download counts as cached.
    EXPECT_EQ(SizeOf({"Map_RuinedCity1"}), 2500);

    // This answer arrives whole but has 10 bytes where the catalogue says 2000, so it is the size
    // comparison that refuses it.
    site.Put("ruined_city.bundle", game::testing::PatternBytes(10));
    auto shortBundle = Await(delivery.DownloadDependencies({"Map_RuinedCity1"}));
    EXPECT_EQ(shortBundle.Status(), OperationStatus::Failed);
    EXPECT_NE(shortBundle.OperationException().find("not 2000"), std::string::npos);
    shortBundle.Release();
    EXPECT_EQ(SizeOf({"Map_RuinedCity1"}), 2500);

    site.FailNext(1);
    auto check = Await(delivery.CheckForCatalogUpdates());
    EXPECT_EQ(check.Status(), OperationStatus::Failed);
    EXPECT_NE(check.OperationException().find("HTTP 500"), std::string::npos);
    check.Release();
    EXPECT_EQ(delivery.openOperationCount(), 0);
}

}  // namespace
}  // namespace engine::testing
