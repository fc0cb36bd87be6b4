/*
 * Drives a LayerManager through group requests and checks the histories that a tracker in the same
 * scene keeps of it: a list of group actions and a record for each layer type. The fixture's Show
 * and CloseTop change the manager and then step the host, because the tracker writes in its late
 * update and a history read before a step would lag behind. Actions and Screen reduce the
 * histories to values that are easy to compare.
 */
#include "development_tool/layer_manager_debug_tracker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas_group.h"
#include "support/counting_layers.h"
#include "ui/layers/layer_group_builder.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

using Tracker = LayerManagerDebugTracker;

constexpr LayerType Menu = LayerType::MainMenuLayer;
constexpr LayerType Bar = LayerType::NavigationBarLayer;
constexpr LayerType Shop = LayerType::ShopLayer;
constexpr LayerType Reward = LayerType::PopupRewardLayer;
constexpr LayerType Confirm = LayerType::PopupConfirmLayer;

// Frames a group request takes until it is stacked and shown, with one more for the tracker's late update.
constexpr int kFramesPerGroup = 4;

// A layer manager of counting layers and the tracker beside it, as a development build places them.
class LayerManagerDebugTrackerTest : public ::testing::Test {
protected:
    // The tracker is given no manager here, so it has to find the one in the scene.
    LayerManagerDebugTrackerTest() {
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = std::make_shared<testing::CountingLayerCatalogue>(
            std::vector<LayerType>{Menu, Bar, Shop, Reward, Confirm});
        tracker = engine::GameObject::Create("tracker")->AddComponent<Tracker>();
    }
    // The close event outlives the fixture, so its subscribers are dropped here before they can be
    // called in a later test.
    ~LayerManagerDebugTrackerTest() override { GameEventBus::OnCloseLayerGroup.Clear(); }

    ShowLayerGroupDataPtr Show(LayerGroupType type, std::vector<LayerType> screens) {
        ShowLayerGroupDataPtr group = LayerGroupBuilder::Build(type, screens);
        layers->ShowGroupLayerAsync(group);
        host.Step(kFramesPerGroup);
        return group;
    }
    void CloseTop() {
        layers->CloseLastLayerGroup();
        host.Step(1);
    }
    std::vector<std::string> Actions() const {
        std::vector<std::string> actions;
        for (const Tracker::GroupActionInfo& info : tracker->GetGroupHistory())
            actions.push_back(info.Action + " " + std::to_string(info.GroupId));
        return actions;
    }
    // A type that was never recorded gives a default record, so a test fails on the comparison
    // instead of reading past the end of the map.
    Tracker::LayerActionInfo Screen(LayerType type) const {
        const auto history = tracker->GetLayerHistory();
        const auto found = history.find(type);
        return found == history.end() ? Tracker::LayerActionInfo{} : found->second;
    }

    engine::TestHost host;
    LayerManager* layers = nullptr;
    Tracker* tracker = nullptr;
};

TEST_F(LayerManagerDebugTrackerTest, TheHistoriesFollowWhatTheManagerShowsHidesAndCloses) {
    EXPECT_EQ(tracker->layerManager.Get(), layers) << "the scene's manager when none was set";
    const ShowLayerGroupDataPtr root = Show(LayerGroupType::Root, {Menu, Bar});
    const ShowLayerGroupDataPtr popup = Show(LayerGroupType::Popup, {Reward});
    // Both orders are read while the layers are still shown; the full-screen group below hides one
    // and closes the other.
    const int menuOrder = layers->GetLayerBase(Menu)->GetSortingOrder();
    const int rewardOrder = layers->GetLayerBase(Reward)->GetSortingOrder();
    ASSERT_GT(rewardOrder, menuOrder);
    const ShowLayerGroupDataPtr full = Show(LayerGroupType::FullScreen, {Shop});
    CloseTop();

    // The full-screen group took the popup off the stack as it came.
    const auto id = [](const ShowLayerGroupDataPtr& group) { return std::to_string(group->ID); };
    EXPECT_EQ(Actions(),
              (std::vector<std::string>{"Show " + id(root), "Show " + id(popup), "Show " + id(full),
                                        "Close " + id(popup), "Close " + id(full)}));
    const std::vector<Tracker::GroupActionInfo> groups = tracker->GetGroupHistory();
    ASSERT_EQ(groups.size(), 5u);
    EXPECT_EQ(groups[0].GroupType, LayerGroupType::Root);
    EXPECT_EQ(groups[0].LayerTypes, (std::vector<LayerType>{Menu, Bar}));
    EXPECT_EQ(groups[2].GroupType, LayerGroupType::FullScreen);
    // Showing the full-screen group and closing the popup fall in one frame, so entries 2 and 3
    // share a frame count; the other neighbours checked here come from different frames.
    EXPECT_EQ(groups[2].FrameCount, groups[3].FrameCount);
    EXPECT_LT(groups[0].FrameCount, groups[1].FrameCount);
    EXPECT_LT(groups[3].FrameCount, groups[4].FrameCount);

    // The full-screen group hid the menu and closed the popup under it.
    const Tracker::LayerActionInfo menu = Screen(Menu);
    EXPECT_EQ(menu.LastAction, "Hide");
    // Hiding adds 0 after the order the layer was shown at; a close, as for the reward layer
    // below, adds kClosedSortingOrder.
    EXPECT_EQ(menu.SortingHistory, (std::vector<int>{menuOrder, 0}));
    const Tracker::LayerActionInfo reward = Screen(Reward);
    EXPECT_EQ(reward.LastAction, "Close");
    EXPECT_EQ(reward.CurrentSortingOrder, Tracker::kClosedSortingOrder);
    EXPECT_EQ(reward.SortingHistory, (std::vector<int>{rewardOrder, Tracker::kClosedSortingOrder}));
    EXPECT_EQ(Screen(Shop).LastAction, "Close");
}

TEST_F(LayerManagerDebugTrackerTest, HistoriesKeepTheNewestTenAndNoOrderTwiceInARow) {
    Show(LayerGroupType::Root, {Menu});
    std::vector<int> ids;
    for (int round = 0; round < 6; ++round) {
        // Even rounds use Reward and odd ones Confirm, so each of the two is shown and closed
        // three times.
        ids.push_back(Show(LayerGroupType::Popup, {round % 2 == 0 ? Reward : Confirm})->ID);
        CloseTop();
    }
    // 13 actions: the root's show and six shows and closes; the ten newest stay, oldest first.
    std::vector<std::string> expected;
    for (size_t round = 0; round < ids.size(); ++round) {
        expected.push_back("Show " + std::to_string(ids[round]));
        expected.push_back("Close " + std::to_string(ids[round]));
    }
    // The 12 expected entries leave out the root's show. Dropping round 0's show and close as well
    // leaves the ten newest of the 13, from round 1 on.
    expected.erase(expected.begin(), expected.begin() + 2);
    EXPECT_EQ(Actions(), expected);
    EXPECT_EQ(Screen(Reward).SortingHistory.size(), 6u) << "three shows and three closes";

    // The second call repeats order 300, so the sorting history keeps one entry, yet the action
    // and the frame are still overwritten.
    tracker->RecordLayer(Shop, "Show", 300, 7);
    tracker->RecordLayer(Shop, "Again", 300, 8);
    EXPECT_EQ(Screen(Shop).SortingHistory, std::vector<int>{300});
    EXPECT_EQ(Screen(Shop).LastAction, "Again");
    EXPECT_EQ(Screen(Shop).LastFrameCount, 8);
    // With the 300 from before, this makes 13 orders; the limit of ten drops 300, 1 and 2 and
    // leaves 3 to 12.
    for (int order = 1; order <= 12; ++order) tracker->RecordLayer(Shop, "Show", order, 9);
    EXPECT_EQ(Screen(Shop).SortingHistory, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(LayerManagerDebugTrackerTest, AfterClearingTheNextFrameRecordsEveryShownGroupAgain) {
    const ShowLayerGroupDataPtr root = Show(LayerGroupType::Root, {Menu, Bar});
    const ShowLayerGroupDataPtr popup = Show(LayerGroupType::Popup, {Reward});
    // Clearing must also forget which groups were already seen, or the root and popup, both still
    // open, would count as known and not be recorded again.
    tracker->ClearHistory();
    EXPECT_TRUE(tracker->GetGroupHistory().empty());
    EXPECT_TRUE(tracker->GetLayerHistory().empty());

    host.Step(1);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"Show " + std::to_string(root->ID),
                                                   "Show " + std::to_string(popup->ID)}));
    for (const LayerType type : {Menu, Bar, Reward}) EXPECT_EQ(Screen(type).LastAction, "Show");
}

}  // namespace
}  // namespace game
