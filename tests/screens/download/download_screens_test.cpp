/*
 * Tests the download screens from the bottom up: first the text formatting, the map data and a
 * single row, then whole screens over a working DownloadManager and ContentUpdateChecker. In the
 * screen tests a button press queues tasks in the manager, whose progress comes back as the texts
 * of the rows, while the keys found by the checker land in the fixture's updates list. This work
 * spans several frames, so tests step the host until a condition holds. The fixture never hands
 * the manager or the checker to a screen, so both are created ahead of it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "config/content/content_delivery_locations.h"
#include "config/content/content_update_checker.h"
#include "config/content/download_manager.h"
#include "engine/content/content_delivery_fixture.h"
#include "engine/platform/device_info.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "screens/download/download_item_ui.h"
#include "screens/download/download_manager_ui.h"
#include "screens/download/download_screens.h"
#include "screens/download/map_selection_ui.h"
#include "screens/main_menu/ui_main_menu_layer.h"

namespace game::testing {
namespace {

using engine::GameObject;
using std::chrono::duration;

// The object gets its parent before the component is added, so the component is in its final place
// in the hierarchy from the beginning.
template <class T>
T* Child(GameObject* parent, const std::string& name) {
    GameObject* object = GameObject::Create(name);
    object->SetParent(parent, false);
    return object->AddComponent<T>();
}

// A row with its three labels and its slider.
DownloadItemUI* MakeRow(const std::string& name) {
    // The row gets no parent here. The screen's template relies on that: it stays outside the
    // content root and so isn't counted among the queued rows.
    GameObject* object = GameObject::Create(name);
    auto* row = object->AddComponent<DownloadItemUI>();
    row->fileNameText = Child<engine::Text>(object, "file");
    row->statusText = Child<engine::Text>(object, "status");
    row->sizeText = Child<engine::Text>(object, "size");
    row->progressSlider = Child<engine::Slider>(object, "progress");
    return row;
}

// A size changes its unit at each power of 1024, and the unit is picked before rounding: one byte
// below a gigabyte is still in megabytes and rounds up to "1024.0 MB". Sizes in bytes have no
// decimal, whereas speeds in bytes keep one, as in "1023.5 B/s".
TEST(DownloadTextsTest, SizesTimesAndSpeeds) {
    constexpr int64_t kGigabyte = int64_t{1} << 30;
    // Times are cut and not rounded, so 3599.5 seconds read 59:59 and not 01:00:00. Hours appear
    // from 3600 seconds on and don't roll over into days: 25 * 3600 + 61 is 25:01:01. Values that
    // are negative, close to zero, not a number or too large for a clock all give "--".
    const struct {
        // Each case is a call without arguments, which lets three different formatters share one
        // table.
        std::function<std::string()> format;
        std::string expected;
    } cases[] = {
        {[] { return DownloadItemUI::FormatSize(-5); }, "-5 B"},
        {[] { return DownloadItemUI::FormatSize(1023); }, "1023 B"},
        {[] { return DownloadItemUI::FormatSize(1024); }, "1.0 KB"},
        {[] { return DownloadItemUI::FormatSize(1536); }, "1.5 KB"},
        {[] { return DownloadItemUI::FormatSize(1048576); }, "1.0 MB"},
        {[] { return DownloadItemUI::FormatSize(kGigabyte - 1); }, "1024.0 MB"},
        {[] { return DownloadItemUI::FormatSize(kGigabyte); }, "1.0 GB"},
        {[] { return DownloadManagerUI::FormatTime(duration<double>(0.05)); }, "--"},
        {[] { return DownloadManagerUI::FormatTime(duration<double>(-3)); }, "--"},
        {[] { return DownloadManagerUI::FormatTime(duration<double>(59)); }, "00:59"},
        {[] { return DownloadManagerUI::FormatTime(duration<double>(3599.5)); }, "59:59"},
        {[] { return DownloadManagerUI::FormatTime(duration<double>(3600)); }, "01:00:00"},
        {[] { return DownloadManagerUI::FormatTime(duration<double>(25 * 3600 + 61)); }, "25:01:01"},
        {[] { return DownloadManagerUI::FormatTime(duration<double>(100 * 3600 + 59.9)); }, "100:00:59"},
        {[] { return DownloadManagerUI::FormatTime(duration<double>::max()); }, "--"},
        {[] { return DownloadManagerUI::FormatTime(duration<double>(std::nan(""))); }, "--"},
        {[] { return DownloadManagerUI::FormatSpeed(0); }, "0.0 B/s"},
        {[] { return DownloadManagerUI::FormatSpeed(1023.5); }, "1023.5 B/s"},
        {[] { return DownloadManagerUI::FormatSpeed(1536); }, "1.5 KB/s"},
        {[] { return DownloadManagerUI::FormatSpeed(1048576); }, "1.0 MB/s"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.format(), c.expected);
}

// The two answers are independent. An update needs a remote version that is not empty and differs
// from the local one; a download needs a size above zero. So size -1 with versions 1 and 2 is an
// update without a download.
TEST(MapDownloadDataTest, NeedsUpdateAndDownload) {
    const struct {
        MapDownloadData map;
        bool needsUpdate;
        bool needsDownload;
    } cases[] = {
        {{.downloadSize = 0, .localVersion = "1", .remoteVersion = ""}, false, false},
        {{.downloadSize = 1, .localVersion = "1", .remoteVersion = "1"}, false, true},
        {{.downloadSize = -1, .localVersion = "1", .remoteVersion = "2"}, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.map.NeedsUpdate(), c.needsUpdate);
        EXPECT_EQ(c.map.NeedsDownload(), c.needsDownload);
    }
}

TEST(DownloadItemUITest, RowTextsPerState) {
    engine::TestHost host;
    DownloadItemUI* row = MakeRow("row");
    // The steps build on each other and must keep this order. An error leaves the size and the
    // slider of the last progress as they were, and completion moves the slider to 1 but keeps the
    // size text.
    const struct {
        const char* name;
        std::function<void()> step;
        std::string status;
        std::string size;
        float progress;
    } steps[] = {
        {"queued", [&] { row->Initialize("t1", "Map_A_t1.bin"); }, "Waiting", "", 0.0f},
        {"size unknown", [&] { row->UpdateProgress(0, 700, 0); }, "Downloading (0.0%)", "700 B / 0 B", 0.0f},
        {"half", [&] { row->UpdateProgress(0.5f, 1024, 2048); }, "Downloading (50.0%)", "1.0 KB / 2.0 KB",
         0.5f},
        {"failed", [&] { row->MarkError("HTTP status 500"); }, "Error: HTTP status 500", "1.0 KB / 2.0 KB",
         0.5f},
        {"completed", [&] { row->MarkCompleted(); }, "Completed", "1.0 KB / 2.0 KB", 1.0f},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.step();
        // Checked after every step, because a change of state must never touch the name.
        EXPECT_EQ(row->fileNameText->text(), "Map_A_t1.bin");
        EXPECT_EQ(row->statusText->text(), s.status);
        EXPECT_EQ(row->sizeText->text(), s.size);
        EXPECT_FLOAT_EQ(row->progressSlider->value(), s.progress);
    }
    EXPECT_EQ(row->taskId(), "t1");
}

// The download screen over a real manager, checker and content-delivery system on the loopback site.
class DownloadManagerUITest : public engine::testing::ContentDeliveryTest {
protected:
    DownloadManagerUITest() {
        // Makes the result independent of the network of the machine that runs the test.
        engine::DeviceInfo::SetReachabilityOverride(true);
        // The one map file put on the site here. The second map in mapDataList has none, which
        // gives the tests a download that fails.
        site.Put("Map_DollTunnel1.bin", PatternBytes(1500));
        manager = DownloadManager::Create(locations);
        checker = GameObject::Create("checker")->AddComponent<ContentUpdateChecker>();
        // Holds the keys of the latest report, so an empty list also stands for "nothing reported
        // yet".
        checker->OnUpdateAvailable.Add([this](const std::vector<std::string>& keys) { updates = keys; });

        GameObject* object = GameObject::Create("screen");
        // The fields are filled after the component is added but before the host takes its first
        // step, which is when the screen starts and runs its check.
        screen = object->AddComponent<DownloadManagerUI>();
        GameObject* content = GameObject::Create("content");
        content->SetParent(object, false);
        screen->contentRoot = content->transform();
        DownloadItemUI* row = MakeRow("template");
        row->gameObject()->SetActive(false);
        screen->itemTemplate = row;
        screen->totalProgressSlider = Child<engine::Slider>(object, "total");
        screen->totalSpeedText = Child<engine::Text>(object, "speed");
        screen->totalRemainingText = Child<engine::Text>(object, "remaining");
        screen->downloadAllButton = Child<engine::Button>(object, "all");
        screen->mapDataList = {
            {.mapName = "Doll", .addressableKey = "Map_DollTunnel1", .thumbnail = "doll.png"},
            {.mapName = "Nowhere", .addressableKey = "Map_Unknown"}};
    }
    ~DownloadManagerUITest() override {
        // The manager goes first, while the scene and the delivery system of the base class still
        // exist. Clearing the override then keeps it from reaching later tests.
        manager.reset();
        engine::DeviceInfo::SetReachabilityOverride(std::nullopt);
    }

    // Reads the labels below the content root, so it reports what the rows show and not what the
    // manager believes.
    std::vector<std::string> Statuses() const {
        std::vector<std::string> statuses;
        for (DownloadItemUI* row :
             screen->contentRoot->gameObject()->GetComponentsInChildren<DownloadItemUI>())
            statuses.push_back(row->statusText->text());
        return statuses;
    }

    // Declared before the manager that is created from it, so it is destroyed after it.
    ContentDeliveryLocations locations;
    std::unique_ptr<DownloadManager> manager;
    ContentUpdateChecker* checker = nullptr;
    DownloadManagerUI* screen = nullptr;
    std::vector<std::string> updates;
};

TEST_F(DownloadManagerUITest, EachPressQueuesEveryMapWithItsOwnRows) {
    // Queued before the first step, thus before the screen has started to listen.
    const std::string early = manager->EnqueueContent("Map_DollTunnel1");
    ASSERT_TRUE(StepUntil([&] { return !updates.empty(); })) << "the screen checks when it starts";
    EXPECT_EQ(screen->RowOf(early), nullptr) << "a task from before the screen has no row";

    screen->downloadAllButton->Press();
    screen->downloadAllButton->Press();
    ASSERT_TRUE(StepUntil([&] { return !manager->IsProcessing(); }));
    // Two presses times two maps give four rows, as a map queued again gets a new row. Sorting
    // keeps the check free of the order of the rows.
    auto statuses = Statuses();
    std::ranges::sort(statuses);
    EXPECT_EQ(statuses,
              (std::vector<std::string>{"Completed", "Completed", "Error: Unable to resolve addressable URL",
                                        "Error: Unable to resolve addressable URL"}));
    // Failed tasks count as finished in the total, so the bar is full although two of the four
    // failed.
    EXPECT_FLOAT_EQ(screen->totalProgressSlider->value(), 1.0f);
    ASSERT_NE(screen->GetThumbnailForMap("Doll"), nullptr);
    EXPECT_EQ(*screen->GetThumbnailForMap("Doll"), "doll.png");
    EXPECT_EQ(screen->GetThumbnailForMap("Else"), nullptr);

    // The task queued next still raises the manager's events, which must no longer reach the
    // destroyed screen.
    engine::DestroyImmediate(screen->gameObject());
    manager->EnqueueContent("Map_Unknown");
    ASSERT_TRUE(StepUntil([&] { return !manager->IsProcessing(); })) << "a gone screen hears nothing";
}

TEST_F(DownloadManagerUITest, ScreensStartWithoutTheirServices) {
    // Both services go before the first step, so the two screens start without ever having seen
    // them.
    manager.reset();
    engine::DestroyImmediate(checker->gameObject());
    GameObject::Create("maps")->AddComponent<MapSelectionUI>();
    host.Step(3);
    EXPECT_TRUE(Statuses().empty());
    // Destroyed inside the test so that the screen's teardown also runs without its services.
    engine::DestroyImmediate(screen->gameObject());
}

// The main menu holds both download screens, closed: nothing of them runs until the menu opens one, and the
// opened download screen queues every offered map.
TEST_F(DownloadManagerUITest, MainMenuOpensTheDownloadScreensPlacedUnderIt) {
    // The fixture's own screen would check for updates by itself, which would hide whether the
    // closed screens under the menu stay quiet.
    engine::DestroyImmediate(screen->gameObject());
    GameObject* menuObject = GameObject::Create("UIMainMenuLayer");
    auto* menu = menuObject->AddComponent<UIMainMenuLayer>();
    menu->downloadScreens = DownloadScreens::BuildUnder(*menuObject, DownloadScreens::OfferedMaps());
    ASSERT_TRUE(menu->downloadScreens.downloads && menu->downloadScreens.mapSelection);
    host.Step(3);
    EXPECT_TRUE(updates.empty()) << "a closed screen checks nothing";
    EXPECT_FALSE(checker->isChecking());

    ASSERT_TRUE(menu->OpenDownloadScreen());
    ASSERT_TRUE(StepUntil([&] { return !updates.empty(); })) << "the opened screen checks";
    DownloadManagerUI& opened = *menu->downloadScreens.downloads;
    ASSERT_TRUE(opened.downloadAllButton && opened.checkUpdatesButton);
    opened.downloadAllButton->Press();
    ASSERT_TRUE(StepUntil([&] { return !manager->IsProcessing(); }));
    const auto rows = opened.contentRoot->gameObject()->GetComponentsInChildren<DownloadItemUI>();
    // One press gives one row per offered map. Only the first is expected to succeed here, since
    // the fixture serves the file of a single map.
    ASSERT_EQ(rows.size(), MapSelectionUI::kMapKeys.size());
    EXPECT_EQ(rows.front()->statusText->text(), "Completed");

    EXPECT_TRUE(menu->OpenMapSelection());
    EXPECT_TRUE(menu->downloadScreens.mapSelection->gameObject()->activeInHierarchy());
    menu->CloseDownloadScreens();
    // Closing only deactivates the screen, so the reference taken earlier can still be used.
    EXPECT_FALSE(opened.gameObject()->activeInHierarchy());
}

TEST_F(DownloadManagerUITest, MapSelectionAsksTheSizesOfItsMaps) {
    GameObject::Create("maps")->AddComponent<MapSelectionUI>();
    // The fixture's screen starts in the same frames, so a first report may come while a check is
    // still running. Waiting for an idle checker keeps unfinished work out of the count below.
    ASSERT_TRUE(StepUntil([&] { return !updates.empty() && !checker->isChecking(); }));
    // Asking for sizes opens operations in the delivery system; one that was never released would
    // remain in this count.
    EXPECT_EQ(delivery.openOperationCount(), 0);
}

}  // namespace
}  // namespace game::testing
