// The challenge runs' in-run screen: its rung label, end-panel texts and kill count.
#include "screens/challenges/ui_challenge_game_play_layer.h"

#include <gtest/gtest.h>

#include <memory>

#include "enemies/enemies_controller.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "run/gameplay_manager.h"
#include "run/modes/challenge_run_modes.h"
#include "screens/challenges/challenge_screen_fixture.h"

namespace game {
namespace {

// Builds the screen by hand instead of from a template, with just the label, picture and text
// these tests read. The base fixture's constructor has already filled the challenge database that
// PlayRung uses.
class UIChallengeGamePlayLayerTest : public testing::ChallengeScreenFixture {
protected:
    UIChallengeGamePlayLayerTest() {
        // The manager is never handed to the screen; the tests change its run mode and expect the
        // screen to follow.
        gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
        engine::GameObject* root = engine::GameObject::Create("hud");
        hud = root->AddComponent<UIChallengeGamePlayLayer>();
        engine::GameObject* label = engine::GameObject::Create("difficulty");
        label->transform()->SetParent(root->transform(), false);
        hud->difficultyText = label->AddComponent<engine::Text>();
        engine::GameObject* result = engine::GameObject::Create("result");
        result->transform()->SetParent(root->transform(), false);
        hud->resultImage = result->AddComponent<engine::Image>();
        hud->resultText = result->AddComponent<engine::Text>();
        // A marker value: if it is still there after the end panel is prepared, the screen left
        // the picture alone.
        hud->resultImage->SetSprite("authored");
    }

    // Puts the manager into a run of the energy challenge, the first entry in the fixture's
    // database. That ladder has five rungs, so difficulty should lie between 1 and 5.
    void PlayRung(int32_t difficulty) {
        auto mode = std::make_unique<EnergyChallengeRunMode>();
        mode->SetUpData(holder->ChallengeDatabase->Challenges[0], difficulty, true, false);
        gameplay->SetRunMode(std::move(mode));
    }

    GameplayManager* gameplay = nullptr;
    UIChallengeGamePlayLayer* hud = nullptr;
};

// A campaign run hides the label; a challenge run on rung 4 reads 4 (the default format).
TEST_F(UIChallengeGamePlayLayerTest, TheRungLabelShowsOnlyInAChallengeRun) {
    // No run mode has been set by the test yet, which stands for the campaign case.
    hud->RefreshDifficultyLabel();
    EXPECT_FALSE(hud->difficultyText->gameObject()->activeSelf());
    PlayRung(4);
    hud->RefreshDifficultyLabel();
    EXPECT_TRUE(hud->difficultyText->gameObject()->activeSelf());
    EXPECT_EQ(hud->difficultyText->text(), "4");
    // The format is read again at each refresh, with {0} replaced by the rung, so a changed format
    // takes effect without a new run.
    hud->difficultyFormat = "Rung {0}";
    hud->RefreshDifficultyLabel();
    EXPECT_EQ(hud->difficultyText->text(), "Rung 4");
}

TEST_F(UIChallengeGamePlayLayerTest, TheCampaignExtrasAreOffAndKillsComeFromTheEnemies) {
    EXPECT_FALSE(hud->ShowsHighScoreMarker());
    EXPECT_FALSE(hud->OpensGemLayerOnEndGame());
    EXPECT_FALSE(hud->ShowsUnlockMilestones());
    ProgressionBarSnapshot snapshot;
    // A score that differs from every expected kill count, so a screen that fell back on the score
    // would be caught.
    snapshot.CurrentScore = 40;
    EXPECT_EQ(hud->GetCurrentRunKills(snapshot), 0) << "no enemies controller";
    auto* enemies = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
    enemies->TotalKill = 12;
    EXPECT_EQ(hud->GetCurrentRunKills(snapshot), 12);
    // A negative total is raised to 0 rather than shown.
    enemies->TotalKill = -3;
    EXPECT_EQ(hud->GetCurrentRunKills(snapshot), 0);
}

// Own title keys with the campaign's as the fall-back; the result picture only when one is authored; the
// result text again after a language change.
TEST_F(UIChallengeGamePlayLayerTest, TheEndPanelTakesTheChallengesOwnTitlesPicturesAndTexts) {
    hud->winTitleTextKey = "challenge_win_title";
    // The argument is true for a loss, here and in the two end-panel calls below.
    EXPECT_EQ(hud->GetEndGameTitleTerm(false), "challenge_win_title");
    EXPECT_EQ(hud->GetEndGameTitleTerm(true), "level_complete") << "no loss title key";

    hud->winSprite = "win";
    hud->winTextKey = "won_text";
    hud->lossTextKey = "lost_text";
    engine::Localization::Main().SetTerm("en", "won_text", "Won");
    engine::Localization::Main().SetTerm("en", "lost_text", "Lost");
    // The loss comes first, while the picture still holds its marker; after the win has replaced
    // it, an untouched picture could no longer be recognised.
    hud->OnEndGameContentsPrepared(true);
    EXPECT_EQ(hud->resultImage->sprite(), "authored") << "no loss picture";
    EXPECT_EQ(hud->resultText->text(), "Lost");
    hud->OnEndGameContentsPrepared(false);
    EXPECT_EQ(hud->resultImage->sprite(), "win");
    engine::Localization::Main().SetTerm("en", "won_text", "Victory");
    // Changing the term does not by itself rewrite the panel in this test; this call looks the key
    // up again, and false picks the win text as before.
    hud->OnEndGameTextsLocalized(false);
    EXPECT_EQ(hud->resultText->text(), "Victory");
}

}  // namespace
}  // namespace game
