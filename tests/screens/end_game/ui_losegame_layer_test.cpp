// The stand-alone lose screen: its kill bar with the locked milestones, the loss count, the claim and the
// return to the main menu, and the lost run's end that opens it in place of the HUD's panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/player_prefs.h"
#include "progression/progression_bar_service.h"
#include "screens/end_game/end_screen_fixture.h"

namespace game::testing {
namespace {

// The ids end up in the names of the spawned markers, "ProgressUnlock_10" and "ProgressUnlock_11",
// and in the player's list of unlocked milestones.
constexpr int kHeroMilestoneId = 10;
constexpr int kPetMilestoneId = 11;

// Milestones at the end of stage 1 and of stage 2 of the fixture: at 10 and 30 kills.
class UILosegameLayerTest : public EndScreenFixture {
protected:
    UILosegameLayerTest() {
        // The hero milestone is left without a description and the pet one has both texts, so that
        // the two label cases can be told apart.
        auto hero = LayerMilestone(kHeroMilestoneId, 1, 2, LayerType::HeroLayer);
        hero->FeatureName = "ui_hero";
        auto pet = LayerMilestone(kPetMilestoneId, 2, 3, LayerType::PetLayer);
        pet->FeatureName = "ui_pet";
        pet->Description = "ui_pet_des";
        Milestones().push_back(hero);
        Milestones().push_back(pet);
        ProgressionBarService::BeginRun();
    }

    UILosegameLayer* OpenScreen() {
        // The base must be named here: this function hides the base's template of the same name,
        // and an unqualified call would find the wrong one.
        return EndScreenFixture::OpenScreen<UILosegameLayer>(LayerType::LosegameLayer);
    }
    // Gives positions in the order the markers were spawned, which follows the milestones, on the
    // bar's scale from -100 to 100.
    static std::vector<float> MarkerXs(const UILosegameLayer& screen) {
        std::vector<float> xs;
        for (const auto& marker : screen.SpawnedMarkers()) xs.push_back(marker->anchoredPosition().x);
        return xs;
    }
};

// One run and the bar it must give. progress and killX describe the same point, killX being -100 +
// 200 * progress, while markerXs uses a scale of its own.
struct LoseBarCase {
    const char* name;
    int kills;
    int stageEnemies;
    float progress;
    float killX;
    std::vector<float> markerXs;
};

class UILosegameLayerBarTest : public UILosegameLayerTest,
                               public ::testing::WithParamInterface<LoseBarCase> {};

// The kill marker and the fill measure the run; the milestone markers the farthest locked milestone.
TEST_P(UILosegameLayerBarTest, TheBarMeasuresTheRunAndTheMarkersTheFarthestMilestone) {
    const LoseBarCase& row = GetParam();
    // The stage's enemies and the kills have to be in place before the screen opens, because the
    // bar is computed at opening.
    enemies->TotalStageEnemies = row.stageEnemies;
    ProgressionBarService::RecordEnemyKill(row.kills);
    UILosegameLayer* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->enemyKillProgressSlider.Get()->progress(), row.progress);
    EXPECT_EQ(screen->killCountText.Get()->text(), std::to_string(row.kills));
    EXPECT_FLOAT_EQ(screen->enemyKillMarker.Get()->anchoredPosition().x, row.killX);
    const std::vector<float> xs = MarkerXs(*screen);
    // The count is asserted before the loop, which indexes both lists in step.
    ASSERT_EQ(xs.size(), row.markerXs.size());
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], row.markerXs[i], 0.01f) << i;
}

// In ThreeOfFive, 3 of 5 kills fill 0.6 and put the kill marker at 20, while the milestones at 10
// and 30 are measured against 30: 10 / 30 lies at about -33.3 and 30 / 30 at 100. NothingPlanned
// keeps the fill at 0 without a division by zero. PastTheFirstMilestone has 12 kills, so the
// milestone at 10 is behind the run and the one at 30 alone is marked; the fill stops at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, UILosegameLayerBarTest,
    ::testing::Values(LoseBarCase{"ThreeOfFive", 3, 5, 0.6f, 20, {-100 + 200.0f / 3, 100}},
                      LoseBarCase{"NothingPlanned", 0, 0, 0, -100, {-100 + 200.0f / 3, 100}},
                      LoseBarCase{"PastTheFirstMilestone", 12, 5, 1, 100, {100}}),
    [](const ::testing::TestParamInfo<LoseBarCase>& row) { return std::string(row.param.name); });

TEST_F(UILosegameLayerTest, NothingToMeasureGivesAMaximumOfOne) {
    // The maximum is a divisor, so it must not be 0. With 1, no kills give 0 / 1 = 0 and the
    // marker rests at the left end.
    EXPECT_EQ(UILosegameLayer::GetRunDisplayMaximum(0, 0), 1);
    EXPECT_EQ(UILosegameLayer::GetMilestoneDisplayMaximum(0, 0, {}), 1);
}

TEST_F(UILosegameLayerTest, MarkersAreNamedAndDescribedByTheirMilestones) {
    UILosegameLayer* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->SpawnedMarkers().size(), 2u);
    // Reads the label through the marker's children, as the Text lies two levels below the marker
    // node.
    const auto description = [](engine::RectTransform* marker) {
        return marker->gameObject()->GetComponentsInChildren<engine::Text>(true)[0]->text();
    };
    EXPECT_EQ(screen->SpawnedMarkers()[0]->gameObject()->name(), "ProgressUnlock_10");
    EXPECT_EQ(description(screen->SpawnedMarkers()[0].Get()), "ui_hero")
        << "the feature without a description";
    EXPECT_EQ(description(screen->SpawnedMarkers()[1].Get()), "ui_pet_des");
    // The template itself must stay hidden, or it would stand on the bar as a marker without a
    // milestone.
    EXPECT_FALSE(screen->progressionUnlockTemplate.Get()->gameObject()->activeSelf());
}

TEST_F(UILosegameLayerTest, TheSameMilestonesOnlyMoveTheMarkersAndAnUnlockRebuildsThem) {
    UILosegameLayer* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // A copy, so the old references can still be examined after the screen has replaced its own
    // list.
    const std::vector<engine::Ref<engine::RectTransform>> first = screen->SpawnedMarkers();
    // Compares node identity, not position or name: equal pointers prove that the markers were
    // moved and not built anew.
    const auto nodes = [](const std::vector<engine::Ref<engine::RectTransform>>& markers) {
        std::vector<engine::RectTransform*> raw;
        for (const auto& marker : markers) raw.push_back(marker.Get());
        return raw;
    };
    // Counts the nodes on the bar, since markers built a second time and left behind would not
    // show in SpawnedMarkers.
    const int children = screen->enemyKillMarker.Get()->transform()->parent()->childCount();

    // 240 planned enemies exceed the farthest milestone at 30 and become the scale, so the
    // milestone at 10 moves from about -33.3 to -100 + 200 * 10 / 240, about -91.7.
    enemies->TotalStageEnemies = 240;
    screen->ShowProgressionBar();
    EXPECT_EQ(nodes(screen->SpawnedMarkers()), nodes(first)) << "the same nodes";
    EXPECT_EQ(screen->enemyKillMarker.Get()->transform()->parent()->childCount(), children);
    EXPECT_NEAR(MarkerXs(*screen)[0], -100 + 200.0f / 24, 0.01f) << "10 of 240";

    // Unlocking the hero milestone changes the set of locked ones, which forces a rebuild with the
    // pet marker alone.
    Player().UnlockedProgressionMilestoneIds->push_back(kHeroMilestoneId);
    screen->ShowProgressionBar();
    ASSERT_EQ(screen->SpawnedMarkers().size(), 1u);
    EXPECT_EQ(screen->SpawnedMarkers()[0]->gameObject()->name(), "ProgressUnlock_11");
    // Accepts either way of removing a marker: the reference is empty once the node is destroyed,
    // or the node is still there but inactive.
    EXPECT_TRUE(!first[0] || !first[0]->gameObject()->activeSelf()) << "the old markers go";
}

struct LossCountCase {
    const char* name;
    bool removedAds;
    int lossCount;
};

class UILosegameLayerLossCountTest : public UILosegameLayerTest,
                                     public ::testing::WithParamInterface<LossCountCase> {};

TEST_P(UILosegameLayerLossCountTest, OnlyPlayersWithAdsCountTheLoss) {
    Player().RemoveImperativeAds = GetParam().removedAds;
    // Opening is enough to count the loss; no button is pressed. No streak is stored beforehand,
    // so the count goes from 0 to 1 with ads and stays 0 without.
    ASSERT_NE(OpenScreen(), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DataManager::LoseStreakKey, 0), GetParam().lossCount);
}

INSTANTIATE_TEST_SUITE_P(Cases, UILosegameLayerLossCountTest,
                         ::testing::Values(LossCountCase{"WithAds", false, 1},
                                           LossCountCase{"AdsRemoved", true, 0}),
                         [](const ::testing::TestParamInfo<LossCountCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(UILosegameLayerTest, ThePlainClaimKeepsTheStageMarksTheFirstLossAndReturnsToTheMenu) {
    UILosegameLayer* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->titleText.Get()->text(), "game_over");
    screen->OnNormalClaimButtonClick();
    // The second press must be swallowed by the claim already running, which the single report
    // below confirms.
    screen->OnNormalClaimButtonClick();
    ASSERT_TRUE(StepUntilMenu());
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_FALSE(claims[0].Doubled);
    // The report must carry the plan the screen displayed for the plain claim, so the player gets
    // what was shown.
    EXPECT_EQ(claims[0].Plan, screen->PlanX1());
    // A loss counts as a completed run but does not advance the stage.
    EXPECT_EQ(Player().LevelDisplay, 1);
    EXPECT_EQ(Player().CompletedRunCount, 1);
    EXPECT_TRUE(Player().IsLoseFirst);
}

TEST_F(UILosegameLayerTest, WithoutVideosLeftAVideoPressOnlyRefreshesTheVideoSection) {
    // Spent before opening, so the video section is already hidden when the screen appears.
    UseUpTheVideoQuota();
    UILosegameLayer* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->collectReward.Get()->gameObject()->activeSelf());
    // Calls the handler directly, as a press could still arrive although the section is hidden. It
    // must start no claim, which leaves the plain claim open to the player.
    screen->OnX2ClaimButtonClick();
    host.Step(kHudPopupFrames);
    EXPECT_FALSE(screen->IsClaiming());
    EXPECT_FALSE(screen->adsX2RewardButton.Get()->gameObject()->activeSelf());
    EXPECT_TRUE(claims.empty());
}

// The fixture's HUD has no "Endgame" node.
TEST_F(UILosegameLayerTest, ALostRunWithoutThePanelNodeEndsOnTheScreenAndItsClaimReturnsToTheMenu) {
    // Goes through the HUD without forcing a screen, so this covers the route by which a lost run
    // finds the lose screen by itself.
    hud->ShowEndGame(true);
    UILosegameLayer* screen = StepUntilShown<UILosegameLayer>(LayerType::LosegameLayer);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(claims.empty()) << "nothing is claimed before the player presses";
    screen->OnNormalClaimButtonClick();
    ASSERT_TRUE(StepUntilMenu());
    EXPECT_EQ(claims.size(), 1u);
    EXPECT_EQ(Player().LevelDisplay, 1);
    EXPECT_TRUE(Player().IsLoseFirst);
}

}  // namespace
}  // namespace game::testing
