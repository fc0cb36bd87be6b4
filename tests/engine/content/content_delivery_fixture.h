#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/content/content_delivery.h"
#include "engine/test_host.h"
#include "support/await_on_host.h"
#include "support/loopback_content_site.h"

namespace engine::testing {

// The text of a catalogue fixture of tests/engine/content/fixtures.
std::string FixtureText(const std::string& name);

// A test host whose content-delivery system reads one remote catalogue from a loopback site, which
// publishes "maps_v1.json" as version "v1" at the start.
class ContentDeliveryTest : public ::testing::Test {
protected:
    ContentDeliveryTest();

    // Serves the fixture as the catalogue with that version, and a file of pattern bytes of the
    // catalogue's size for each of its bundles.
    void Publish(const std::string& fixture, const std::string& version);
    std::string CatalogUrl() const { return site.UrlFor("catalog.json"); }

    template <class T>
    T Await(Task<T> task) {
        return game::testing::AwaitOnHost(host, std::move(task));
    }
    // Steps with short pauses (so the site's thread gets on) until the predicate holds; false after many
    // frames.
    bool StepUntil(const std::function<bool()>& predicate);
    // Checks, then applies what the check found; true when a catalogue was updated.
    bool CheckAndUpdate();
    // The download size of the keys; -1 when the query failed.
    int64_t SizeOf(std::vector<std::string> keys);

    TestHost host;
    game::testing::LoopbackContentSite site;
    ContentDelivery& delivery;
};

}  // namespace engine::testing
