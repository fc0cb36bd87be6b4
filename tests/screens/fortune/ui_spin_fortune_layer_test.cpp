/*
 * Checks that the Fortune header flies gem, energy and spin token rewards to its own counters
 * while it is shown, and leaves them to others when it is not. Tests wire a header with
 * MakeHeader, send a reward through the popup's static dispatch, then step the host and read
 * counters, canvas order and figures. The seconds returned by the dispatch tell who flies the
 * reward. The owner counts are static and outlive a test, so the header is destroyed within each
 * test that makes one. The last test drives TransientBar, the timed hide, without a header.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/config_holder.h"
#include "config/presentation/game_feel_config_so.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "offers/growth_fund/growth_fund_gem_fly_animator.h"
#include "reward_views/fly/reward_flight_channel.h"
#include "screens/common/currency_bars/currency_bar_scene.h"
#include "screens/common/currency_bars/ui_gem_layer.h"
#include "screens/fortune/transient_bar.h"
#include "screens/fortune/ui_spin_fortune_layer.h"
#include "screens/main_menu/heart_fly_animator.h"
#include "ui/layers/popup_reward_layer.h"

namespace game {
namespace {

using testing::CurrencyBarScene;

// A header on the bar scene (frames of 0.1 s) with its spin counter and the hidden gem and energy
// counters, each an icon and a figure; the game feel holds a counter 0.5 s and fades it over 0.3 s.
class SpinFortuneHeaderTest : public ::testing::Test {
protected:
    // The scene member is built before this body runs and torn down after the destructor's body,
    // so the config object is both made and destroyed while the scene stands.
    SpinFortuneHeaderTest() {
        config = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        config->GameFeelConfig = std::make_shared<GameFeelConfigSO>();
        config->GameFeelConfig->FortuneRewardBarHoldDuration = 0.5f;
        config->GameFeelConfig->FortuneRewardBarFadeDuration = 0.3f;
    }
    ~SpinFortuneHeaderTest() override { engine::DestroyImmediate(config->gameObject()); }

    // Builds the counters by hand and leaves the energy fields empty when withEnergy is false,
    // which is how a header without an energy target is tested.
    UISpinFortuneLayer* MakeHeader(bool withEnergy = true) {
        auto* header = scene.MakeBar<UISpinFortuneLayer>("header");
        header->spinText = CurrencyBarScene::TextUnder(header);
        header->spinRewardTarget = CurrencyBarScene::IconUnder(header, "icons/fortune_spin_token");
        engine::GameObject* gems = testing::Child("gem counter", header->gameObject(), {-200, 0});
        header->gemText = CurrencyBarScene::TextUnder(gems->transform());
        header->gemRewardTarget = CurrencyBarScene::IconUnder(gems->transform(), "icons/gem");
        if (withEnergy) {
            engine::GameObject* energy = testing::Child("energy counter", header->gameObject(), {-400, 0});
            header->energyBar = energy;
            header->energyText = CurrencyBarScene::TextUnder(energy->transform());
            header->energyRewardTarget = CurrencyBarScene::IconUnder(energy->transform(), "icons/energy");
        }
        // Activated last: on enabling, the header draws its figures and decides by the energy
        // target whether to take the energy flights, so the fields have to be set by then.
        header->gameObject()->SetActive(true);
        return header;
    }
    // Makes a new rect under the scene root on each call, away from the counters, so a flight has
    // a distance to cover.
    engine::RectTransform* Source() { return testing::Rect("reward slot", scene.root, {-300, -600}); }
    // Goes through the popup's entry point and does not name the header, so the result shows who
    // answered: kFlightSeconds when the header took the flight, the popup's default duration when
    // nobody did.
    static float Dispatch(RewardType type, engine::RectTransform* source) {
        return PopupRewardLayerBase::DispatchRewardFlight(type, source, {});
    }
    // The object that hides is the parent of the gem icon, not the icon; for energy the header
    // holds that object directly as energyBar.
    static engine::GameObject* GemCounter(UISpinFortuneLayer* header) {
        return header->gemRewardTarget->transform()->parent()->gameObject();
    }

    CurrencyBarScene scene;
    ConfigHolder* config = nullptr;
};

TEST_F(SpinFortuneHeaderTest, TheCountersShowTheBalancesAndEnergyOverItsCap) {
    // Set before the header exists, so the first figures come from its own drawing on enable and
    // not from a change.
    CurrencyBarScene::SetBalance(ResourceTypes::FortuneSpinToken, 1'234);
    CurrencyBarScene::SetBalance(ResourceTypes::Gem, 56);
    DataManager::PlayerData->CurrentHeart = 12;
    DataManager::PlayerData->MaxHeart = 30;
    UISpinFortuneLayer* header = MakeHeader();
    EXPECT_EQ(header->spinText->text(), "1,234");
    EXPECT_EQ(header->gemText->text(), "56");
    EXPECT_EQ(header->energyText->text(), "12/30");
    EXPECT_FALSE(GemCounter(header)->activeSelf()) << "shown only for a flight";
    EXPECT_FALSE(header->energyBar->activeSelf());
    // The gem counter is hidden at this point and still has to follow: 56 + 4 = 60.
    CurrencyBarScene::ChangeBalance(ResourceTypes::Gem, 4);
    EXPECT_EQ(header->gemText->text(), "60") << "a gem change redraws";
    engine::DestroyImmediate(header->gameObject());
}

// Two gem flights 0.4 s apart, 0.8 s each: the counter stays up through both, holds 0.5 s after the
// last landing and fades over 0.3 s; the canvas sits at 900 until 1 s after that landing.
TEST_F(SpinFortuneHeaderTest, TwoGemFlightsHideTheCounterAfterTheHoldAndFadeOfTheLast) {
    UISpinFortuneLayer* header = MakeHeader();
    engine::RectTransform* source = Source();
    EXPECT_FLOAT_EQ(Dispatch(RewardType::Gem, source), UISpinFortuneLayer::kFlightSeconds);
    // Moves to 0.4 s with the first icon still in the air until 0.8 s, so the second flight cannot
    // reuse it and the pool grows to two. The second lands at 1.2 s.
    scene.host.Step(4);
    EXPECT_FLOAT_EQ(Dispatch(RewardType::Gem, source), UISpinFortuneLayer::kFlightSeconds);
    EXPECT_EQ(header->gemFlyPoolSize(), 2);
    EXPECT_TRUE(GemCounter(header)->activeSelf());
    EXPECT_EQ(header->canvas()->sortingOrder(), UISpinFortuneLayer::kFlightSortingOrder);

    scene.host.Step(8);  // the last icon has just landed, the first one 0.4 s ago
    EXPECT_TRUE(GemCounter(header)->activeSelf());
    // Now at 1.6 s. Counted from the first landing, hold and fade would be over by 0.8 + 0.5 + 0.3
    // = 1.6 s; full alpha here shows that the second flight replaced that schedule.
    scene.host.Step(4);  // within the hold after the last landing
    EXPECT_TRUE(GemCounter(header)->activeSelf());
    EXPECT_FLOAT_EQ(GemCounter(header)->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    // At 1.8 s, inside the fade that runs from 1.7 to 2.0 s: still active, but no longer opaque.
    scene.host.Step(2);  // fading
    EXPECT_TRUE(GemCounter(header)->activeSelf());
    EXPECT_LT(GemCounter(header)->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    // At 2.0 s the counter is gone while the canvas is still raised; its order follows a separate
    // time, 1.2 + 1 = 2.2 s, reached two frames later.
    scene.host.Step(2);
    EXPECT_FALSE(GemCounter(header)->activeSelf());
    EXPECT_EQ(header->canvas()->sortingOrder(), UISpinFortuneLayer::kFlightSortingOrder);
    scene.host.Step(2);
    EXPECT_EQ(header->canvas()->sortingOrder(), CurrencyBarScene::kBarOrder);
    // A flight credits nothing by itself; the figure redrawn on landing is the balance, which is
    // still zero.
    EXPECT_EQ(header->gemText->text(), "0");
    engine::DestroyImmediate(header->gameObject());
}

TEST_F(SpinFortuneHeaderTest, DisabledMidFlightTheIconHidesAndItsLandingDoesNothing) {
    UISpinFortuneLayer* header = MakeHeader();
    Dispatch(RewardType::FortuneSpinToken, Source());
    Dispatch(RewardType::Energy, Source());
    scene.host.Step(4);
    // A marker: this write does not redraw the figure, so a landing that still did its work would
    // turn the text from 0 to 9.
    CurrencyBarScene::SetBalance(ResourceTypes::FortuneSpinToken, 9);
    header->gameObject()->SetActive(false);
    // No frame has been stepped since the header went inactive, so order and counters have to be
    // restored by the disabling itself.
    EXPECT_EQ(header->canvas()->sortingOrder(), CurrencyBarScene::kBarOrder) << "at once";
    EXPECT_FALSE(header->energyBar->activeSelf());
    for (int child = 0; child < header->transform()->childCount(); ++child) {
        const engine::GameObject* node = header->transform()->GetChild(child)->gameObject();
        if (node->name().ends_with("RewardFly")) {
            EXPECT_FALSE(node->activeSelf()) << node->name();
        }
    }
    // Two seconds, well past the 0.8 s at which both icons would have landed.
    scene.host.Step(20);
    EXPECT_EQ(header->spinText->text(), "0") << "no landing redrew the counter";
    engine::DestroyImmediate(header->gameObject());
}

// While the growth fund flies gems the header leaves them to it, and the popup hears of no flight here.
TEST_F(SpinFortuneHeaderTest, AGemFlightInTheGrowthFundScopePlaysNothingHere) {
    UISpinFortuneLayer* header = MakeHeader();
    engine::GameObject* fund = testing::Child("fund fly", scene.root, {0, 0});
    auto* animator = fund->AddComponent<GrowthFundGemFlyAnimator>();
    animator->flyIconTemplate = testing::Rect("icon", fund, {0, 0});
    // The scope is opened through a static call with an animator in the scene; the assertion makes
    // sure it really began, as the checks below mean nothing without it.
    ASSERT_TRUE(GrowthFundGemFlyAnimator::BeginGemFlyScope());
    Dispatch(RewardType::Gem, Source());
    // Zero means that no icon was even made, not just that none is visible.
    EXPECT_EQ(header->gemFlyPoolSize(), 0);
    EXPECT_FALSE(GemCounter(header)->activeSelf());
    EXPECT_EQ(header->canvas()->sortingOrder(), CurrencyBarScene::kBarOrder);
    // Ended by hand while the animator still exists, to pair the Begin above.
    GrowthFundGemFlyAnimator::EndGemFlyScope();
    engine::DestroyImmediate(fund);
    engine::DestroyImmediate(header->gameObject());
}

// The header owns the gem and energy flights exactly while enabled (the energy ones only with an energy
// target); every path out gives them back, once.
TEST_F(SpinFortuneHeaderTest, EnableDisableAndDestroyLeaveTheOwnerCountsWhereTheyBegan) {
    struct Case {
        const char* name;
        bool withEnergy;
        bool disableFirst;
    };
    for (const Case& c :
         {Case{"destroyed while enabled", true, false}, Case{"disabled, then destroyed", true, true},
          Case{"without an energy counter", false, true}}) {
        SCOPED_TRACE(c.name);
        // Starting from 2 and 1 instead of zero shows that the header adds and subtracts its own
        // share; resetting the counts to zero would fail.
        UIGemLayer::ExternalFlyOwnerCount = 2;
        HeartFlyAnimator::ExternalFlyOwnerCount = 1;
        UISpinFortuneLayer* header = MakeHeader(c.withEnergy);
        EXPECT_EQ(UIGemLayer::ExternalFlyOwnerCount, 3);
        EXPECT_EQ(HeartFlyAnimator::ExternalFlyOwnerCount, c.withEnergy ? 2 : 1);
        // Off and on again has to give back and take once: 3, 2, 3. A missed return would show as
        // 4.
        header->gameObject()->SetActive(false);
        header->gameObject()->SetActive(true);
        EXPECT_EQ(UIGemLayer::ExternalFlyOwnerCount, 3) << "enabled again, counted once";
        // Here the share is already returned when the header is destroyed, so the destruction must
        // not subtract a second time and the count stays at 2.
        if (c.disableFirst) {
            header->gameObject()->SetActive(false);
            EXPECT_EQ(UIGemLayer::ExternalFlyOwnerCount, 2);
        }
        engine::DestroyImmediate(header->gameObject());
        EXPECT_EQ(UIGemLayer::ExternalFlyOwnerCount, 2);
        EXPECT_EQ(HeartFlyAnimator::ExternalFlyOwnerCount, 1);
    }
    // The counts are static, and the next test expects to read zero after its close. The checks
    // above do not stop the test on failure, so this reset is reached anyway.
    UIGemLayer::ExternalFlyOwnerCount = 0;
    HeartFlyAnimator::ExternalFlyOwnerCount = 0;
}

// A closed header stays enabled under the layer manager: it gives the flights back, so the menu's bars fly
// them again, and takes them anew when it shows.
TEST_F(SpinFortuneHeaderTest, AClosedHeaderFliesNothingAndGivesTheFlightsBack) {
    UISpinFortuneLayer* header = MakeHeader();
    Dispatch(RewardType::Gem, Source());
    // Closes 0.2 s into a 0.8 s flight, so there is a flight and a visible counter to clean up.
    scene.host.Step(2);
    header->CloseLayerAsync(true);
    // The component stays enabled, so its disabling cannot be what returns the flights; the close
    // has to do it.
    EXPECT_TRUE(header->isActiveAndEnabled());
    EXPECT_EQ(UIGemLayer::ExternalFlyOwnerCount, 0);
    EXPECT_EQ(HeartFlyAnimator::ExternalFlyOwnerCount, 0);
    EXPECT_FALSE(GemCounter(header)->activeSelf());
    EXPECT_FLOAT_EQ(Dispatch(RewardType::FortuneSpinToken, Source()),
                    PopupRewardLayerBase::DefaultFlightDuration)
        << "the popup flies it itself";

    header->SetSortOrder(CurrencyBarScene::kBarOrder, true);
    // Showing takes both flights back although the component was never disabled, which a header
    // relying on enabling alone would miss.
    header->ShowLayerAsync();
    EXPECT_EQ(UIGemLayer::ExternalFlyOwnerCount, 1);
    EXPECT_EQ(HeartFlyAnimator::ExternalFlyOwnerCount, 1);
    EXPECT_FLOAT_EQ(Dispatch(RewardType::FortuneSpinToken, Source()), UISpinFortuneLayer::kFlightSeconds);
    engine::DestroyImmediate(header->gameObject());
    EXPECT_EQ(UIGemLayer::ExternalFlyOwnerCount, 0);
}

// A counter's show and hide, each request superseding the ones before it.
TEST_F(SpinFortuneHeaderTest, ATransientBarHidesOnlyForItsLatestRequest) {
    struct Case {
        const char* name;
        float hold;
        float fade;
        bool showAgainMidway;
        int framesToHidden;  // -1: still shown after 20 frames
    };
    const Case cases[] = {{"hold 0 and fade 0 hide at once", 0.0f, 0.0f, false, 0},
                          {"hold 0.5 then fade 0.3", 0.5f, 0.3f, false, 8},
                          {"a show during the hold keeps it", 0.5f, 0.3f, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* counter = testing::Child("counter", scene.root, {0, 0});
        TransientBar bar(counter, counter);
        // A hide asked for before the first show must leave the counter as it is, even with hold
        // and fade at zero.
        bar.ScheduleHide(c.hold, c.fade);
        EXPECT_TRUE(counter->activeSelf()) << "nothing to hide before the first show";
        bar.SetVisible(true);
        bar.ScheduleHide(c.hold, c.fade);
        if (c.showAgainMidway) {
            // 0.2 s into the 0.5 s hold; the new show has to cancel the pending hide, as no
            // further one is requested.
            scene.host.Step(2);
            bar.SetVisible(true);
        }
        int frames = 0;
        // The bound of 20 frames is 2 s, more than twice the longest hold and fade, so a counter
        // still shown at the end is there to stay.
        while (counter->activeSelf() && frames < 20) {
            scene.host.Step();
            ++frames;
        }
        if (c.framesToHidden < 0) {
            EXPECT_TRUE(counter->activeSelf());
        } else if (c.framesToHidden == 0) {
            // The loop body never ran: the counter was already hidden when ScheduleHide returned.
            EXPECT_EQ(frames, 0);
        } else {
            // (0.5 + 0.3) s at 0.1 s a frame gives 8; one frame either way is allowed for where
            // the two phases meet the frame steps.
            EXPECT_NEAR(frames, c.framesToHidden, 1);
        }
        engine::DestroyImmediate(counter);
    }
}

}  // namespace
}  // namespace game
