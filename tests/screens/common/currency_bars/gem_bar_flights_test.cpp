#include <gtest/gtest.h>

#include <string>

#include "currency_bar_scene.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "reward_views/fly/canvas_order_raise.h"
#include "reward_views/fly/reward_flight_channel.h"
#include "screens/common/currency_bars/ui_gem_game_play_layer.h"
#include "screens/common/currency_bars/ui_gem_layer.h"
#include "ui/layers/popup_reward_layer.h"

namespace game {
namespace {

class GemBarFlightsTest : public ::testing::Test {
protected:
    template <class Bar = UIGemLayer>
    Bar* MakeGemBar(const std::string& name) {
        auto* bar = scene.MakeBar<Bar>(name);
        bar->gemText = testing::CurrencyBarScene::TextUnder(bar);
        bar->gemRewardTarget = testing::CurrencyBarScene::IconUnder(bar, "icons/gem");
        bar->gameObject()->SetActive(true);
        return bar;
    }
    engine::RectTransform* Source() {
        return testing::Child("reward slot", scene.root, {-300, -600})->GetComponent<engine::RectTransform>();
    }
    static void BindGem(engine::RectTransform* source) {
        RewardFlightChannel::Instance().Bind(static_cast<int32_t>(RewardType::Gem), source);
    }

    testing::CurrencyBarScene scene;
};

TEST_F(GemBarFlightsTest, ThreeFlightsKeepTheCanvasAt900UntilOneSecondAfterTheLastLanding) {
    testing::CurrencyBarScene::SetBalance(ResourceTypes::Gem, 30);
    UIGemLayer* bar = MakeGemBar("gems");
    EXPECT_EQ(bar->gemText->text(), "30");
    engine::RectTransform* source = Source();
    for (int i = 0; i < 3; ++i) {
        BindGem(source);
        scene.host.Step();
    }
    EXPECT_EQ(bar->flyPoolSize(), 3) << "one icon per flight, none free while all fly";
    EXPECT_EQ(bar->canvas()->sortingOrder(), CanvasOrderRaise::kFlightSortingOrder);
    testing::CurrencyBarScene::SetBalance(ResourceTypes::Gem, 1'290);
    scene.host.Step(15);  // the last icon has landed half a second ago
    EXPECT_EQ(bar->gemText->text(), "1,290") << "a landing writes the figure";
    EXPECT_EQ(bar->canvas()->sortingOrder(), CanvasOrderRaise::kFlightSortingOrder);
    scene.host.Step(10);
    EXPECT_EQ(bar->canvas()->sortingOrder(), testing::CurrencyBarScene::kBarOrder);
    BindGem(source);
    EXPECT_EQ(bar->flyPoolSize(), 3) << "a landed icon is reused";
    engine::DestroyImmediate(bar->gameObject());
}

// The reward popup hears of each flight: the menu's bar reports 0.8 s, the run's 0.7 s; with a run's bar
// up and no menu gem bar in the last group, only the run's bar flies; a screen or the growth fund flying
// gems themselves keep the menu's bar out.
TEST_F(GemBarFlightsTest, EachBarReportsItsFlightToTheRewardPopup) {
    UIGemLayer* menu = MakeGemBar("menu gems");
    engine::RectTransform* source = Source();
    bool defaultFlight = false;
    EXPECT_FLOAT_EQ(
        PopupRewardLayerBase::DispatchRewardFlight(RewardType::Gem, source, [&] { defaultFlight = true; }),
        0.8f);
    EXPECT_FALSE(defaultFlight);

    auto* run = MakeGemBar<UIGemGamePlayLayer>("run gems");
    EXPECT_EQ(UIGemGamePlayLayer::ActiveInGameLayer(), run);
    EXPECT_TRUE(UIGemGamePlayLayer::IsInGameFlyActive());
    scene.host.Step(30);  // the menu's flight is over
    EXPECT_FLOAT_EQ(
        PopupRewardLayerBase::DispatchRewardFlight(RewardType::Gem, source, [&] { defaultFlight = true; }),
        0.7f);
    EXPECT_EQ(menu->canvas()->sortingOrder(), testing::CurrencyBarScene::kBarOrder) << "the menu's bar stays";
    EXPECT_EQ(run->canvas()->sortingOrder(), CanvasOrderRaise::kFlightSortingOrder);
    engine::DestroyImmediate(run->gameObject());
    EXPECT_EQ(UIGemGamePlayLayer::ActiveInGameLayer(), nullptr);

    UIGemLayer::ExternalFlyOwnerCount = 1;
    EXPECT_FLOAT_EQ(
        PopupRewardLayerBase::DispatchRewardFlight(RewardType::Gem, source, [&] { defaultFlight = true; }),
        PopupRewardLayerBase::DefaultFlightDuration);
    EXPECT_TRUE(defaultFlight) << "a screen flying gems itself keeps the bar out";
    UIGemLayer::ExternalFlyOwnerCount = 0;
    engine::DestroyImmediate(menu->gameObject());
}

// Flights belong to their bar: a disabled bar hides its icons and drops its order at once and is not
// written by the landing; a destroyed one ends its flights (ASan checks nothing touches it).
TEST_F(GemBarFlightsTest, ABarDisabledOrDestroyedMidFlightIsNeverWritten) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disabled");
        testing::CurrencyBarScene::SetBalance(ResourceTypes::Gem, 30);
        UIGemLayer* bar = MakeGemBar("gems");
        BindGem(Source());
        BindGem(Source());
        scene.host.Step(4);
        testing::CurrencyBarScene::SetBalance(ResourceTypes::Gem, 70);
        if (destroy) {
            engine::Destroy(bar->gameObject());
            scene.host.Step(30);
            continue;
        }
        bar->gameObject()->SetActive(false);
        EXPECT_EQ(bar->canvas()->sortingOrder(), testing::CurrencyBarScene::kBarOrder);
        EXPECT_EQ(bar->GetAvailableRewardFly(),
                  bar->transform()->GetChild(2)->gameObject()->GetComponent<engine::RectTransform>())
            << "the first icon is hidden and free again";
        scene.host.Step(30);
        EXPECT_EQ(bar->gemText->text(), "30") << "no landing wrote the figure";
        engine::DestroyImmediate(bar->gameObject());
    }
}

}  // namespace
}  // namespace game
