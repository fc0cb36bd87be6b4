/*
 * Parses catalogue texts into locators and checks that entries are found by key, label and type,
 * and that a bad text gives null with an error message.
 */
#include "engine/content/resource_locator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/content_delivery_fixture.h"

namespace engine::testing {
namespace {

TEST(ResourceLocatorTest, LocatesKeysAndLabelsByTypeWithTheBaseFilledIn) {
    std::string error;
    const auto locator = ResourceLocator::Parse(FixtureText("maps_v1.json"), "http://site/c", error);
    ASSERT_NE(locator, nullptr) << error;
    EXPECT_EQ(locator->id(), "maps");
    EXPECT_EQ(locator->Keys(), (std::vector<std::string>{"Map_DollTunnel1", "Map_DollTunnel2",
                                                         "Map_RuinedCity1", "MapIcons", "default"}));

    std::vector<ResourceLocation> found;
    EXPECT_TRUE(locator->Locate("default", "", found));
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[2].primaryKey, "Map_RuinedCity1");
    // The base given to Parse stands in front of the entry's address and of its bundles' urls
    // alike.
    EXPECT_EQ(found[2].internalId, "http://site/c/Map_RuinedCity1.bin");
    ASSERT_EQ(found[2].dependencies.size(), 2u);
    EXPECT_EQ(found[2].dependencies[0].url, "http://site/c/ruined_city.bundle");
    EXPECT_EQ(found[2].dependencies[0].size, 2000);

    // Locate adds to the list it is given. Without this clear the three maps would still be there
    // and the last size would be 4; it is 1 because the two failed calls add nothing.
    found.clear();
    EXPECT_TRUE(locator->Locate("MapIcons", "Sprite", found));
    EXPECT_FALSE(locator->Locate("MapIcons", "Map", found));
    EXPECT_FALSE(locator->Locate("Nothing", "", found));
    EXPECT_EQ(found.size(), 1u);
}

TEST(ResourceLocatorTest, RefusesMalformedAndUnsafeCatalogs) {
    for (const auto& item : nlohmann::json::parse(FixtureText("malformed_catalogs.json"))) {
        SCOPED_TRACE(item["case"].get<std::string>());
        // Made anew for each text, so a message left by the last one cannot pass for this one's.
        std::string error;
        EXPECT_EQ(ResourceLocator::Parse(item["text"].get<std::string>(), "http://site", error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace engine::testing
