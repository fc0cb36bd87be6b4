/*
 * Checks how a reroll and a claim-all are paid, by rewarded ad or by gems, and what is spent,
 * counted and applied when they succeed, fail or are cut short. The fixture installs a sandbox ad
 * service with one rewarded unit and waits until its video is loaded, so a press can start an ad
 * at once. The tests lay out an offer, press a button or call its handler, step the host, then
 * compare gems, ad counts, offer version and applied upgrades. The player starts with 1000 gems.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/game_time_manager.h"
#include "engine/platform/device_info.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_ad_mediation.h"
#include "screens/roguelike/ui_popup_rogue_like_layer.h"
#include "screens/roguelike/ui_popup_rogue_like_layer_fixture.h"
#include "services/ad_manager_scene.h"
#include "services/ad_mediation_manager.h"

namespace game {
namespace {

using testing::ScriptedOfferSystem;

// The fixture with rewarded videos that the sandbox shows and rewards.
class UIPopupRogueLikeLayerPaidTest : public testing::UIPopupRogueLikeLayerFixture {
protected:
    // The service, the ad unit and reachability are in place before the video is scripted and
    // awaited. The wait uses EXPECT because the ASSERT macros return from the function, which a
    // constructor does not allow.
    UIPopupRogueLikeLayerPaidTest() {
        engine::GameObject::Create("time")->AddComponent<GameTimeManager>();
        engine::OutsideServices::Install(std::static_pointer_cast<engine::AdMediationService>(ads));
        // The unit id here and the one in the Script call below have to be the same.
        testing::AdManagerScene::UseUnits(*holder, {{}, {"R"}, {}});
        engine::DeviceInfo::SetReachabilityOverride(true);
        ads->Script("R", testing::AdManagerScene::QuickVideo());
        EXPECT_TRUE(
            host.StepUntil([] { return AdMediationManager::Instance()->IsRewardedVideoLoaded(); }, 300));
    }

    // The override is set through a static call and does not end with this object, so without this
    // reset it would carry over into later tests of the same process.
    ~UIPopupRogueLikeLayerPaidTest() override { engine::DeviceInfo::SetReachabilityOverride(std::nullopt); }

    RoguelikeConfigSO& Config() { return *generator->roguelikeConfig; }
    // Presses reroll and lets the ad (if any) and the new cards' appear animation run.
    void Reroll() {
        popup->rerollButton->onClick().Invoke();
        // An ASSERT in a helper leaves the helper alone, so after a timeout here the calling test
        // still goes on.
        ASSERT_TRUE(host.StepUntil([&] { return popup->IsReadyForSelection(); }, 180));
    }
    bool Shown(const engine::ObjectLink<engine::GameObject>& object) const { return object->activeSelf(); }

    // Initialised before the constructor body runs, which is why the constructor can already
    // install and script it.
    std::shared_ptr<engine::SandboxAdMediation> ads = std::make_shared<engine::SandboxAdMediation>();
};

TEST_F(UIPopupRogueLikeLayerPaidTest, TwoRerollsArePaidWithAdsThenWithGems) {
    ShowReadyOffer();
    struct Step {
        const char* adsLeft;
        bool adIcon;
        int gemsAfter;
        int adsShownAfter;
    };
    // Labels and icons are read before the press, gems and ad counts after it. Ads pay for rerolls
    // 1 and 2, so the gems stay at 1000; rerolls 3 and 4 cost 50 each, giving 950 and 900.
    const Step steps[] = {
        {"2", true, 1000, 1}, {"1", true, 1000, 2}, {"0", false, 950, 2}, {"0", false, 900, 2}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        EXPECT_EQ(popup->rerollAdsAmountText->text(), step.adsLeft) << "reroll " << i + 1;
        EXPECT_EQ(Shown(popup->rerollIconAds), step.adIcon) << "reroll " << i + 1;
        EXPECT_EQ(Shown(popup->rerollAdsAmountRoot), step.adIcon) << "reroll " << i + 1;
        EXPECT_EQ(Shown(popup->rerollIconGem), !step.adIcon) << "reroll " << i + 1;
        EXPECT_EQ(popup->rerollGemCostText->text(), "50");
        const int version = popup->OfferVersion();
        Reroll();
        EXPECT_GT(popup->OfferVersion(), version) << "reroll " << i + 1 << " laid out new cards";
        EXPECT_EQ(Gems(), step.gemsAfter) << "reroll " << i + 1;
        EXPECT_EQ(ads->ShownCount(), step.adsShownAfter) << "reroll " << i + 1;
    }
    // Four rerolls were made, but the two paid with gems do not raise the ad count.
    EXPECT_EQ(system->RerollAdsCount(), 2);
}

TEST_F(UIPopupRogueLikeLayerPaidTest, APriceOfZeroWithoutAdsLeavesTheButtonShownButNotInteractable) {
    // With no ads allowed and no gem price there is no way to pay, and a price of zero must not
    // become a free reroll.
    Config().rerollAdsLimitPerPlay = 0;
    Config().rerollGemCost = 0;
    ShowReadyOffer();
    EXPECT_TRUE(popup->rerollButton->gameObject()->activeSelf());
    EXPECT_FALSE(popup->rerollButton->IsInteractable());
    EXPECT_TRUE(popup->claimAllButton->IsInteractable());
    const int version = popup->OfferVersion();
    // Calling the handler directly goes past the button's interactable state, so the handler has
    // to refuse by itself.
    popup->OnRerollButtonClicked();
    host.Step(10);
    EXPECT_EQ(popup->OfferVersion(), version);
}

TEST_F(UIPopupRogueLikeLayerPaidTest, ChallengeRunsHideThePaidActions) {
    runMode->opensRewardedActions = false;
    ShowReadyOffer();
    EXPECT_FALSE(Shown(popup->rewardedActionsGroup));
    // The group is hidden, so the handlers are called directly: they must start no ad, take no
    // gems and leave the cards open to picking.
    popup->OnRerollButtonClicked();
    popup->OnClaimAllButtonClicked();
    host.Step(30);
    EXPECT_EQ(ads->ShownCount(), 0);
    EXPECT_EQ(Gems(), 1000);
    EXPECT_TRUE(popup->IsReadyForSelection());
}

TEST_F(UIPopupRogueLikeLayerPaidTest, AFailedRerollSpendsNothingAndCountsNoAd) {
    ShowReadyOffer();
    const std::vector<RoguelikeCard> twoCards{
        ScriptedOfferSystem::StatCard(StatsType::Health, 5, &Stats()),
        ScriptedOfferSystem::StatCard(StatsType::KnockBack, 5, &Stats())};
    // The next generated offer has two cards instead of three, and the popup turns it down and
    // keeps the current one.
    generator->queued = {twoCards};
    const int version = popup->OfferVersion();
    popup->OnRerollButtonClicked();
    // The count shows that the ad really ran, the flag that the popup has stopped waiting for it.
    ASSERT_TRUE(host.StepUntil([&] { return !popup->IsAwaitingRewardedAd() && ads->ShownCount() == 1; }, 60));
    host.Step(5);
    EXPECT_EQ(popup->OfferVersion(), version) << "the offer stays";
    EXPECT_EQ(system->RerollAdsCount(), 0) << "the ad is not counted";
    EXPECT_TRUE(popup->IsReadyForSelection());

    // Without an ad allowance the second attempt is a matter of gems, and its failure must leave
    // 1000, not 950.
    Config().rerollAdsLimitPerPlay = 0;
    generator->queued = {twoCards};
    popup->OnRerollButtonClicked();
    EXPECT_EQ(Gems(), 1000);
    EXPECT_EQ(popup->OfferVersion(), version);
}

TEST_F(UIPopupRogueLikeLayerPaidTest, WithoutEnoughGemsNothingIsSpentAndTheOfferStays) {
    // No ad allowance forces the gem price. The balance becomes 1000 - 950 = 50, enough for a
    // reroll but short of the 100 that claim all costs.
    Config().claimAllAdsLimitPerPlay = 0;
    Player().GameResources->ChangeResource(ResourceTypes::Gem, -950);
    ShowReadyOffer();
    popup->OnClaimAllButtonClicked();
    host.Step(5);
    EXPECT_EQ(Gems(), 50);
    EXPECT_TRUE(popup->IsReadyForSelection());
    EXPECT_TRUE(UpgradedItems().empty());
}

// Claim all is paid before its cards fly: an offer that ends meanwhile still gives every card once.
TEST_F(UIPopupRogueLikeLayerPaidTest, ClaimAllEndedDuringItsFlightsStillAppliesEveryCardOnce) {
    struct Case {
        const char* name;
        void (*end)(UIPopupRogueLikeLayer& popup);
    };
    const Case cases[] = {
        {"CancelOffer", [](UIPopupRogueLikeLayer& layer) { layer.CancelOffer(); }},
        {"a foreign close", [](UIPopupRogueLikeLayer& layer) { layer.CloseLayerAsync(false); }},
    };
    Config().claimAllAdsLimitPerPlay = 0;
    for (const Case& c : cases) {
        // Upgrades pile up over both cases, so each case notes where it starts and looks at what
        // came after: 0 for the first, 3 for the second.
        const size_t before = UpgradedItems().size();
        const auto landed = [&] {
            const std::vector<std::string> items = UpgradedItems();
            return std::vector<std::string>(items.begin() + static_cast<std::ptrdiff_t>(before), items.end());
        };
        // The previous case left the run in Loop; pausing again gives the final check for Loop its
        // meaning.
        gameplay->PauseGameplay();
        ShowReadyOffer();
        popup->OnClaimAllButtonClicked();
        ASSERT_TRUE(popup->IsSelectionLocked()) << c.name;
        // Long enough for the first flight to land, too short for the second. Cards land from the
        // last slot to the first, so slot 2's CriticalChange leads.
        StepSeconds(0.35f);
        EXPECT_EQ(landed(), (std::vector<std::string>{"CriticalChange"})) << c.name << ": the first landed";
        c.end(*popup);
        // No step follows the ending, so the two cards still in flight must be applied within that
        // call.
        EXPECT_EQ(landed(), (std::vector<std::string>{"CriticalChange", "RangePunch", "DamagePunch"}))
            << c.name;
        // Leftover flights get time to land; a card applied by both the ending and its flight
        // would push the count past 3.
        host.Step(60);
        EXPECT_EQ(landed().size(), 3u) << c.name << ": each once";
        EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop) << c.name;
    }
    // Two claims at 100 gems each: 1000 - 200 = 800.
    EXPECT_EQ(Gems(), 800);
}

TEST_F(UIPopupRogueLikeLayerPaidTest, ClaimAllByAdIsCountedAndAppliesEveryCard) {
    ShowReadyOffer();
    popup->claimAllButton->onClick().Invoke();
    // The press itself starts the wait and disables the button, before any step is made.
    EXPECT_TRUE(popup->IsAwaitingRewardedAd());
    EXPECT_FALSE(popup->claimAllButton->IsInteractable());
    ASSERT_TRUE(host.StepUntil([&] { return !popup->HasActiveOffer(); }, 180));
    EXPECT_EQ(system->ClaimAllAdsCount(), 1);
    EXPECT_EQ(UpgradedItems().size(), 3u);
    EXPECT_EQ(Gems(), 1000);
}

TEST_F(UIPopupRogueLikeLayerPaidTest, AnAdRewardForAClosedOfferIsLost) {
    ShowReadyOffer();
    popup->OnRerollButtonClicked();
    ASSERT_TRUE(popup->IsAwaitingRewardedAd());
    // The offer ends while its ad is still pending. The steps below let the ad finish, and its
    // late reward must neither be counted nor bring an offer back.
    popup->CancelOffer();
    host.Step(30);
    EXPECT_EQ(system->RerollAdsCount(), 0);
    EXPECT_FALSE(popup->HasActiveOffer());
}

}  // namespace
}  // namespace game
