/*
 * Runs AddrHelper against a local content site: checking for and applying catalogues, measuring
 * and downloading bundles, clearing the cache and loading a cached catalogue. Sizes and resource
 * lookups depend on a loaded catalogue, so most tests call UpdateCatalog first. Several tests end
 * by checking that no delivery operation is left open, which covers the failing paths too.
 */
#include "config/content/addr_helper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/content/bundle_cache.h"
#include "engine/content/content_delivery_fixture.h"
#include "engine/platform/persistent_files.h"

namespace game::testing {
namespace {

using engine::PersistentFiles;
using Keys = std::vector<std::string>;

// The keys are compared as a whole list, so their order counts as well.
const Keys kMapsKeys = {"Map_DollTunnel1", "Map_DollTunnel2", "Map_RuinedCity1", "MapIcons", "default"};

class AddrHelperTest : public engine::testing::ContentDeliveryTest {
protected:
    AddrHelperTest() { Await(AddrHelper::InitializeAsync()); }

    // A second remote catalogue beside the maps.
    void AddExtraCatalog() {
        site.PutText("extra.json", engine::testing::FixtureText("extra_v1.json"));
        site.PutText("extra.hash", "x1");
        site.Put("extra_skins.bundle", PatternBytes(300));
        // The extra catalogue comes second in the list, and the test of two catalogues depends on
        // that order. Call this before UpdateCatalog, which works on the configured addresses.
        delivery.Configure({.remoteCatalogUrls = {CatalogUrl(), site.UrlFor("extra.json")}});
    }
};

TEST_F(AddrHelperTest, CatalogCacheDirIsTheDeliveryCatalogFolder) {
    ASSERT_TRUE(AddrHelper::CatalogCacheDir());
    // The helper's string ends with a slash that the delivery folder's own path does not have.
    EXPECT_EQ(*AddrHelper::CatalogCacheDir(), engine::ContentDelivery::CatalogCacheFolder().string() + "/");
}

TEST_F(AddrHelperTest, UpdateCatalogAnswersWhetherNewerCatalogsExist) {
    // A marker that shows whether a call wrote to the list. A failed check and a check without
    // applying both leave it alone.
    Keys keys = {"untouched"};
    site.FailNext(1);
    // A failed check answers false, just as having nothing newer does further down, so callers
    // cannot tell the two apart from the result.
    EXPECT_FALSE(Await(AddrHelper::UpdateCatalog(&keys, true)));
    EXPECT_TRUE(Await(AddrHelper::UpdateCatalog(&keys, false)));
    EXPECT_EQ(keys, Keys{"untouched"});
    EXPECT_TRUE(delivery.ResourceLocators().empty()) << "a check alone applies nothing";

    EXPECT_TRUE(Await(AddrHelper::UpdateCatalog(&keys, true)));
    EXPECT_EQ(keys, kMapsKeys);
    EXPECT_FALSE(Await(AddrHelper::UpdateCatalog(&keys, true)));

    // The new version is announced properly and only the catalogue's body is spoiled, so the check
    // succeeds and the update is the step that fails. The null pointer shows that the key list is
    // optional.
    Publish("maps_v2.json", "v2");
    site.PutText("catalog.json", "not a catalogue");
    EXPECT_FALSE(Await(AddrHelper::UpdateCatalog(nullptr, true))) << "a failed update is not a success";
    EXPECT_EQ(delivery.openOperationCount(), 0);
}

TEST_F(AddrHelperTest, UpdateOfTwoCatalogsLeavesTheKeysOfTheSecond) {
    AddExtraCatalog();
    Keys keys;
    EXPECT_TRUE(Await(AddrHelper::UpdateCatalog(&keys, true)));
    // Each catalogue's keys replace those of the one before, although both catalogues end up
    // loaded.
    EXPECT_EQ(keys, (Keys{"Skin_Gold", "skins"}));
    EXPECT_EQ(delivery.ResourceLocators().size(), 2u);
}

TEST_F(AddrHelperTest, SizesDownloadsAndClearingTheWholeCache) {
    EXPECT_EQ(Await(AddrHelper::GetDownloadSize({"Map_DollTunnel1"})), 0) << "unknown before a catalogue";
    // This file belongs to no known bundle, and no catalogue is loaded yet, so clearing has to
    // remove the folder itself and cannot go key by key.
    PersistentFiles::WriteText(engine::BundleCache::Folder() / "orphan" / "0", "x");
    Await(AddrHelper::ClearAllCache());
    EXPECT_FALSE(PersistentFiles::DirectoryExists(engine::BundleCache::Folder()));

    AddExtraCatalog();
    ASSERT_TRUE(Await(AddrHelper::UpdateCatalog(nullptr, true)));
    // The map's bundles need 3500 bytes and the skin's bundle 300, together 3800.
    EXPECT_EQ(Await(AddrHelper::GetDownloadSize({"Map_DollTunnel1", "Skin_Gold"})), 3800);
    Await(AddrHelper::DownAssetImpl({"Map_DollTunnel1", "Skin_Gold"}));
    EXPECT_EQ(Await(AddrHelper::GetDownloadSize({"Map_DollTunnel1", "Skin_Gold"})), 0);
    Await(AddrHelper::ClearAllCache());
    // The size counts what is still to be fetched: 0 once cached, then 3800 again. Clearing the
    // cache thus leaves the loaded catalogues in place.
    EXPECT_EQ(Await(AddrHelper::GetDownloadSize({"Map_DollTunnel1", "Skin_Gold"})), 3800);
    EXPECT_EQ(delivery.openOperationCount(), 0);
}

TEST_F(AddrHelperTest, LoadsOnlyTheCatalogWrittenLast) {
    const std::filesystem::path folder = *AddrHelper::CatalogCacheDir();
    Await(AddrHelper::LoadLatestCatalogFromCache());
    EXPECT_TRUE(delivery.ResourceLocators().empty()) << "no cache folder yet";

    const auto now = std::filesystem::file_time_type::clock::now();
    const struct {
        const char* name;
        std::string text;
        std::chrono::hours age;
    } files[] = {
        {"older.json", engine::testing::FixtureText("maps_v1.json"), std::chrono::hours(2)},
        {"newer.json", engine::testing::FixtureText("extra_v1.json"), std::chrono::hours(1)},
        {"newest.hash", "v9", std::chrono::hours(0)},
    };
    for (const auto& file : files) {
        ASSERT_TRUE(PersistentFiles::WriteText(folder / file.name, file.text));
        // The times are set by hand, since files written this quickly could otherwise carry times
        // too close to tell apart.
        std::filesystem::last_write_time(folder / file.name, now - file.age);
    }
    Await(AddrHelper::LoadLatestCatalogFromCache());
    ASSERT_EQ(delivery.ResourceLocators().size(), 1u);
    EXPECT_EQ(delivery.ResourceLocators()[0]->id(), "extra");
}

TEST_F(AddrHelperTest, ResourceExistsOnlyForALoadedKeyOfThatType) {
    EXPECT_FALSE(AddrHelper::ContentResourceExists("MapIcons", "Sprite"));
    ASSERT_TRUE(Await(AddrHelper::UpdateCatalog(nullptr, true)));
    EXPECT_TRUE(AddrHelper::ContentResourceExists("MapIcons", "Sprite"));
    EXPECT_TRUE(AddrHelper::ContentResourceExists("default", "Map"));
    // The key exists, but only as a Sprite; key and type have to match together.
    EXPECT_FALSE(AddrHelper::ContentResourceExists("MapIcons", "Map"));
    EXPECT_FALSE(AddrHelper::ContentResourceExists("Nothing", "Sprite"));
}

}  // namespace
}  // namespace game::testing
