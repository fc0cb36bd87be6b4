/*
 * Checks how an update list of name(code) entries is read, when a build on that list needs an
 * update, and how often the update screen then appears. The first two tests need neither scene nor
 * services. The flow tests put the object beside a layer manager and feed it the list through the
 * analytics service, whose values count only after StartAnalytics, or through PlayerPrefs under
 * the same key. The store test swaps in a recording URL opener instead.
 */
#include "app/check_game_update.h"

#include <gtest/gtest.h>

#include "engine/platform/device_info.h"
#include "engine/platform/player_prefs.h"
#include "engine/services/outside_services.h"
#include "services/services_fixture.h"
#include "support/counting_layers.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

struct ParseCase {
    const char* remote;
    const char* build;
    int code;
    bool required;
};

// A build matches only when one entry equals it in both name and code. The row of broken entries
// covers swapped brackets, a code that is no number, a missing code and a code too large for an
// int; none may match. The last row pairs an empty list with an empty name and code 0, so a parser
// that made a blank entry out of "{}" would fail here.
const ParseCase kParseCases[] = {
    {"{1.0.5(105)}", "1.0.5", 105, true},
    {"{1.0.5(105), 1.0.5(106)}", "1.0.5", 106, true},  // a same-name entry does not stop the search
    {"1.0.5 (105)", "1.0.5", 105, true},               // braces optional, spaces ignored
    {"  {{ 1.0.4(104) ,, 1.0.5 ( 105 ) }}  ", "1.0.5", 105, true},
    {"{1.0.50(105)}", "1.0.5", 105, false},  // names match exactly
    {"{1.0.5(105)}", "1.0.5", 106, false},
    {"{V1.0.5(105)}", "v1.0.5", 105, false},  // case-sensitive
    {"1.0.5)105(, 1.0.5(abc), 1.0.5, 1.0.5(99999999999)", "1.0.5", 105, false},
    {"", "1.0.5", 105, false},
    {"{}", "", 0, false},
};

TEST(CheckGameUpdateTest, ParsesTheUpdateListAndMatchesThisBuild) {
    for (const ParseCase& c : kParseCases) {
        CheckGameUpdate check;
        check.VersionDataSO = {c.build, c.code};
        EXPECT_EQ(check.CheckUpdate(CheckGameUpdate::ParseUpdateVersions(c.remote)), c.required) << c.remote;
    }
}

TEST(CheckGameUpdateTest, SkipsMalformedEntriesAndKeepsTheRestInOrder) {
    // Six entries go in and four come out: b)2( has its brackets swapped and c(x) has no number. A
    // missing name is no reason to drop an entry, so (5) stays with an empty name, and a sign is
    // accepted, so +6 reads as 6.
    const auto versions = CheckGameUpdate::ParseUpdateVersions("{a(1), b)2(, c(x), d(-4), (5), e(+6)}");
    // Must stop the test on a wrong size, because the loop below indexes the four expected pairs
    // by the parsed count.
    ASSERT_EQ(versions.size(), 4u);
    const std::pair<const char*, int> expected[] = {{"a", 1}, {"d", -4}, {"", 5}, {"e", 6}};
    for (size_t i = 0; i < versions.size(); ++i) {
        EXPECT_EQ(versions[i].BundleVersion, expected[i].first);
        EXPECT_EQ(versions[i].BundleVersionCode, expected[i].second);
    }
}

class CheckGameUpdateFlowTest : public testing::ServicesFixture {
protected:
    CheckGameUpdateFlowTest() {
        // Forces the device online, so the results do not depend on the network of the machine
        // running the tests.
        engine::DeviceInfo::SetReachabilityOverride(true);
        layers = engine::GameObject::Create("layers")->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        check = engine::GameObject::Create("check")->AddComponent<CheckGameUpdate>();
        check->VersionDataSO = {"1.0.5", 105};
    }

    // Times the update screen was shown, once the layer queue has had its frames.
    int ShownUpdateScreens() {
        host.Step(4);
        // A running total, not the shows since the last call: a second reading of 1 means that
        // nothing more was shown.
        return catalogue->Shows(LayerType::CheckUpdateLayer);
    }

    // The override is static and would outlast the fixture, so it is cleared for the tests that
    // follow.
    ~CheckGameUpdateFlowTest() override { engine::DeviceInfo::SetReachabilityOverride(std::nullopt); }

    // Initialised before the constructor body runs, which is why the body can already hand it to
    // the layer manager.
    std::shared_ptr<testing::CountingLayerCatalogue> catalogue =
        std::make_shared<testing::CountingLayerCatalogue>(
            std::vector<LayerType>{LayerType::CheckUpdateLayer});
    LayerManager* layers = nullptr;
    CheckGameUpdate* check = nullptr;
};

TEST_F(CheckGameUpdateFlowTest, ShowsTheUpdateScreenAtMostOncePerProcess) {
    EXPECT_FALSE(check->IsUpdateRequired());  // no analytics manager
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    analytics->SetServerValue("update_version", "{1.0.5(105)}");
    EXPECT_FALSE(check->IsUpdateRequired());  // remote values not read yet
    StartAnalytics(*manager);

    ASSERT_TRUE(check->IsUpdateRequired());
    check->Play();
    EXPECT_EQ(ShownUpdateScreens(), 1);

    // The main menu opens again, on a fresh event object too: nothing more.
    EXPECT_FALSE(check->IsUpdateRequired());
    // The build is still listed, so the refusal just above comes from the screen having been
    // shown, not from a lost list.
    EXPECT_TRUE(check->NeedsUpdate());
    CheckGameUpdate* later = engine::GameObject::Create("later")->AddComponent<CheckGameUpdate>();
    later->VersionDataSO = {"1.0.5", 105};
    EXPECT_FALSE(later->IsUpdateRequired());
    EXPECT_EQ(ShownUpdateScreens(), 1);
}

TEST_F(CheckGameUpdateFlowTest, NeverRequiredOfflineOrWhenNotListed) {
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    analytics->SetServerValue("update_version", "{1.0.4(104)}");
    StartAnalytics(*manager);
    EXPECT_FALSE(check->IsUpdateRequired());

    // Now the build is listed, so being offline is the one reason left for the next check to fail;
    // going online again turns it true.
    engine::PlayerPrefs::SetString("update_version", "{1.0.5(105)}");
    engine::DeviceInfo::SetReachabilityOverride(false);
    EXPECT_FALSE(check->IsUpdateRequired());
    engine::DeviceInfo::SetReachabilityOverride(true);
    EXPECT_TRUE(check->IsUpdateRequired());
}

TEST_F(CheckGameUpdateFlowTest, StorePageFallsBackToTheWebPage) {
    auto urls = std::make_shared<engine::SandboxUrlOpener>();
    engine::OutsideServices::Install(urls);
    check->ApplicationIdentifier = "com.example.ostiv";
    check->GotoStore();
    urls->refusedSchemes = {"market"};
    check->GotoStore();
    urls->refusedSchemes = {"market", "https"};
    check->GotoStore();  // both refused: swallowed
    // Three calls leave two addresses, since a refused one is not recorded: the second call's
    // market attempt is missing, and the third call adds nothing.
    EXPECT_EQ(urls->Opened(),
              (std::vector<std::string>{"market://details?id=com.example.ostiv",
                                        "https://play.google.com/store/apps/details?id=com.example.ostiv"}));
}

}  // namespace
}  // namespace game
