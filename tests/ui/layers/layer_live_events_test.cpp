/*
 * Drives the layer manager's openers and closers for the Fortune, Lucky Spin and Carnival screens
 * and checks which groups they leave stacked. Each test first sets what the event services answer,
 * then requests screens and steps the host, because groups are shown one after another over
 * several frames. Closing can also take time: a Fortune or Carnival close waits for its moment,
 * while the Lucky Spin change-over acts within the call or refuses. The service links are shared
 * by the whole process, so the fixture saves them before replacing them and puts them back at the
 * end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/game_event_bus.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "events/fortune/fortune_runtime.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/lucky_spin_token_bar.h"
#include "support/carnival_status_stand_in.h"
#include "support/counting_layers.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_opener_links.h"
#include "ui/layers/ui_navigation_bar_layer.h"

namespace game {
namespace {

// Requests queue up, so a test that asks for several groups multiplies this: three Lucky Spin
// screens need nine steps.
constexpr int kLiveEventFramesPerGroup = 3;

class LayerLiveEventsTest : public ::testing::Test {
protected:
    LayerLiveEventsTest() {
        // The screens' openers, not the Lucky Spin service, are under test here.
        LuckySpinRuntime::Link({.Initialize = [] { return true; }, .Clear = {}, .FlushQuestProgress = {}});
        // Nor the Fortune service: the test says which wheel runs.
        FortuneRuntime::Link({.Initialize = [] { return true; },
                              .Clear = {},
                              .IsActive = [this](FortuneType type) { return type == activeFortune; }});
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        // Every test starts with the main menu settled as the bottom group, so a group count of 1
        // means that nothing else is open.
        layers->ShowMainMenuLayer();
        host.Step(kLiveEventFramesPerGroup);
    }
    ~LayerLiveEventsTest() override {
        LuckySpinRuntime::Link(savedLuckySpinLinks_);
        // WheelQuery is saved and restored apart from the links because the token bar test assigns
        // it directly.
        LuckySpinRuntime::WheelQuery = savedLuckySpinWheelQuery_;
        FortuneRuntime::Link(savedFortuneLinks_);
    }
    // Which of the screens in stackOrder are stacked, in that order.
    std::vector<LayerType> Stack() const {
        std::vector<LayerType> tops;
        // A stacked layer that is not listed in stackOrder, such as a currency header, is left out
        // of the result, and the result's order says nothing about which group lies on top.
        for (LayerType type : stackOrder) {
            if (layers->GetShowingLayerTypes().contains(type)) tops.push_back(type);
        }
        return tops;
    }

    // The three saved values are initialised before the constructor body links the replacements,
    // so they hold the earlier state.
    LuckySpinRuntime::Links savedLuckySpinLinks_ = LuckySpinRuntime::CurrentLinks();
    std::function<LuckySpinWheelPtr()> savedLuckySpinWheelQuery_ = LuckySpinRuntime::WheelQuery;
    FortuneRuntime::Links savedFortuneLinks_ = FortuneRuntime::CurrentLinks();
    FortuneType activeFortune = FortuneType::None;
    engine::TestHost host;
    std::vector<LayerType> stackOrder{LayerType::MainMenuLayer,       LayerType::FortuneEquipmentLayer,
                                      LayerType::PopupConfirmLayer,   LayerType::LuckySpinLayer,
                                      LayerType::LuckySpinQuestLayer, LayerType::LuckySpinShopLayer,
                                      LayerType::CarnivalLayer,       LayerType::PopupFeedbackLayer};
    // The pet Fortune screens have no entry, which the Pet case of the first test depends on. A
    // new opener test needs its screens added here, and in stackOrder too if it reads Stack().
    std::shared_ptr<testing::CountingLayerCatalogue> catalogue =
        std::make_shared<testing::CountingLayerCatalogue>(std::vector<LayerType>{
            LayerType::MainMenuLayer, LayerType::NavigationBarLayer, LayerType::CurrencyLayer,
            LayerType::HeartLayer, LayerType::GemLayer, LayerType::MaintainInternetLayer,
            LayerType::FortuneEquipmentLayer, LayerType::FortuneEquipmentShopLayer,
            LayerType::SpinFortuneLayer, LayerType::PopupFeedbackLayer, LayerType::PopupConfirmLayer,
            LayerType::LuckySpinLayer, LayerType::LuckySpinQuestLayer, LayerType::LuckySpinShopLayer,
            LayerType::CarnivalLayer});
    LayerManager* layers = nullptr;
};

TEST_F(LayerLiveEventsTest, AnEndedFortuneShowsItsNoticeAndTheShopVariantAnswersWhetherSomethingOpened) {
    struct Case {
        FortuneType type;
        bool active;
        bool answer;
        LayerType shown;  // None: nothing
    };
    const Case cases[] = {
        {FortuneType::None, true, false, LayerType::None},
        {FortuneType::Pet, true, false, LayerType::None},  // no template
        {FortuneType::Equipment, false, true, LayerType::PopupFeedbackLayer},
        {FortuneType::Equipment, true, true, LayerType::FortuneEquipmentShopLayer},
    };
    for (const Case& c : cases) {
        // With None active, IsActive(None) answers true, so the None row proves that the opener
        // turns down that type for itself and not because its wheel has ended.
        activeFortune = c.active ? c.type : FortuneType::None;
        // The cases share one manager and their groups are not closed in between, so the count is
        // compared with its value just before the call.
        const int before = layers->ShowingGroupCount();
        // The answer comes back before the group is shown. A notice counts as something opened:
        // the ended Equipment wheel answers true and puts up PopupFeedbackLayer.
        EXPECT_EQ(layers->ShowFortuneShopLayer(c.type), c.answer);
        host.Step(kLiveEventFramesPerGroup);
        if (c.shown == LayerType::None) {
            EXPECT_EQ(layers->ShowingGroupCount(), before);
            continue;
        }
        ShowLayerGroupDataPtr last = layers->LastShownGroup();
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->LayerTypes.front(), c.shown);
        if (c.shown == LayerType::FortuneEquipmentShopLayer) {
            // The screen has to come before the wheel header, since the order of this list is also
            // the order in which the group's layers are set up.
            EXPECT_EQ(last->LayerTypes, (std::vector<LayerType>{c.shown, LayerType::SpinFortuneLayer}));
        }
    }
}

TEST_F(LayerLiveEventsTest, FortuneClosingWaitsUnderAForeignPopupAndRunsOnlyTheFirstCompletion) {
    activeFortune = FortuneType::Equipment;
    layers->ShowFortuneLayer(FortuneType::Equipment);
    host.Step(kLiveEventFramesPerGroup);
    layers->ShowPopupConfirmLayer({});
    host.Step(kLiveEventFramesPerGroup);
    int first = 0;
    int second = 0;
    layers->CloseFortuneGroups(FortuneType::Equipment, [&] { ++first; });
    // The close requested just above is still pending, so this second request is dropped together
    // with its completion. A caller cannot count on its callback while another close is waiting.
    layers->CloseFortuneGroups(FortuneType::Equipment, [&] { ++second; });
    host.Step(5);
    EXPECT_TRUE(layers->ContainsFortuneGroup(FortuneType::Equipment)) << "the foreign popup stays on top";
    layers->CloseLastLayerGroup();
    // With the popup gone the Fortune group is on top again, and the waiting close finishes within
    // two ticks without being asked again.
    host.Step(2);
    EXPECT_FALSE(layers->ContainsFortuneGroup(FortuneType::Equipment));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(LayerLiveEventsTest, LuckySpinScreensCarryOneTokenBarEachWithTheirTokens) {
    auto wheel = std::make_shared<LuckySpinWheelSO>();
    wheel->ExchangeTokenType = RewardType::EquipmentToken;
    LuckySpinRuntime::WheelQuery = [wheel] { return wheel; };
    // Uses EXPECT with early returns because a fatal gtest assertion cannot stand in a lambda that
    // returns a value. A missing layer or bar yields an empty list, so the comparison at the call
    // fails too.
    auto tokens = [this](LayerType layerType) {
        LayerBase* layer = layers->GetLayerBase(layerType);
        EXPECT_NE(layer, nullptr);
        if (layer == nullptr) return std::vector<RewardType>{};
        EXPECT_EQ(layer->transform()->childCount(), 1) << "one bar, found again on the next show";
        engine::Transform* bar = layer->transform()->Find(LuckySpinTokenBar::kObjectName);
        EXPECT_NE(bar, nullptr);
        if (bar == nullptr) return std::vector<RewardType>{};
        return bar->gameObject()->GetComponent<LuckySpinTokenBar>()->TokenTypes();
    };
    // The second round shows layers that already carry their bar, so a bar added on each show
    // would raise the child count to 2.
    for (int round = 0; round < 2; ++round) {
        layers->ShowLuckySpinLayer();
        layers->ShowLuckySpinQuestLayer();
        layers->ShowLuckySpinShopLayer();
        host.Step(kLiveEventFramesPerGroup * 3);
        EXPECT_EQ(tokens(LayerType::LuckySpinLayer), std::vector<RewardType>{RewardType::SpinToken});
        EXPECT_EQ(tokens(LayerType::LuckySpinQuestLayer), std::vector<RewardType>{RewardType::SpinToken});
        EXPECT_EQ(
            tokens(LayerType::LuckySpinShopLayer),
            (std::vector<RewardType>{RewardType::SpinToken, RewardType::Gem, RewardType::EquipmentToken}));
        layers->CloseAllLayerGroups();
        host.Step(2);
    }
    // The shop's bar listed EquipmentToken in the rounds before, so this also shows that the list
    // is worked out again on each show.
    LuckySpinRuntime::WheelQuery = [] { return LuckySpinWheelPtr{}; };
    layers->ShowLuckySpinShopLayer();
    host.Step(kLiveEventFramesPerGroup);
    EXPECT_EQ(tokens(LayerType::LuckySpinShopLayer),
              (std::vector<RewardType>{RewardType::SpinToken, RewardType::Gem}))
        << "no wheel, no exchange token";
}

TEST_F(LayerLiveEventsTest, TheLuckySpinChangeOverClosesShopThenQuestsDownToTheWheel) {
    layers->ShowLuckySpinLayer();
    layers->ShowLuckySpinQuestLayer();
    layers->ShowLuckySpinShopLayer();
    host.Step(kLiveEventFramesPerGroup * 3);
    // Stack() is read without a step in between, so both closes must have happened inside the
    // call. The wheel screen itself stays open.
    EXPECT_TRUE(layers->TryPrepareLuckySpinSessionChange());
    EXPECT_EQ(Stack(), (std::vector<LayerType>{LayerType::MainMenuLayer, LayerType::LuckySpinLayer}));

    layers->ShowLuckySpinQuestLayer();
    layers->ShowPopupConfirmLayer({});
    host.Step(kLiveEventFramesPerGroup * 2);
    // The four groups are the main menu, the wheel, the quests and the popup. The change-over is
    // all or nothing: a popup that is not its own makes it refuse before it closes the quests.
    EXPECT_FALSE(layers->TryPrepareLuckySpinSessionChange());
    EXPECT_EQ(layers->ShowingGroupCount(), 4) << "nothing closed under a foreign popup";
}

TEST_F(LayerLiveEventsTest, TheCarnivalOpensOnlyWhileRunningOrUnsummarisedAndItsCloseWaitsAtMost120Ticks) {
    // Neither running nor waiting for its summary, so the opener must do nothing and the count
    // stays at the main menu's 1.
    testing::CarnivalStatusStandIn carnival(CarnivalStatus{.Running = false, .SummaryPending = false});
    layers->ShowCarnivalLayer();
    host.Step(kLiveEventFramesPerGroup);
    EXPECT_EQ(layers->ShowingGroupCount(), 1);
    layers->CloseCarnivalGroup();  // no description yet: nothing to close

    carnival.Set({.Running = true, .Ongoing = true});
    layers->ShowPopupConfirmLayer({});
    layers->ShowCarnivalLayer();
    layers->CloseCarnivalGroup();  // still queued behind the popup
    // Three frames for the popup, three for the Carnival and one tick for the waiting close to see
    // it arrive, seven in all.
    host.Step(kLiveEventFramesPerGroup * 2 + 1);
    EXPECT_FALSE(layers->GetShowingLayerTypes().contains(LayerType::CarnivalLayer)) << "closed on arrival";

    // Never stacked: the close gives up after 120 ticks and a later close may start again.
    layers->CloseCarnivalGroup();
    // One tick past the limit, so the earlier close has given up before the screen is requested
    // again.
    host.Step(121);
    layers->ShowCarnivalLayer();
    host.Step(kLiveEventFramesPerGroup);
    layers->CloseCarnivalGroup();
    // The screen is already stacked and on top, so this close needs one tick and no waiting.
    host.Step(1);
    EXPECT_FALSE(layers->GetShowingLayerTypes().contains(LayerType::CarnivalLayer));
}

TEST_F(LayerLiveEventsTest, QuestTargetsOpenTheirScreenAfterTheFortuneClosesOrShowWhyNot) {
    activeFortune = FortuneType::Equipment;
    struct Case {
        FortuneQuestType quest;
        BottomBarTabType tab;
        bool petsReady;
        LayerType expectedTop;  // the last group shown afterwards
    };
    // On the Home tab a CompleteStage quest shows no further group, so the last one shown is still
    // the Fortune screen, although it has closed. From the Shop tab the main menu is shown again,
    // and OpenEgg without pet data ends in the notice.
    const Case cases[] = {
        {FortuneQuestType::CompleteStage, BottomBarTabType::Home, true, LayerType::FortuneEquipmentLayer},
        {FortuneQuestType::CompleteStage, BottomBarTabType::Shop, true, LayerType::MainMenuLayer},
        {FortuneQuestType::OpenEgg, BottomBarTabType::Home, false, LayerType::PopupFeedbackLayer},
    };
    // A bar keeps the current tab.
    engine::GameObject::Create("bar")->AddComponent<UINavigationBarLayer>();
    for (const Case& c : cases) {
        LayerOpenerLinks::Get().IsPetDataReady = [&c] { return c.petsReady; };
        layers->ShowFortuneLayer(FortuneType::Equipment);
        host.Step(kLiveEventFramesPerGroup);
        GameEventBus::SetBottomBarTabActive(c.tab, false);
        layers->GoToFortuneQuestTarget(FortuneType::Equipment, c.quest);
        // One step more than a group takes, because the target's group follows the closing of the
        // Fortune group.
        host.Step(kLiveEventFramesPerGroup + 1);
        EXPECT_FALSE(layers->ContainsFortuneGroup(FortuneType::Equipment));
        ASSERT_NE(layers->LastShownGroup(), nullptr);
        EXPECT_EQ(layers->LastShownGroup()->LayerTypes.front(), c.expectedTop) << static_cast<int>(c.quest);
        layers->CloseAllLayerGroups();
    }
    // Set after the loop so that the cases above run unlocked. From here on each layer type
    // reports a lock message.
    LayerOpenerLinks::Get().TryGetLayerLockedMessage = [](LayerType) {
        return std::optional<std::string>("locked");
    };
    layers->ShowFortuneLayer(FortuneType::Equipment);
    host.Step(kLiveEventFramesPerGroup);
    // The lock has to be checked before the Fortune group is closed; otherwise the player would
    // lose the screen without reaching the target.
    layers->GoToFortuneQuestTarget(FortuneType::Equipment, FortuneQuestType::OpenEgg);
    host.Step(kLiveEventFramesPerGroup);
    EXPECT_TRUE(layers->ContainsFortuneGroup(FortuneType::Equipment))
        << "a locked target keeps the fortune open";
}

}  // namespace
}  // namespace game
