/*
 * Publishes catalogues and their bundles on the loopback site and wraps the delivery calls that
 * the tests repeat. The check, update and size helpers wait for an operation, copy out what they
 * need and only then release it, so they leave no operation open.
 */
#include "engine/content/content_delivery_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

namespace engine::testing {

std::string FixtureText(const std::string& name) {
    // Fixtures are found from this source file's own path. A file that cannot be opened gives an
    // empty text, which json::parse in Publish rejects by throwing.
    const auto path = std::filesystem::path(__FILE__).parent_path() / "fixtures" / name;
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

ContentDeliveryTest::ContentDeliveryTest() : delivery(*ContentDelivery::Get()) {
    delivery.Configure({.remoteCatalogUrls = {CatalogUrl()}});
    Publish("maps_v1.json", "v1");
}

void ContentDeliveryTest::Publish(const std::string& fixture, const std::string& version) {
    const std::string text = FixtureText(fixture);
    const nlohmann::json catalog = nlohmann::json::parse(text);
    for (const auto& bundle : catalog["bundles"]) {
        const std::string url = bundle["url"];
        site.Put(url.substr(url.rfind('/') + 1), game::testing::PatternBytes(bundle["size"]));
    }
    // The hash goes out last, so a reader that sees the new version finds its catalogue and
    // bundles in place.
    site.PutText("catalog.json", text);
    site.PutText("catalog.hash", version + "\n");
}

bool ContentDeliveryTest::StepUntil(const std::function<bool()>& predicate) {
    // The 1 ms pauses allow about three seconds or more; the predicate is asked once again after
    // the last step.
    for (int frame = 0; frame < 3000; ++frame) {
        if (predicate()) return true;
        host.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return predicate();
}

bool ContentDeliveryTest::CheckAndUpdate() {
    auto check = Await(delivery.CheckForCatalogUpdates());
    const std::vector<std::string> ids = check.Result();
    check.Release();
    if (ids.empty()) return false;
    auto update = Await(delivery.UpdateCatalogs(ids));
    const bool updated = update.Succeeded();
    update.Release();
    return updated;
}

int64_t ContentDeliveryTest::SizeOf(std::vector<std::string> keys) {
    auto size = Await(delivery.GetDownloadSize(std::move(keys)));
    const int64_t bytes = size.Succeeded() ? size.Result() : -1;
    size.Release();
    return bytes;
}

}  // namespace engine::testing
