// The challenge detail popup on its shipped template over the real progress service and a sandbox ad
// network.
#include "screens/challenges/ui_popup_challenge_detail.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/time/game_time_manager.h"
#include "engine/platform/device_info.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_ad_mediation.h"
#include "engine/ui/canvas_group.h"
#include "screens/challenges/challenge_screen_fixture.h"
#include "services/ad_manager_scene.h"
#include "services/ad_mediation_manager.h"

namespace game {
namespace {

// Each test writes the progress fields first and then calls Open, so the popup is built from that
// state; a field changed after Open needs a refresh before the popup can show it.
class UIPopupChallengeDetailTest : public testing::ChallengeScreenFixture {
protected:
    // The body can already use ads, though it is declared last, because member initializers run
    // before it. The unit "R" named here is the one LoadRewardedVideo scripts, so the two ids must
    // stay equal. Fixing reachability at true keeps the results independent of the machine's
    // network.
    UIPopupChallengeDetailTest() {
        engine::GameObject::Create("time")->AddComponent<GameTimeManager>();
        engine::OutsideServices::Install(std::static_pointer_cast<engine::AdMediationService>(ads));
        testing::AdManagerScene::UseUnits(*holder, {{}, {"R"}, {}});
        engine::DeviceInfo::SetReachabilityOverride(true);
        engine::Localization::Main().SetTerm("en", "ui_challenge_level", "Level {0}");
    }
    // The override is static and would outlast the fixture; nullopt takes it off again for the
    // tests that follow.
    ~UIPopupChallengeDetailTest() override { engine::DeviceInfo::SetReachabilityOverride(std::nullopt); }

    // Sets only the highest cleared rung. Attempts and used ads keep what the test wrote before
    // the call. The tests count on database entry 0 being the challenge that EnergyProgress()
    // belongs to.
    UIPopupChallengeDetail* Open(int highestCleared) {
        EnergyProgress().HighestClearedDifficulty = highestCleared;
        UIPopupChallengeDetail* popup = Screen<UIPopupChallengeDetail>("ChallengeDetailLayer");
        popup->InitData(holder->ChallengeDatabase->Challenges[0]);
        return popup;
    }
    // The script has to be in place before the stepping starts, as the load is answered from it.
    // The wait ends as soon as the manager reports a loaded video and fails after 300 steps.
    void LoadRewardedVideo() {
        ads->Script("R", testing::AdManagerScene::QuickVideo());
        ASSERT_TRUE(
            host.StepUntil([] { return AdMediationManager::Instance()->IsRewardedVideoLoaded(); }, 300));
    }
    // An arrow counts as shown only when it is fully opaque and takes input, so a half-faded or
    // merely disabled one counts as hidden, and so does one with no canvas group.
    static bool ArrowShown(const engine::ObjectLink<engine::Button>& arrow) {
        const auto* group = arrow->gameObject()->GetComponent<engine::CanvasGroup>();
        return group != nullptr && group->alpha() == 1.0f && group->interactable() && group->blocksRaycasts();
    }
    // Reads the object's own active flag, not that of its parents.
    static bool Shown(const engine::ObjectLink<engine::Button>& button) {
        return button->gameObject()->activeSelf();
    }
    static bool Shown(const engine::ObjectLink<engine::GameObject>& group) { return group->activeSelf(); }

    std::shared_ptr<engine::SandboxAdMediation> ads = std::make_shared<engine::SandboxAdMediation>();
};

// A ladder of 5 rungs: the selector spans [max(current - 1, 1), highest unlocked] and opens on the
// current rung; the blitz is offered only on a cleared rung.
TEST_F(UIPopupChallengeDetailTest, TheSelectorSpansTheRungBelowTheCurrentOneToTheHighestUnlocked) {
    // With 3 cleared the current rung is 4, so the selector runs from 3 to 4. With 5 cleared there
    // is no rung 6: the current rung stays 5 and the range is 4 to 5. With 0 cleared the lower
    // bound stops at 1, which leaves a single rung.
    const struct {
        int highestCleared;
        int opensOn;
        int lowest;
        int highest;
    } cases[] = {{0, 1, 1, 1}, {2, 3, 2, 3}, {3, 4, 3, 4}, {5, 5, 4, 5}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.highestCleared);
        UIPopupChallengeDetail& popup = *Open(row.highestCleared);
        EXPECT_EQ(popup.SelectedDifficulty(), row.opensOn);
        EXPECT_EQ(popup.difficultyText->text(), "Level " + std::to_string(row.opensOn));
        EXPECT_EQ(ArrowShown(popup.previousDifficultyButton), row.lowest < row.opensOn);
        // In each row the opening rung is also the highest unlocked one, so there is nothing to
        // step up to yet.
        EXPECT_FALSE(ArrowShown(popup.nextDifficultyButton));
        EXPECT_EQ(Shown(popup.blitzButton), row.opensOn <= row.highestCleared);
        // In the first row the selector is already at its lowest rung, so this click must leave it
        // on 1.
        popup.previousDifficultyButton->onClick().Invoke();
        EXPECT_EQ(popup.SelectedDifficulty(), row.lowest);
        EXPECT_EQ(ArrowShown(popup.nextDifficultyButton), row.lowest < row.highest);
        EXPECT_FALSE(ArrowShown(popup.previousDifficultyButton));
        // One rung down is a cleared rung in all rows but the first, where rung 1 is still
        // uncleared and the blitz stays hidden.
        EXPECT_EQ(Shown(popup.blitzButton), row.lowest <= row.highestCleared);
        popup.SelectDifficulty(99);
        EXPECT_EQ(popup.SelectedDifficulty(), row.highest) << "clamped";
    }
}

// The rung's rewards always show; the first-clear bonus only while that rung's bonus is unclaimed.
TEST_F(UIPopupChallengeDetailTest, TheBonusRowEmptiesOnceTheRungsFirstClearWasClaimed) {
    // With 2 cleared the popup opens on rung 3, whose first clear is still open.
    UIPopupChallengeDetail& popup = *Open(2);
    // The size is asserted, not just expected, because the next line indexes the list.
    ASSERT_EQ(popup.rewardItems().size(), 1u);
    EXPECT_TRUE(popup.rewardItems()[0]->gameObject()->activeSelf());
    ASSERT_EQ(popup.bonusItems().size(), 1u);
    EXPECT_TRUE(popup.bonusItems()[0]->gameObject()->activeSelf());
    ChallengeProgressService::RecordClear(&Energy(), 3, true);
    // Rung 3 was already selected. Selecting it again must still redraw the rows, or the bonus
    // would stay visible after the recorded clear.
    popup.SelectDifficulty(3);
    EXPECT_FALSE(popup.bonusItems()[0]->gameObject()->activeSelf());
    EXPECT_TRUE(popup.rewardItems()[0]->gameObject()->activeSelf());
}

// The action buttons by attempts left and ads left.
TEST_F(UIPopupChallengeDetailTest, TheButtonsFollowTheAttemptsAndTheDaysAds) {
    // Exactly one of the three flags is true in each row. One used ad still leaves an offer and
    // two leave none, so the daily limit here is 2. A cap of 0 means no limit: the challenge stays
    // open with 0 attempts stored, and the text shows the largest int32_t as the count.
    const struct {
        int32_t cap;
        int attempts;
        int adsUsed;
        bool challenge;
        bool adOffer;
        bool outOfAttempts;
        const char* tickets;
    } cases[] = {{3, 2, 0, true, false, false, "2/3"},
                 {3, 0, 1, false, true, false, "0/3"},
                 {3, 0, 2, false, false, true, "0/3"},
                 {0, 0, 2, true, false, false, "2147483647/0"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.tickets);
        // The cap belongs to the challenge's own settings, the two counters to the player's
        // progress. All three are written before Open, which draws the buttons from them.
        Energy().Attempts->DailyRecoveryCap = row.cap;
        EnergyProgress().AttemptsRemaining = row.attempts;
        EnergyProgress().ExtraAttemptsUsedToday = row.adsUsed;
        UIPopupChallengeDetail& popup = *Open(0);
        EXPECT_EQ(Shown(popup.challengeButton), row.challenge);
        EXPECT_EQ(Shown(popup.adOfferGroup), row.adOffer);
        // No video is loaded in this test, so the button's state follows from the counters alone.
        EXPECT_EQ(popup.adAttemptButton->interactable(), row.adOffer);
        EXPECT_EQ(Shown(popup.outOfAttemptsGroup), row.outOfAttempts);
        EXPECT_EQ(popup.ticketsText->text(), row.tickets);
        if (row.adOffer) {
            // Two ads a day less the one used leaves 1.
            EXPECT_EQ(popup.adViewsLeftText->text(), "1");
        }
    }
}

// The lookup is static and needs no popup. The ids are compared letter for letter, so a changed
// spelling fails here.
TEST_F(UIPopupChallengeDetailTest, EachChallengeAsksForAttemptsUnderItsOwnPlacement) {
    EXPECT_EQ(UIPopupChallengeDetail::AdPlacement(ChallengeType::Energy), "ad_ticket_challange1");
    EXPECT_EQ(UIPopupChallengeDetail::AdPlacement(ChallengeType::Equipment), "ad_ticket_challange2");
    EXPECT_EQ(UIPopupChallengeDetail::AdPlacement(ChallengeType::Pet), "ad_ticket_challange3");
    EXPECT_EQ(UIPopupChallengeDetail::AdPlacement(ChallengeType::None), "");
}

// One request at a time: a second tap while the ad is pending shows no second ad and grants once; the
// reward brings the challenge button back.
TEST_F(UIPopupChallengeDetailTest, ATapWhileTheAdIsPendingAsksForNoSecondAd) {
    // Without a loaded video the request would be refused at once and never become pending.
    LoadRewardedVideo();
    EnergyProgress().AttemptsRemaining = 0;
    UIPopupChallengeDetail& popup = *Open(0);
    popup.adAttemptButton->onClick().Invoke();
    ASSERT_TRUE(popup.IsAdPending());
    EXPECT_FALSE(popup.adAttemptButton->interactable());
    // The handler is called directly because the button no longer takes taps: the guard against a
    // second request has to sit in the handler itself.
    popup.OnAdsAttemptClicked();
    ASSERT_TRUE(host.StepUntil([&] { return !popup.IsAdPending(); }, 120));
    EXPECT_EQ(ads->ShownCount(), 1);
    // Both counters go from 0 to 1; a second grant would show as 2.
    EXPECT_EQ(EnergyProgress().AttemptsRemaining, 1);
    EXPECT_EQ(EnergyProgress().ExtraAttemptsUsedToday, 1);
    // The popup is not reopened, so the reward itself must have redrawn the buttons.
    EXPECT_TRUE(Shown(popup.challengeButton));
    EXPECT_FALSE(Shown(popup.adOfferGroup));
}

// Without a loaded ad the request is refused: the ad button takes taps again at once, nothing is granted.
TEST_F(UIPopupChallengeDetailTest, ARefusedAdRequestRestoresTheAdButton) {
    EnergyProgress().AttemptsRemaining = 0;
    UIPopupChallengeDetail& popup = *Open(0);
    popup.adAttemptButton->onClick().Invoke();
    // No frame is stepped after the click, so the refusal has to be settled within the click
    // itself.
    EXPECT_FALSE(popup.IsAdPending());
    EXPECT_TRUE(popup.adAttemptButton->interactable());
    EXPECT_TRUE(Shown(popup.adOfferGroup));
    EXPECT_EQ(EnergyProgress().AttemptsRemaining, 0);
}

}  // namespace
}  // namespace game
