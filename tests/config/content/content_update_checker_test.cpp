/*
 * Drives ContentUpdateChecker against a local content site and records its events. A check first
 * asks whether a catalogue is newer, then applies it, then raises the keys that still need a
 * download; each failing step ends in a single error event. The tests cover overlapping checks,
 * cached bundles, failures, and a checker destroyed halfway. Only one checker may exist at a time,
 * and it is reached through Instance.
 */
#include "config/content/content_update_checker.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/content/content_delivery_fixture.h"
#include "engine/platform/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"

namespace game::testing {
namespace {

using Keys = std::vector<std::string>;
// What a first check is expected to report: the map keys alone, without MapIcons and "default",
// which the catalogue holds too.
const Keys kAllMaps = {"Map_DollTunnel1", "Map_DollTunnel2", "Map_RuinedCity1"};

// A checker whose three events are written down in the order raised.
class ContentUpdateCheckerTest : public engine::testing::ContentDeliveryTest {
protected:
    ContentUpdateCheckerTest() {
        checker = engine::GameObject::Create("checker")->AddComponent<ContentUpdateChecker>();
        checker->OnUpdateAvailable.Add([this](const Keys& keys) { updates.push_back(keys); });
        checker->OnNoUpdatesAvailable.Add([this] { events.push_back("none"); });
        checker->OnCheckError.Add([this](const std::string& error) { events.push_back("error: " + error); });
    }

    // Two calls in quick succession, the second while the first waits for the site.
    void CheckTwice() {
        // Holding the answers keeps the first check open, so the second call is sure to arrive
        // while it runs. That second call has to return at once and raise nothing.
        site.HoldAnswers(true);
        engine::Task<void> first = checker->CheckForContentUpdatesAsync();
        engine::Task<void> second = checker->CheckForContentUpdatesAsync();
        EXPECT_TRUE(second.IsCompleted());
        site.HoldAnswers(false);
        Await(std::move(first));
        // The flag has to drop after failures too, as this helper also runs on a broken site; left
        // set, it would block each later check.
        EXPECT_FALSE(checker->isChecking());
    }

    ContentUpdateChecker* checker = nullptr;
    std::vector<Keys> updates;
    std::vector<std::string> events;
};

TEST_F(ContentUpdateCheckerTest, TwoQuickChecksRaiseOneSetOfEvents) {
    CheckTwice();
    ASSERT_EQ(updates, std::vector<Keys>{kAllMaps});
    EXPECT_TRUE(events.empty());

    // The first round applied the catalogue, so now there is nothing newer. The pair of calls
    // raises one "none", and the update list does not grow.
    CheckTwice();
    EXPECT_EQ(events, Keys{"none"});
    EXPECT_EQ(updates.size(), 1u);
    EXPECT_EQ(delivery.openOperationCount(), 0);
}

// Keys whose bundles are all cached are left out; the list is raised even when nothing is left in it.
TEST_F(ContentUpdateCheckerTest, ListsOnlyKeysWithSomethingToDownload) {
    Await(checker->CheckForContentUpdatesAsync());
    Await(delivery.DownloadDependencies({"default"})).Release();
    Publish("maps_v2.json", "v2");
    Await(checker->CheckForContentUpdatesAsync());
    Await(delivery.DownloadDependencies({"default"})).Release();
    Publish("maps_v2.json", "v3");
    Await(checker->CheckForContentUpdatesAsync());
    // First nothing is cached, so all three maps are listed. After the first download, v2 leaves
    // only Map_RuinedCity1 with something to fetch. The same catalogue published as v3 counts as
    // an update, but its bundles are cached by then, so the list is empty.
    EXPECT_EQ(updates, (std::vector<Keys>{kAllMaps, {"Map_RuinedCity1"}, {}}));
    EXPECT_TRUE(events.empty());
}

// Each failure is raised once and logged with the step it stopped at, also when nobody listens.
TEST_F(ContentUpdateCheckerTest, FailuresRaiseOneCheckErrorAndAreLogged) {
    struct Case {
        const char* name;
        std::function<void(LoopbackContentSite&)> breakSite;
        std::string expected;
        std::string step;  // as the log tells it, before the raised message
    };
    // The first case stops at the version check, the second only after a catalogue was found to be
    // newer.
    const Case cases[] = {
        {"version unreachable", [](LoopbackContentSite& target) { target.FailNext(1); }, "HTTP 500",
         "Content update check: the catalogue check failed: "},
        {"malformed catalogue",
         [](LoopbackContentSite& target) { target.PutText("catalog.json", "{\"catalogId\": 3}"); },
         ContentUpdateChecker::kUpdateFailedMessage,
         "Content update check: updating 1 catalogue(s) failed: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        c.breakSite(site);
        engine::LogCapture log;
        CheckTwice();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_NE(events[0].find(c.expected), std::string::npos) << events[0];
        EXPECT_TRUE(updates.empty());
        // The recorder put "error: " in front. Without it, the text has to follow the step's name
        // in the log word for word.
        const std::string raised = events[0].substr(std::string("error: ").size());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.step + raised)) << raised;
    }
    EXPECT_EQ(delivery.openOperationCount(), 0);
}

TEST_F(ContentUpdateCheckerTest, CheckerDestroyedDuringACheckRaisesNothing) {
    engine::Task<void> check = checker->CheckForContentUpdatesAsync();
    // The check is still waiting for the site here. It has to run to its end without its checker,
    // raise no event and give its operations back.
    engine::DestroyImmediate(checker->gameObject());
    Await(std::move(check));
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(delivery.openOperationCount(), 0);
    EXPECT_FALSE(ContentUpdateChecker::Instance());
}

TEST_F(ContentUpdateCheckerTest, SizesOfSeveralKeysWithRepeatsAndUnknownKeys) {
    Await(checker->CheckForContentUpdatesAsync());
    const auto sizes = Await(checker->CheckMultipleDownloadSizesAsync(
        {"Map_DollTunnel1", "Map_RuinedCity1", "Map_DollTunnel1", "Map_Unknown"}));
    // The repeated key takes one entry. An unknown key gives -1, which keeps it apart from 0 for a
    // key with nothing left to download.
    EXPECT_EQ(sizes, (std::map<std::string, int64_t>{
                         {"Map_DollTunnel1", 3500}, {"Map_RuinedCity1", 2500}, {"Map_Unknown", -1}}));
}

TEST_F(ContentUpdateCheckerTest, SecondCheckerDestroysItself) {
    // The Ref turns false once the object is destroyed, whereas a plain pointer would dangle after
    // the step and could not be tested.
    const engine::Ref<engine::GameObject> second = engine::GameObject::Create("second");
    second->AddComponent<ContentUpdateChecker>();
    host.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(ContentUpdateChecker::Instance().Get(), checker);
}

}  // namespace
}  // namespace game::testing
