/*
 * Tests how the layer manager queues, shows, stacks and closes groups of layers. A request joins a
 * queue that is worked through one group at a time over a few frames, so the tests request between
 * frames and step the host before they look at canvas orders, visibility and stack depth. Closing
 * takes effect within the call, and only its announcement on the event bus comes a tick later. The
 * stacking rules for each group type are laid out as a table of small scripts run by one
 * parameterised test, while timing, failures, threads, preloading and development hiding have
 * tests of their own.
 */
#include "ui/layers/layer_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/game_event_bus.h"
#include "engine/delegate.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/time.h"
#include "engine/ui/canvas_group.h"
#include "support/counting_layers.h"
#include "ui/layers/layer_group_builder.h"

namespace game {
namespace {

// The log expectations further down spell out full names, such as PopupRewardLayer for P and
// MainMenuLayer for A, so changing an alias means changing those texts as well.
constexpr LayerType A = LayerType::MainMenuLayer;
constexpr LayerType B = LayerType::NavigationBarLayer;
constexpr LayerType Cur = LayerType::CurrencyLayer;
constexpr LayerType F = LayerType::ShopLayer;
constexpr LayerType P = LayerType::PopupRewardLayer;
constexpr LayerType Q = LayerType::PopupConfirmLayer;
constexpr LayerType N = LayerType::PopupFeedbackLayer;
constexpr LayerType X = LayerType::BannerAdsLayer;
constexpr LayerType D = LayerType::HeroLayer;
constexpr LayerType InRun = LayerType::GamePlayLayer;
constexpr LayerType Q1 = LayerType::PopupDailyGift;
constexpr LayerType Q2 = LayerType::PopupRatingLayer;
constexpr LayerType Q3 = LayerType::PopupProfileLayer;
constexpr LayerType Q4 = LayerType::PopupEditNickName;
constexpr LayerType Q5 = LayerType::PopupStarterPack;
constexpr LayerType Missing = LayerType::CarnivalLayer;  // no template

// Every group of these tests is requested between frames; its completion comes three frames later.
constexpr int kManagerFramesPerGroup = 3;

class LayerManagerTest : public ::testing::Test {
protected:
    LayerManagerTest() {
        engine::GameObject* object = engine::GameObject::Create("layers");
        // The CanvasGroup is added before the manager, which must report this very component as
        // its canvasGroup().
        own = object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
    }
    // The event outlives the fixture, and one test registers a closure over a local vector.
    // Without the clearing, a close in a later test would call into a vector that no longer
    // exists.
    ~LayerManagerTest() override { GameEventBus::OnCloseLayerGroup.Clear(); }

    // Enough only when the queue is empty; a group that has to wait behind another needs three
    // more frames for each one ahead of it.
    void ShowAndSettle(const ShowLayerGroupDataPtr& group) {
        layers->ShowGroupLayerAsync(group);
        host.Step(kManagerFramesPerGroup);
    }
    // A layer that has not been made gives 0, so an expected order such as 101 fails without a
    // null access.
    int Order(LayerType layerType) const {
        const LayerBase* layer = layers->GetLayerBase(layerType);
        return layer == nullptr ? 0 : layer->canvas()->sortingOrder();
    }
    // Needs both an enabled canvas and an alpha of exactly 1, so a layer hidden by either means,
    // or only partly faded in, counts as not visible.
    bool Visible(LayerType layerType) const {
        const LayerBase* layer = layers->GetLayerBase(layerType);
        return layer != nullptr && layer->canvas()->enabled() && layer->canvasGroup()->alpha() == 1.0f;
    }

    engine::TestHost host;
    std::shared_ptr<testing::CountingLayerCatalogue> catalogue =
        std::make_shared<testing::CountingLayerCatalogue>(
            std::vector<LayerType>{A, B, Cur, F, P, Q, N, X, D, InRun, Q1, Q2, Q3, Q4, Q5});
    engine::CanvasGroup* own = nullptr;
    LayerManager* layers = nullptr;
};

TEST_F(LayerManagerTest, AGroupTakesOneFramePerStepAndASecondRequestWaitsForTheFirst) {
    std::vector<int64_t> firstFrames;
    std::vector<int64_t> secondFrames;
    ShowLayerGroupDataPtr first = LayerGroupBuilder::Build(LayerGroupType::Popup, P);
    first->OnInitData = [&](LayerGroup*) { firstFrames.push_back(engine::Time::frameCount()); };
    first->OnShowComplete = [&](LayerGroup* group) {
        firstFrames.push_back(engine::Time::frameCount());
        LayerBase* layer = nullptr;
        EXPECT_TRUE(group->GetLayerBase(P, layer));
        // The second request of frame N starts in the frame in which the first completes.
        EXPECT_EQ(layers->GetLayerBase(Q), nullptr);
    };
    ShowLayerGroupDataPtr second = LayerGroupBuilder::Build(LayerGroupType::Popup, Q);
    second->OnShowComplete = [&](LayerGroup*) { secondFrames.push_back(engine::Time::frameCount()); };

    // With both requests made in frame n, P is made at once, gets its data in n+1, is shown in n+2
    // and completes in n+3. Q is made in that same frame n+3 and so completes in n+6.
    const int64_t n = engine::Time::frameCount();
    layers->ShowGroupLayerAsync(first);
    layers->ShowGroupLayerAsync(second);
    ASSERT_NE(layers->GetLayerBase(P), nullptr);  // exists in the frame of the request
    EXPECT_FALSE(Visible(P));
    EXPECT_EQ(layers->GetLayerBase(Q), nullptr);

    host.Step(2);
    EXPECT_EQ(firstFrames, std::vector<int64_t>{n + 1});
    EXPECT_TRUE(Visible(P));  // shown in N+2
    // Being visible is not enough: while its group has not completed, P does not count as the top
    // layer.
    EXPECT_FALSE(layers->IsTopLayer(P));
    host.Step(1);
    EXPECT_EQ(firstFrames, (std::vector<int64_t>{n + 1, n + 3}));
    EXPECT_NE(layers->GetLayerBase(Q), nullptr);  // made in N+3
    EXPECT_FALSE(layers->IsTopLayer(P));          // the second one still waits
    host.Step(3);
    EXPECT_EQ(secondFrames, std::vector<int64_t>{n + 6});
    EXPECT_TRUE(layers->IsTopLayer(Q));
    EXPECT_FALSE(layers->IsShowing());
}

// One script of shows (an index into groups) and closes (-1) per row, then the canvas orders, the visible
// layers and the stack depth it leaves.
struct GroupRuleCase {
    const char* name;
    // The script can name a group more than once. That shows the same description, with the same
    // id, again, whereas two equal entries here are separate descriptions that merely list the
    // same layers.
    std::vector<std::pair<LayerGroupType, std::vector<LayerType>>> groups;
    std::vector<int> script;
    // Only the layers named here have their order checked, so a row can leave out those that do
    // not matter to its rule.
    std::map<LayerType, int> orders;
    // Checked in both directions: a layer of the row that is missing from this set must not be
    // visible.
    std::set<LayerType> visible;
    // Fixed and Notify groups are not stacked, so the row with A, X and P all visible still
    // expects 2.
    int stacked;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name on a
// failure; without it the struct would appear as raw bytes.
void PrintTo(const GroupRuleCase& rule, std::ostream* out) {
    *out << rule.name;
}

constexpr int kClose = -1;
constexpr int kClosed = LayerBase::kClosedSortOrder;

// Groups are placed in hundreds with their layers numbered from 1, so the first gives 101 and the
// next 201. The next depth is the hundred above the highest layer in use: over 305 it is 401, not
// 405. Fixed layers do not count for this, so X and P share 201. A layer listed in two groups
// takes the depth of the upper one and returns to the lower when that closes, as Cur does to 102.
// In the row that shows P twice, P ends closed but its group still counts, hence 3 stacked.
const GroupRuleCase kGroupRules[] = {
    {"RootClosesTheOthersWithForce",
     {{LayerGroupType::Root, {A, B}}, {LayerGroupType::Popup, {P}}, {LayerGroupType::Root, {A, D}}},
     {0, 1, 2},
     {{A, 101}, {D, 102}, {B, kClosed}, {P, kClosed}},
     {A, D},
     1},
    {"AnEqualFullScreenByLayersPopsToItAndHidesTheOthers",
     {{LayerGroupType::Root, {A}},
      {LayerGroupType::FullScreen, {F}},
      {LayerGroupType::Popup, {P}},
      {LayerGroupType::FullScreen, {F}}},
     {0, 1, 2, 3},
     {{A, 101}, {F, 201}, {P, kClosed}},
     {F},
     2},
    {"AnEqualFullScreenByIdPopsToIt",
     {{LayerGroupType::Root, {A}}, {LayerGroupType::FullScreen, {F, Cur}}, {LayerGroupType::Popup, {P}}},
     {0, 1, 2, 1},
     {{A, 101}, {F, 201}, {Cur, 202}, {P, kClosed}},
     {F, Cur},
     2},
    {"ClosingAFullScreenShowsWhatItHid",
     {{LayerGroupType::Root, {A}}, {LayerGroupType::FullScreen, {F}}},
     {0, 1, kClose},
     {{A, 101}, {F, kClosed}},
     {A},
     1},
    {"AStackedPopupIsNotPushedTwiceAndClosesWithTheNextGroup",
     {{LayerGroupType::Root, {A}}, {LayerGroupType::Popup, {P}}, {LayerGroupType::Popup, {Q}}},
     {0, 1, 1, 2},
     {{A, 101}, {P, kClosed}, {Q, 201}},
     {A, Q},
     3},
    {"NotifyClosesWithTheNextGroup",
     {{LayerGroupType::Root, {A}}, {LayerGroupType::Notify, {N}}, {LayerGroupType::Popup, {P}}},
     {0, 1, 2},
     {{A, 101}, {N, kClosed}, {P, 201}},
     {A, P},
     2},
    {"FixedStaysAndRaisesNoLaterDepth",
     {{LayerGroupType::Root, {A}}, {LayerGroupType::Fixed, {X}}, {LayerGroupType::Popup, {P}}},
     {0, 1, 2},
     {{A, 101}, {X, 201}, {P, 201}},
     {A, X, P},
     2},
    {"StackedGroupsAreAHundredApart",
     {{LayerGroupType::Root, {A, B}}, {LayerGroupType::Popup, {P}}, {LayerGroupType::Popup, {Q}}},
     {0, 1, 2},
     {{A, 101}, {B, 102}, {P, 201}, {Q, 301}},
     {A, B, P, Q},
     3},
    {"AGroupOverDepth305IsPlacedAt401",
     {{LayerGroupType::Root, {A}},
      {LayerGroupType::Popup, {P}},
      {LayerGroupType::Popup, {Q1, Q2, Q3, Q4, Q5}},
      {LayerGroupType::Popup, {Q}}},
     {0, 1, 2, 3},
     {{Q5, 305}, {Q, 401}},
     {A, P, Q1, Q2, Q3, Q4, Q5, Q},
     4},
    {"ASharedLayerFallsBackToItsRootDepth",
     {{LayerGroupType::Root, {A, Cur}}, {LayerGroupType::Popup, {P, Cur}}},
     {0, 1, kClose},
     {{A, 101}, {Cur, 102}, {P, kClosed}},
     {A, Cur},
     1},
    {"TheRootIsNeverPopped", {{LayerGroupType::Root, {A}}}, {0, kClose, kClose}, {{A, 101}}, {A}, 1},
};

class LayerGroupRulesTest : public LayerManagerTest, public ::testing::WithParamInterface<GroupRuleCase> {};

TEST_P(LayerGroupRulesTest, LeavesTheDepthsVisibilityAndStackOfItsRule) {
    const GroupRuleCase& rule = GetParam();
    std::vector<ShowLayerGroupDataPtr> groups;
    // Each description is built once, before the script runs, so an index repeated in the script
    // carries the id it had the first time.
    for (const auto& [type, layerTypes] : rule.groups)
        groups.push_back(LayerGroupBuilder::Build(type, layerTypes));
    for (int step : rule.script) {
        if (step == kClose) {
            // No step follows, because the orders and visibility must already be right when the
            // call returns.
            layers->CloseLastLayerGroup();
        } else {
            ShowAndSettle(groups[static_cast<size_t>(step)]);
        }
    }
    for (const auto& [layerType, order] : rule.orders)
        EXPECT_EQ(Order(layerType), order) << static_cast<int>(layerType);
    for (const auto& [type, layerTypes] : rule.groups) {
        for (LayerType layerType : layerTypes) {
            EXPECT_EQ(Visible(layerType), rule.visible.count(layerType) == 1) << static_cast<int>(layerType);
        }
    }
    EXPECT_EQ(layers->ShowingGroupCount(), rule.stacked);
}

// GoogleTest uses these names in the test names, so each row's name must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rules, LayerGroupRulesTest, ::testing::ValuesIn(kGroupRules),
                         [](const auto& rule) { return std::string(rule.param.name); });

TEST_F(LayerManagerTest, ClosingAFullScreenReShowsTheCoveredLayersWithoutTheirShowEvent) {
    ShowAndSettle(LayerGroupBuilder::Build(LayerGroupType::Root, A));
    ShowAndSettle(LayerGroupBuilder::Build(LayerGroupType::FullScreen, F));
    ASSERT_FALSE(Visible(A));
    layers->CloseLastLayerGroup();
    EXPECT_TRUE(Visible(A));
    // The single show is the root's own. Coming back from under the full screen adds none, so a
    // layer cannot rely on its show event to refresh itself after being covered.
    EXPECT_EQ(catalogue->Shows(A), 1);
}

TEST_F(LayerManagerTest, TheClosedGroupIsAnnouncedATickAfterTheCloseAndTheRootCloseIsNot) {
    std::vector<int> closedIds;
    auto listener = ActionSealed<ShowLayerGroupData>::Handler::Closure(
        [&closedIds](ShowLayerGroupData closed) { closedIds.push_back(closed.ID); });
    GameEventBus::OnCloseLayerGroup.Register(listener);
    ShowLayerGroupDataPtr root = LayerGroupBuilder::Build(LayerGroupType::Root, A);
    ShowLayerGroupDataPtr popup = LayerGroupBuilder::Build(LayerGroupType::Popup, P);
    ShowAndSettle(root);
    ShowAndSettle(popup);

    // The root lies under the popup, so it is refused for not being on top; the popup is on top
    // and closes at once, but nothing has been announced yet.
    EXPECT_FALSE(layers->TryCloseTopLayerGroup(root));
    EXPECT_TRUE(layers->TryCloseTopLayerGroup(popup));
    EXPECT_TRUE(closedIds.empty());
    host.Step();
    EXPECT_EQ(closedIds, std::vector<int>{popup->ID});

    // Now the root is on top and is refused all the same, because it is the bottom group. Closing
    // everything leaves it too, so the list of announced ids stays at one.
    EXPECT_FALSE(layers->TryCloseTopLayerGroup(root));
    layers->CloseAllLayerGroups();
    host.Step(2);
    EXPECT_EQ(closedIds.size(), 1u);
    EXPECT_TRUE(layers->IsTopLayer(A));
}

TEST_F(LayerManagerTest, ADevelopmentHiddenInRunGroupStaysHidden) {
    ShowLayerGroupDataPtr inRun = LayerGroupBuilder::Build(LayerGroupType::Root, {InRun, Cur});
    ShowAndSettle(inRun);
    int count = 0;
    ASSERT_TRUE(layers->SetDevelopmentGamePlayGroupUiHidden(true, count));
    // Counts the layers of the in-run group, here InRun and Cur.
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(layers->IsDevelopmentGamePlayGroupUiHidden());

    // Neither a popup opened and closed above the group nor a new show of the same description may
    // bring the hidden layers back; only the call with false does.
    ShowAndSettle(LayerGroupBuilder::Build(LayerGroupType::Popup, P));
    layers->CloseLastLayerGroup();
    EXPECT_FALSE(Visible(InRun));
    EXPECT_FALSE(Visible(Cur));
    ShowAndSettle(inRun);  // shown again while remembered
    EXPECT_FALSE(Visible(InRun));

    ASSERT_TRUE(layers->SetDevelopmentGamePlayGroupUiHidden(false, count));
    EXPECT_TRUE(Visible(InRun));
    // Nothing is hidden any more, so a second release answers false and sets the count to 0,
    // overwriting the earlier value.
    EXPECT_FALSE(layers->SetDevelopmentGamePlayGroupUiHidden(false, count));
    EXPECT_EQ(count, 0);
}

TEST_F(LayerManagerTest, ARequestFromAnotherThreadIsQueuedOnTheMainThread) {
    ShowLayerGroupDataPtr popup = LayerGroupBuilder::Build(LayerGroupType::Popup, P);
    std::thread requester([&] { layers->ShowGroupLayerAsync(popup); });
    // The join guarantees that the request has been made, so the missing layer below shows that
    // the call only queued it and created nothing on the other thread.
    requester.join();
    EXPECT_EQ(layers->GetLayerBase(P), nullptr);
    // One step for the main thread to pick up the request, then the usual three for the group.
    host.Step(1 + kManagerFramesPerGroup);
    EXPECT_TRUE(layers->IsTopLayer(P));
    EXPECT_TRUE(Visible(P));
}

TEST_F(LayerManagerTest, AFailingGroupIsLoggedAndDroppedAndTheNextShowsAFrameLater) {
    engine::LogCapture log;
    ShowLayerGroupDataPtr failing = LayerGroupBuilder::Build(LayerGroupType::Popup, {P, Missing});
    // Throws in the step after the layers are made and before they are shown, so P exists at the
    // end but has never been visible. The missing template alone would only have been a warning.
    failing->OnInitData = [](LayerGroup*) { throw std::runtime_error("no data"); };
    bool failingCompleted = false;
    failing->OnShowComplete = [&](LayerGroup*) { failingCompleted = true; };
    // Missing is skipped for want of a template and the second A is refused as a duplicate, so one
    // of the three entries remains and the group still completes.
    ShowLayerGroupDataPtr twice = LayerGroupBuilder::Build(LayerGroupType::Root, {A, Missing, A});
    int twiceLayers = 0;
    twice->OnShowComplete = [&](LayerGroup* group) { twiceLayers = group->Count(); };

    layers->ShowGroupLayerAsync(failing);
    layers->ShowGroupLayerAsync(twice);
    // With the requests made in frame n, the first group fails in n+1, the second starts in n+2
    // and completes in n+5, which makes five steps.
    host.Step(2 + kManagerFramesPerGroup);

    EXPECT_FALSE(failingCompleted);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[PopupRewardLayer, CarnivalLayer]"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no data"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no layer and no template for CarnivalLayer"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "lists MainMenuLayer twice"));
    EXPECT_EQ(twiceLayers, 1);
    EXPECT_TRUE(layers->IsTopLayer(A));
    EXPECT_EQ(Order(A), 101);
    EXPECT_FALSE(Visible(P));
}

TEST(LayerManagerPreloadTest, PlacedLayersAreAdoptedFirstEntryFirstAndHiddenUntilShown) {
    engine::TestHost host;
    auto* first = engine::GameObject::Create("first")->AddComponent<LayerBase>(A);
    auto* second = engine::GameObject::Create("second")->AddComponent<LayerBase>(A);
    auto* group = first->gameObject()->AddComponent<engine::CanvasGroup>();
    first->SetCanvasGroup(group);
    engine::GameObject* object = engine::GameObject::Create("layers");
    // The manager adopts its placed layers when it wakes, so the object stays inactive until
    // layerPreload is filled; on an active object it would wake with an empty list.
    object->SetActive(false);
    auto* layers = object->AddComponent<LayerManager>();
    // Both entries name the same type. The first one wins, and lookups and later shows use that
    // layer without making another from a template.
    layers->layerPreload = {{A, first}, {A, second}};
    object->SetActive(true);  // wakes: adopts its placed layers

    EXPECT_EQ(layers->GetLayerBase(A), first);
    // Adoption hides the layer at once through the CanvasGroup it was given, so a layer placed in
    // the scene does not appear before its group is shown.
    EXPECT_EQ(group->alpha(), 0.0f);
    layers->ShowGroupLayerAsync(LayerGroupBuilder::Build(LayerGroupType::Root, A));
    host.Step(kManagerFramesPerGroup);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(first->GetSortingOrder(), 101);
}

TEST_F(LayerManagerTest, SetActiveLayerAllShowsTheGroupOverAllLayersWhateverTheFlag) {
    own->SetAlpha(0);
    own->SetInteractable(false);
    own->SetBlocksRaycasts(false);
    EXPECT_EQ(layers->canvasGroup(), own);
    // Even with false the call sets the alpha to 1 and turns interaction and raycasts on, so it
    // cannot be used to hide the layers.
    layers->SetActiveLayerAll(false);
    EXPECT_EQ(own->alpha(), 1.0f);
    EXPECT_TRUE(own->interactable());
    EXPECT_TRUE(own->blocksRaycasts());
}

TEST_F(LayerManagerTest, TheBuyEnergyOpenerReusesOneCachedPopupDescription) {
    int done = 0;
    layers->ShowPopupBuyEnergyLayer([&](LayerGroup*) { ++done; });
    host.Step(kManagerFramesPerGroup);
    layers->ShowPopupBuyEnergyLayer([&](LayerGroup*) { done += 10; });
    host.Step(kManagerFramesPerGroup);
    // The first callback adds 1 and the second 10. A total of 12 would mean that the first was
    // still attached to the reused description, and 1 that the second was lost.
    EXPECT_EQ(done, 11);
    // No root was shown in this test, so the popup is the only group on the stack.
    EXPECT_EQ(layers->ShowingGroupCount(), 1);  // not pushed twice
}

}  // namespace
}  // namespace game
