// The Fortune main screen's strip, chance list, side panels and milestone claims on the shipped template.
#include "screens/fortune/ui_fortune_panels.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/text/text_utility.h"
#include "screens/fortune/fortune_claim_report.h"
#include "screens/fortune/fortune_screen_fixture.h"

namespace game {
namespace {

using testing::Reward;

class UIFortunePanelsTest : public testing::FortuneScreenTest {
protected:
    // Opens the screen on first use and keeps it, so a test may change config or state before that
    // and have the first opening draw it. `screen` is null until then; a test that uses it
    // directly calls Panels() first.
    UIFortunePanels& Panels() {
        if (screen == nullptr) screen = Open();
        return *screen->panels.Get();
    }
    // Looked up on every call, so a rebuilt strip is found again; at() turns a missing item into
    // an exception rather than a bad read.
    UIFortuneMilestoneItem& Item(size_t i) { return *Panels().MilestoneItems().at(i).Get(); }
    std::vector<std::string> Rates() {
        std::vector<std::string> rates;
        for (const auto& row : Panels().ChanceRows()) rates.push_back(row->rateText->text());
        return rates;
    }
    std::vector<std::string> Amounts() {
        std::vector<std::string> amounts;
        for (const auto& row : Panels().ChanceRows()) amounts.push_back(row->amountText->text());
        return amounts;
    }
    // The count is written past the service, which therefore tells nobody, so the redraw is asked
    // for by hand.
    void SetSpins(int32_t spins) {
        testing::FortuneServiceTest::State(FortuneType::Equipment).TotalSuccessfulSpins = spins;
        Panels().Refresh();
    }

    UIFortuneLayer* screen = nullptr;
};

TEST_F(UIFortunePanelsTest, ChancesFollowTheWeightsRarestFirstAndAllZeroWeightsGiveZero) {
    // Weights 2, 1, 1 add up to 4, which gives 50%, 25% and 25%. The rarest come first and equals
    // keep their slot order, so x2 stands before x3 and x1 is last. With a sum of 0 nothing can be
    // divided: the rates are 0% and the slots stay in order.
    const struct {
        std::vector<float> weights;
        std::vector<std::string> rates;
        std::vector<std::string> amounts;  // slot i pays i + 1 gold
    } cases[] = {{{2.0f, 1.0f, 1.0f}, {"25%", "25%", "50%"}, {"x2", "x3", "x1"}},
                 {{0.0f, 0.0f}, {"0%", "0%"}, {"x1", "x2"}}};
    for (const auto& c : cases) {
        // The whole wheel is replaced while the screen is open, so RebuildChances has to read the
        // config anew.
        config->EquipmentFortune = testing::FortuneTestWheel<EquipmentFortuneSO>("eq", c.weights, 0);
        Panels().RebuildChances();
        EXPECT_EQ(Rates(), c.rates);
        EXPECT_EQ(Amounts(), c.amounts);
    }
}

TEST_F(UIFortunePanelsTest, AMilestoneShowsItsProgressThenClaimAndIsClaimedWithOnePressForEveryReachedOne) {
    SetSpins(7);
    EXPECT_EQ(Item(0).stateText->text(), "7/10");
    EXPECT_FALSE(Item(0).IsClaimable());
    EXPECT_FALSE(Item(0).claimButton->interactable());
    EXPECT_EQ(Item(0).requirementText->text(), "10") << "the gems it pays";

    // 25 spins reach the milestones at 10 and 20 but not the one at 30.
    SetSpins(25);
    for (size_t i : {0u, 1u}) {
        EXPECT_EQ(Item(i).stateText->text(), TextUtility::GetI2("claim")) << "never 20/20";
        EXPECT_EQ(Item(i).stateText->color(), UIFortuneMilestoneItem::kClaimableColor);
        EXPECT_TRUE(Item(i).notification->activeSelf());
        EXPECT_TRUE(Item(i).canClaimObject->activeSelf());
    }
    EXPECT_EQ(Item(2).stateText->text(), "25/30");

    std::vector<std::string> claims;
    // The hook is shared and holds a reference to a local vector, so it is emptied again below
    // before the vector goes.
    FortuneClaimReport::Claimed = [&claims](std::string_view kind, const std::string& id) {
        claims.push_back(std::string(kind) + " " + id);
    };
    Item(0).claimButton->Press();
    host_.Step(kFramesPerGroup);
    // Five spins short of 30, so this claim is refused.
    Panels().ClaimMilestone("eq_m30");
    FortuneClaimReport::Claimed = {};
    // The report carries the pressed milestone's id. The one at 20 is claimed along with it but
    // not told separately.
    EXPECT_EQ(claims, std::vector<std::string>{"milestone eq_m10"})
        << "the press told once, a refusal not at all";
    EXPECT_TRUE(service->IsMilestoneClaimed(FortuneType::Equipment, "eq_m10"));
    EXPECT_TRUE(service->IsMilestoneClaimed(FortuneType::Equipment, "eq_m20")) << "one press, both reached";
    EXPECT_FALSE(service->IsMilestoneClaimed(FortuneType::Equipment, "eq_m30"));
    ASSERT_NE(scene.RewardPopup(), nullptr);
    ASSERT_TRUE(scene.RewardPopup()->data());
    // The rewards of both milestones arrive in one popup.
    EXPECT_EQ(scene.RewardPopup()->data()->RewardItems.size(), 2u);
    EXPECT_TRUE(Item(0).IsClaimed()) << "the screen redrew on the data event";
    EXPECT_TRUE(Item(0).claimedIndicator->activeSelf());
    EXPECT_FALSE(Item(0).stateText->gameObject()->activeSelf());
    EXPECT_EQ(Item(0).icon->color(), UIFortuneMilestoneItem::kClaimedIconColor);
}

TEST_F(UIFortunePanelsTest, ClaimRefusalsAreShownByTheirNames) {
    // The first exists but is out of reach at 5 spins, the second is unknown; the error's member
    // name is shown as it is.
    const struct {
        const char* milestone;
        const char* shown;
    } cases[] = {{"eq_m30", "MilestoneNotReady"}, {"nope", "MilestoneNotFound"}};
    SetSpins(5);
    for (const auto& c : cases) {
        Panels().ClaimMilestone(c.milestone);
        host_.Step(kFramesPerGroup);
        EXPECT_EQ(scene.Feedback(), c.shown);
    }
}

TEST_F(UIFortunePanelsTest, TheFocusGoesToTheFirstClaimableThenTheFirstOpenAndWithAllClaimedToTheLast) {
    std::vector<int> many;
    // Eight milestones, at 10, 20 and so on up to 80 spins.
    for (int spins = 10; spins <= 80; spins += 10) many.push_back(spins);
    config->EquipmentFortune =
        testing::FortuneTestWheel<EquipmentFortuneSO>("eq", std::vector<float>(8, 1.0f), 7, many);
    // Normalised: 0 is the start of the strip, 1 its end.
    const auto position = [this] {
        return Panels().milestoneNavigation->scrollRect->horizontalNormalizedPosition();
    };
    SetSpins(0);
    Panels().FocusMilestone(false);
    EXPECT_NEAR(position(), 0.0f, 0.001f) << "the first open one";
    std::vector<Text>& claimed =
        *testing::FortuneServiceTest::State(FortuneType::Equipment).ClaimedMilestoneIds;
    // These ids match the ones the test wheel gives its milestones, eq_m10 to eq_m80, so all eight
    // count as claimed.
    for (int spins : many) claimed.emplace_back("eq_m" + std::to_string(spins));
    // Called after the claims are in place, because its refresh is what draws them.
    SetSpins(80);
    Panels().FocusMilestone(false);
    EXPECT_NEAR(position(), 1.0f, 0.001f) << "all claimed: the last one";
}

TEST_F(UIFortunePanelsTest, AMilestoneWithoutAKindBackgroundKeepsItsTemplatesSprite) {
    UIFortuneMilestoneItem& item = *Panels().milestoneTemplate.Get();
    // Set before the first Setup, because the item has to know its template's sprite before a
    // kind's background replaces it.
    item.background->SetSprite("tiles/default");
    const RewardList gem = {Reward(RewardType::Gem, 5)};
    const RewardList gold = {Reward(RewardType::Gold, 5)};
    item.Setup("m", 10, &gold, "", 0, false, "icons/gold", {});
    EXPECT_EQ(item.background->sprite(), "tiles/default");
    item.Setup("m", 10, &gem, "", 0, false, "icons/gem", {});
    EXPECT_EQ(item.background->sprite(), "backgrounds/reward_rare");
    // Gold again on an item that has just shown gem: without the remembered sprite the gem's
    // background would stick.
    item.Setup("m", 10, &gold, "", 0, true, "", {});
    EXPECT_EQ(item.background->sprite(), "tiles/default") << "back to the template's";
    EXPECT_FALSE(item.icon->enabled()) << "no icon at all";
}

TEST_F(UIFortunePanelsTest, AtMostOneSidePanelIsOpenAndTheGuideReportsItsButton) {
    UIFortunePanels& panels = Panels();
    EXPECT_FALSE(panels.infoPanel->activeSelf());
    EXPECT_FALSE(panels.guidePanel->activeSelf());
    screen->infoButton->Press();
    EXPECT_TRUE(panels.infoPanel->activeSelf());
    // Pressed with the info panel still open, so opening the guide has to close the other panel as
    // well.
    panels.guideButton->Press();
    EXPECT_FALSE(panels.infoPanel->activeSelf());
    EXPECT_TRUE(panels.guidePanel->activeSelf());
    // Index 1 is the guide panel's own close button.
    panels.panelCloseButtons[1]->Press();
    EXPECT_FALSE(panels.guidePanel->activeSelf());
    // The guide button reports as "odds", and closing a panel reports nothing.
    EXPECT_EQ(ButtonClicks(), (std::vector<std::string>{"info", "odds"}));
}

}  // namespace
}  // namespace game
