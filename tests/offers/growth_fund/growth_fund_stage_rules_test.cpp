/*
 * Tests when the growth fund's screen opens by itself and when its two badges light, using a layer
 * manager and a player record. The fixture brings the main menu up; a test then moves campaign
 * progress, asks the rules to show the screen, and reads the result from the showing layers and
 * from GrowthFundShownStage. That saved number is the last campaign stage the screen was shown or
 * skipped for, and it limits the screen to one showing per stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "offers/growth_fund/growth_fund_fixture.h"
#include "offers/growth_fund/growth_fund_notify_logic.h"
#include "offers/growth_fund/growth_fund_stage_rules.h"
#include "shop/main_menu_offer_rules.h"
#include "ui/layers/main_menu_layer_events.h"

namespace game {
namespace {

using testing::kFundProduct1;

// The main menu on top of a layer manager that can also show the fund stage screen.
class GrowthFundStageRulesTest : public testing::GrowthFundTest {
protected:
    GrowthFundStageRulesTest() {
        std::vector<LayerType> plain = LayerManager::MainMenuLayerTypes();
        plain.insert(plain.end(), {LayerType::PopupGrowthFundStage, LayerType::GemLayer});
        layers = &MakeLayers(plain);
        layers->ShowMainMenuLayer();
        // The menu is given frames to come up, because the rules refuse while it is not the top
        // layer.
        host_.Step(4);
    }
    // The rule set is static and one test replaces it, so the game's own set is put back here;
    // otherwise the replacement would reach later tests in the same process.
    ~GrowthFundStageRulesTest() override {
        MainMenuOfferRules::Rules = MainMenuOfferRules::FeatureRules::Game();
    }

    // Steps four frames before looking, so each call also moves the game on.
    bool FundScreenShown() {
        host_.Step(4);
        return layers->GetShowingLayerTypes().contains(LayerType::PopupGrowthFundStage);
    }

    LayerManager* layers = nullptr;
};

TEST_F(GrowthFundStageRulesTest, TheScreenOpensByItselfOncePerClearedCampaignStage) {
    ASSERT_TRUE(layers->IsTopLayer(LayerType::MainMenuLayer));
    ClearStagesUpTo(6);
    // With 6 cleared the current stage is 7, equal to the mark, so nothing opens. Clearing 7 makes
    // it 8, above the mark, and showing the screen raises the mark to 8.
    Record().GrowthFundShownStage = 7;
    EXPECT_FALSE(GrowthFundStageRules::TryToShow()) << "shown for stage 7 already";
    EXPECT_FALSE(FundScreenShown());

    ClearStagesUpTo(7);
    ASSERT_TRUE(GrowthFundStageRules::TryToShow());
    EXPECT_EQ(Record().GrowthFundShownStage, 8);
    EXPECT_TRUE(FundScreenShown());
    EXPECT_FALSE(GrowthFundStageRules::TryToShow()) << "the menu is covered";
    layers->CloseLastLayerGroup();
    host_.Step(10);
    ASSERT_TRUE(layers->IsTopLayer(LayerType::MainMenuLayer));
    EXPECT_FALSE(GrowthFundStageRules::TryToShow()) << "once per stage";
}

TEST_F(GrowthFundStageRulesTest, ALockedFundOrOneWithNothingLeftStaysClosed) {
    ClearStagesUpTo(1);
    Record().UnlockedProgressionLayers->clear();
    EXPECT_FALSE(GrowthFundStageRules::TryToShow()) << "locked";
    Record().UnlockedProgressionLayers->push_back(LayerType::PopupGrowthFundStage);

    // With one stage left in the list the current stage is also the last, and marking both sides
    // of its rows leaves nothing to claim or enter. The refusal must not write the shown mark,
    // which stays 0.
    Stages().resize(1);
    for (const PerGrowthFundStageModel& row : Stages()[0].perGrowth) {
        GrowthFundStageService::MarkClaimed(Record().GrowthFundClaimedFreeIds, row.idPerGrowth);
        GrowthFundStageService::MarkClaimed(Record().GrowthFundClaimedPurchaseIds, row.idPerGrowth);
    }
    EXPECT_FALSE(GrowthFundStageRules::TryToShow()) << "the last stage is emptied";
    EXPECT_EQ(Record().GrowthFundShownStage, 0);
    Stages().push_back({1, IAPCategory::GrowthFundStage2, {testing::GoldGemRow(11)}});
    EXPECT_TRUE(GrowthFundStageRules::TryToShow()) << "the next stage can be entered";
}

TEST_F(GrowthFundStageRulesTest, ThePassRightAfterLaunchSkipsTheCurrentStage) {
    MainMenuOfferRules::Rules = {};
    // Just the two fund rules are taken over, so no other offer competes for the menu.
    MainMenuOfferRules::Rules.SkipGrowthFundStage =
        MainMenuOfferRules::FeatureRules::Game().SkipGrowthFundStage;
    MainMenuOfferRules::Rules.ShowGrowthFund = MainMenuOfferRules::FeatureRules::Game().ShowGrowthFund;
    ClearStagesUpTo(2);
    // The launch pass marks stage 2 + 1 = 3 as shown without opening anything, which is why the
    // ordinary pass after it stays quiet until stage 3 is cleared.
    MainMenuOfferRules::TryToShowWhenMainMenuReady(true);
    EXPECT_FALSE(FundScreenShown());
    EXPECT_EQ(Record().GrowthFundShownStage, 3);
    MainMenuOfferRules::TryToShowWhenMainMenuReady(false);
    EXPECT_FALSE(FundScreenShown()) << "skipped for stage 3";

    ClearStagesUpTo(3);
    MainMenuOfferRules::TryToShowWhenMainMenuReady(false);
    EXPECT_TRUE(FundScreenShown());

    Record().GrowthFundShownStage = 9;
    GrowthFundStageRules::SkipCurrentStage();
    EXPECT_EQ(Record().GrowthFundShownStage, 9) << "never lowered";
}

TEST_F(GrowthFundStageRulesTest, BothBadgesLightForAClaimAndFollowTheFundsEvents) {
    GrowthFundNotifyLogic fund;
    GrowthFundStageNotifyLogic stage;
    EXPECT_EQ(fund.type, NotifyKeyName::GrowthFund);
    EXPECT_EQ(stage.type, NotifyKeyName::GrowthFundStage);
    int refreshes = 0;
    stage.Attach(nullptr, [&refreshes] { ++refreshes; });
    EXPECT_FALSE(fund.Evaluate());
    EXPECT_FALSE(stage.Evaluate()) << "no milestone reached";

    ClearStagesUpTo(1);
    EXPECT_TRUE(fund.Evaluate());
    EXPECT_TRUE(stage.Evaluate());
    Record().UnlockedProgressionLayers->clear();
    EXPECT_FALSE(fund.Evaluate()) << "locked";
    EXPECT_FALSE(stage.Evaluate()) << "locked";

    // Three named events and two delegates give one refresh each, 5 in all. After Detach, one of
    // the events and both delegates are raised again and must add nothing.
    EventManager::Emit(EventName::ClaimGrowthSuccess);
    EventManager::EmitData(EventName::PurchaseGrowthSuccess, GrowthFundStageModel{});
    EventManager::Emit(EventName::GrowthFundStageChanged);
    MainMenuLayerEvents::OnLayerInit.Invoke();
    DataManager::OnValidatePlayerData.Invoke();
    EXPECT_EQ(refreshes, 5);
    stage.Detach();
    EventManager::Emit(EventName::ClaimGrowthSuccess);
    MainMenuLayerEvents::OnLayerInit.Invoke();
    DataManager::OnValidatePlayerData.Invoke();
    EXPECT_EQ(refreshes, 5) << "unbound";
}

}  // namespace
}  // namespace game
