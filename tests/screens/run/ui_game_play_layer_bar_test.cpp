/*
 * Checks where the HUD's progression bar puts its kill, high-score and milestone markers, and
 * which tutorials an unlocked screen leaves owing. Tests hand a score to RefreshProgressionBar,
 * step frames and read anchored positions, since a refresh sets targets and the frames move the
 * markers. The track is 200 wide and centred, so positions run from -100 to 100.
 */
#include "screens/run/ui_game_play_layer.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_event_bus.h"
#include "enemies/enemies_controller.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/run/ui_game_play_layer_fixture.h"

namespace game {
namespace {

using UIGamePlayBarTest = testing::UIGamePlayLayerFixture;

// A position is -100 + 200 × share, with the share held between 0 and 1: 5 of 10 gives 0, and 15
// of 10 stops at 100. A maximum of 0 gives the left end instead of a division by zero.
TEST_F(UIGamePlayBarTest, TrackPositionsClampTheShareOfTheMaximum) {
    struct TrackCase {
        float value;
        float maximum;
        float x;
    };
    for (const TrackCase& c :
         {TrackCase{0, 0, -100}, TrackCase{5, 10, 0}, TrackCase{15, 10, 100}, TrackCase{-3, 10, -100}}) {
        EXPECT_FLOAT_EQ(hud->TrackPosition(c.value, c.maximum), c.x) << c.value << " of " << c.maximum;
    }
}

TEST_F(UIGamePlayBarTest, StageModeMeasuresTheLargestOfHighScoreKillsAndStageEnemies) {
    struct StageCase {
        int highScore;
        int kills;
        int stageEnemies;
        float killX;
        float highX;
    };
    // In the second row the maximum is 10, so 2 kills sit at -100 + 200 × 0.2 = -60 and the high
    // score of 5 at 0. With everything at 0, the maximum of 1 keeps the division defined.
    const StageCase cases[] = {
        {0, 0, 0, -100, -100},   // maximum 1
        {5, 2, 10, -60, 0},      // the stage's 10
        {40, 10, 10, -50, 100},  // the high score's 40
        {5, 20, 10, 100, -50},   // the kills' 20
    };
    for (const StageCase& c : cases) {
        enemies->TotalStageEnemies = c.stageEnemies;
        hud->RefreshProgressionBar(
            {.CurrentScore = c.kills, .HighScore = c.highScore, .ShouldDisplayHighScore = true});
        host.Step();  // snaps, or slides 1000/s far enough across a 200-wide bar
        host.Step(20);
        EXPECT_FLOAT_EQ(killMarker->anchoredPosition().x, c.killX) << c.kills;
        EXPECT_FLOAT_EQ(highMarker->anchoredPosition().x, c.highX) << c.highScore;
        EXPECT_EQ(killText->text(), std::to_string(c.kills));
    }
}

TEST_F(UIGamePlayBarTest, TheFirstFrameWithAWidthSnapsAndLaterOnesSlideOnUnscaledTime) {
    // Without a width each position collapses to 0. Sliding from there would sweep the marker
    // across the bar as soon as the layout gives it a size, so the first real width has to snap it
    // to -100.
    bar->SetSizeDelta({0, 20});
    host.Step();
    EXPECT_FLOAT_EQ(killMarker->anchoredPosition().x, 0);

    bar->SetSizeDelta({200, 20});
    host.Step();
    EXPECT_FLOAT_EQ(killMarker->anchoredPosition().x, -100);

    // With the time scale at 0, scaled frame time is 0 and a marker moved by it would stay at
    // -100.
    engine::Time::SetTimeScale(0);
    ASSERT_TRUE(gameplay->PauseGameplay());
    hud->RefreshProgressionBar({.CurrentScore = 20});
    const float frameSeconds = host.frameSeconds();
    host.Step();
    EXPECT_NEAR(killMarker->anchoredPosition().x, -100 + 1000 * frameSeconds, 0.01f);
}

TEST_F(UIGamePlayBarTest, CampaignModeMarksLockedMilestonesAndMovesThemWithoutNewNodes) {
    auto hero = testing::LayerMilestone(2, 1, 2, LayerType::HeroLayer);
    hero->FeatureName = "ui_hero";
    auto pet = testing::LayerMilestone(4, 2, 1, LayerType::PetLayer);
    pet->FeatureName = "ui_pet";
    // A description of nothing but spaces counts as empty, so the label falls back to FeatureName.
    pet->Description = "   ";
    Milestones().push_back(hero);
    Milestones().push_back(pet);
    hud->RefreshProgressionBar({.CurrentScore = 5});
    ASSERT_EQ(hud->milestoneMarkers().size(), 2u);
    // Taken after the first refresh has made the markers; an equal count after the second shows
    // that they were moved, not made again.
    const int children = bar->transform()->childCount();
    const float heroX = hud->milestoneMarkers()[0].Rect->anchoredPosition().x;
    EXPECT_EQ(hud->milestoneMarkers()[0].Rect->gameObject()->name(), "ProgressUnlock_2");
    EXPECT_EQ(hud->milestoneMarkers()[1].DescriptionText->text(), "ui_pet");

    enemies->TotalStageEnemies = 30;  // a larger maximum
    hud->RefreshProgressionBar({.CurrentScore = 5});
    EXPECT_EQ(bar->transform()->childCount(), children);
    EXPECT_LT(hud->milestoneMarkers()[0].Rect->anchoredPosition().x, heroX);
    EXPECT_FALSE(unlockTemplate->gameObject()->activeSelf());
}

TEST_F(UIGamePlayBarTest, UnlockedScreensLeavePendingTutorials) {
    auto hero = testing::LayerMilestone(2, 1, 2, LayerType::HeroLayer);
    auto equipment = testing::LayerMilestone(5, 1, 2, LayerType::HeroEquipmentLayer);
    GameEventBus::OnProgressionMilestoneUnlocked.Invoke(*hero, 0);
    GameEventBus::OnProgressionMilestoneUnlocked.Invoke(*equipment, 1);
    EXPECT_TRUE(hud->pendingHeroLayerTutorial());
    EXPECT_TRUE(hud->pendingHeroEquipmentTutorial());
    // Each screen has its own flag, so the two unlocks leave the pet one untouched.
    EXPECT_FALSE(hud->pendingPetLayerTutorial());
}

}  // namespace
}  // namespace game
