// The challenge screen on its shipped template over the real progress service.
#include "screens/challenges/ui_challenge_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "challenges/challenge_daily_reset_service.h"
#include "engine/scene/destroy.h"
#include "screens/challenges/challenge_screen_fixture.h"
#include "screens/challenges/ui_challenge_view.h"
#include "screens/challenges/ui_item_challenge_detail.h"

namespace game {
namespace {

std::vector<RewardItem> Values(const RewardList& list) {
    std::vector<RewardItem> values;
    for (const RewardItemPtr& item : list) values.push_back(*item);
    return values;
}

class UIChallengeLayerTest : public testing::ChallengeScreenFixture {
protected:
    UIChallengeLayerTest() {
        engine::Localization& terms = engine::Localization::Main();
        terms.SetTerm("en", "name_2", "Energy");
        terms.SetTerm("en", "challenge", "challenges");
        terms.SetTerm("en", "feature_unlock_condition_percent", "Reach {1}% of stage {2} to unlock {0}.");
    }
    ~UIChallengeLayerTest() override { ChallengeDailyResetService::Stop(); }

    UIChallengeLayer* Open() {
        UIChallengeLayer* screen = Screen<UIChallengeLayer>("ChallengeLayer");
        screen->challengeDatabase = holder->ChallengeDatabase;
        screen->Reset();
        screen->InitData();
        screen->ShowLayerAsync();
        host.Step(1);
        return screen;
    }
    static bool Visible(const engine::ObjectLink<engine::CanvasGroup>& group) {
        return group->alpha() == 1.0f && group->interactable() && group->blocksRaycasts();
    }
};

// One card per configuration, then the coming-soon card last; the unlocked card shows its name, attempts
// and open button, the pet card (its feature locked) its locked face; the daily refills run.
TEST_F(UIChallengeLayerTest, ItListsACardPerChallengeAndTheComingSoonCardLast) {
    UIChallengeLayer* screen = Open();
    ASSERT_EQ(screen->views().size(), 2u);
    ASSERT_NE(screen->comingSoon(), nullptr);
    EXPECT_TRUE(screen->comingSoon()->activeSelf());
    EXPECT_EQ(screen->comingSoon()->transform()->GetSiblingIndex(), screen->viewContainer->childCount() - 1);
    EXPECT_TRUE(ChallengeDailyResetService::IsRunning());
    EXPECT_TRUE(screen->unlockedScreen->activeSelf());
    EXPECT_FALSE(screen->lockedScreen->activeSelf());

    const UIChallengeView& energy = *screen->views()[0];
    EXPECT_EQ(energy.nameText->text(), "Energy");
    EXPECT_EQ(energy.attemptsText->text(), "3/3");
    EXPECT_TRUE(Visible(energy.unlockedGroup));
    EXPECT_FALSE(Visible(energy.lockedGroup));
    EXPECT_EQ(energy.attemptBadge->keyName, NotifyKeyName::ChallengeEnergy);
    EXPECT_EQ(energy.attemptIconImage->sprite(), "UI/Challenge/Ticket");
    const UIChallengeView& pet = *screen->views()[1];
    EXPECT_FALSE(Visible(pet.unlockedGroup));
    EXPECT_TRUE(Visible(pet.lockedGroup));

    // A spent attempt redraws the cards; a second initialisation rebuilds them.
    ASSERT_TRUE(ChallengeProgressService::TrySpendAttempt(&Energy(), 1, false));
    EXPECT_EQ(energy.attemptsText->text(), "2/3");
    const engine::Ref<UIChallengeView> first = screen->views()[0];
    screen->InitData();
    host.Step(1);
    EXPECT_FALSE(first) << "the old card is gone";
    EXPECT_EQ(screen->views().size(), 2u);
}

// Rungs of (Gold 100), (Gold 200, Gem 5) and (Chest gold key 1): three icons, gold's amount from rung 1.
TEST_F(UIChallengeLayerTest, TheCardShowsEachRewardOnceTheFirstRungDecidingItsAmount) {
    ChallengeConfigSO& config = Energy();
    config.Difficulties.resize(3);
    config.Difficulties[0].RepeatableRewards = {{RewardType::Gold, 100, 0}};
    config.Difficulties[1].RepeatableRewards = {{RewardType::Gold, 200, 0}, {RewardType::Gem, 5, 0}};
    config.Difficulties[2].RepeatableRewards = {{RewardType::Chest, 1, 1}};
    UIChallengeLayer* screen = Open();
    const UIChallengeView& card = *screen->views()[0];
    const std::vector<RewardItem> expected{{RewardType::Gold, 0, 100, RarityType::Common},
                                           {RewardType::Gem, 0, 5, RarityType::Common},
                                           {RewardType::Chest, 1, 1, RarityType::Common}};
    EXPECT_EQ(Values(card.distinctRewards()), expected);
    ASSERT_EQ(card.rewardItems().size(), 3u);
    for (const engine::Ref<UIItemChallengeDetail>& item : card.rewardItems()) {
        EXPECT_TRUE(item->gameObject()->activeSelf());
        EXPECT_FALSE(item->showQuantity) << "no quantities on the card";
    }
}

// An unlimited challenge shows int max of 0; the card's countdown names the next refill.
TEST_F(UIChallengeLayerTest, AnUnlimitedChallengeShowsTheLargestCountOfNone) {
    Energy().Attempts->DailyRecoveryCap = 0;
    UIChallengeLayer* screen = Open();
    EXPECT_EQ(screen->views()[0]->attemptsText->text(), "2147483647/0");
}

// While the challenge screen is locked the locked face shows the last milestone's condition, its percent
// unrounded: wave 3 of the 8-wave stage 3 is 37.5 %, wave 1 of a 3-wave stage not 33 %.
TEST_F(UIChallengeLayerTest, TheLockedScreenNamesTheUnlockConditionWithTheUnroundedPercent) {
    LockAll();
    holder->StageDatabase->Stages.push_back(testing::StageOfWaves(3, {1, 1, 1, 1, 1, 1, 1, 1}));
    Milestones().push_back(testing::LayerMilestone(2, 3, 3, LayerType::ChallengeLayer));
    UIChallengeLayer* screen = Open();
    EXPECT_FALSE(screen->unlockedScreen->activeSelf());
    EXPECT_TRUE(screen->lockedScreen->activeSelf());
    EXPECT_EQ(screen->lockConditionText->text(), "Reach 37.5% of stage 3 to unlock challenges.")
        << "the last milestone unlocking the screen wins";
    Milestones().pop_back();
    const std::string third = UIChallengeLayer::TextConditionUnlock();
    EXPECT_EQ(third.rfind("Reach 33.333", 0), 0u) << third;
    EXPECT_EQ(third.find(" 33%"), std::string::npos) << third;
}

// A tick of 0.02 s still waits 0.1 s; a disabled or destroyed card leaves no countdown waiting.
TEST_F(UIChallengeLayerTest, TheCountdownWaitsAtLeastATenthAndEndsWithItsCard) {
    UIChallengeLayer* screen = Open();
    UIChallengeView& card = *screen->views()[0];
    card.countdownTick = 0.02f;
    EXPECT_DOUBLE_EQ(card.CountdownInterval(), 0.1);
    card.countdownTick = 2.0f;
    EXPECT_DOUBLE_EQ(card.CountdownInterval(), 2.0);
    EXPECT_TRUE(card.IsCountdownRunning());
    EXPECT_FALSE(card.resetTimeText->text().empty());
    card.gameObject()->SetActive(false);
    host.Step(1);
    EXPECT_FALSE(card.IsCountdownRunning());
    card.gameObject()->SetActive(true);
    EXPECT_TRUE(card.IsCountdownRunning());

    const engine::Ref<UIChallengeView> other = screen->views()[1];
    engine::Destroy(screen->gameObject());
    host.Step(1);
    EXPECT_FALSE(other);
    host.Step(30);  // nothing waits on the destroyed cards
}

// Entries (Gem, 0) and (Gem, 2): item 2 takes the second's background, item 5 the first's; another type
// and no reward take the default.
TEST_F(UIChallengeLayerTest, ARewardIconTakesItsOwnBackgroundThenItsTypesThenTheDefault) {
    UIItemChallengeDetail& item = *engine::GameObject::Create("item")->AddComponent<UIItemChallengeDetail>();
    item.defaultBackground = "default";
    item.backgrounds = {{RewardType::Gem, 0, "any gem"}, {RewardType::Gem, 2, "gem 2"}};
    const struct {
        RewardType type;
        int32_t itemId;
        const char* background;
    } cases[] = {
        {RewardType::Gem, 2, "gem 2"}, {RewardType::Gem, 5, "any gem"}, {RewardType::Gold, 2, "default"}};
    for (const auto& row : cases) {
        const RewardItem reward{row.type, row.itemId, 1, RarityType::Common};
        EXPECT_EQ(item.GetBackground(&reward), row.background) << row.itemId;
    }
    EXPECT_EQ(item.GetBackground(nullptr), "default");
}

}  // namespace
}  // namespace game
