/*
 * Checks that LoadSettings reads the catalogue addresses and the timeout from ContentDelivery.json
 * in the given folder.
 */
#include "config/content/content_services.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/test_host.h"

namespace game {
namespace {

TEST(ContentServicesTest, SettingsFileGivesTheCataloguesAndABadOneGivesNone) {
    engine::TestHost host;
    const std::filesystem::path folder = host.dataFolder() / "content";
    std::filesystem::create_directories(folder);
    auto write = [&](const std::string& text) { std::ofstream(folder / "ContentDelivery.json") << text; };

    // The file has not been written yet: a missing one gives no addresses and no exception.
    EXPECT_TRUE(ContentServices::LoadSettings(folder).remoteCatalogUrls.empty());

    write(R"({"RemoteCatalogUrls": ["https://cdn.example/catalog.json"], "RequestTimeoutSeconds": 5})");
    engine::ContentDeliverySettings settings = ContentServices::LoadSettings(folder);
    EXPECT_EQ(settings.remoteCatalogUrls, std::vector<std::string>{"https://cdn.example/catalog.json"});
    EXPECT_EQ(settings.requestTimeoutSeconds, 5);

    // Three kinds of bad file: valid JSON that is not an object, a field of the wrong type, and
    // text that does not parse. None of them may throw or leave a catalogue behind.
    for (const char* broken : {"[1, 2]", R"({"RemoteCatalogUrls": "one"})", "{not json"}) {
        SCOPED_TRACE(broken);
        write(broken);
        EXPECT_TRUE(ContentServices::LoadSettings(folder).remoteCatalogUrls.empty());
    }
}

}  // namespace
}  // namespace game
