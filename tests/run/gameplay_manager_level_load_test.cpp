/*
 * Checks how a run start chooses its stage and hero, and what state remains when the level cannot
 * be set up. The tests drive the fixture's gameplay manager through StartNewRun, ReplaceHero and
 * ChangeState and read the result at once, without stepping a frame. The stages and heroes come
 * from the config holder, which a test may change before a start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hero/player_control.h"
#include "run_start_fixture.h"

namespace game {
namespace {

class LevelLoadTest : public testing::RunStartFixture {
protected:
    const HeroConfig* Hero(int id) const { return holder->HeroDatabase->GetHeroConfig(id); }
};

TEST_F(LevelLoadTest, AnEmptyPlayTypeCountsAsHome) {
    ASSERT_TRUE(gameplay->StartNewRun(""));
    EXPECT_EQ(gameplay->PendingPlayType(), "home");
    // A start is refused while a run is in progress, so the first run is left before the second
    // type is tried.
    gameplay->ChangeState(GameplayState::MainMenu);
    ASSERT_TRUE(gameplay->StartNewRun("retry"));
    EXPECT_EQ(gameplay->PendingPlayType(), "retry");
}

TEST_F(LevelLoadTest, AStartFromTheEndOfARunPassesThroughTheMainMenu) {
    ASSERT_TRUE(gameplay->StartNewRun("home"));
    EXPECT_FALSE(gameplay->StartNewRun("home")) << "not while a run is in progress";
    gameplay->ChangeState(GameplayState::EndGame);
    ASSERT_TRUE(gameplay->StartNewRun("retry"));
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    EXPECT_TRUE(gameplay->AwaitingInitialWave());
}

TEST_F(LevelLoadTest, APreselectedStageIsClearedAndTheRunModeChoosesTheStage) {
    // Stage 7 with one wave differs from the expected stage 1 with three waves in both values
    // checked, so a leftover preselection would show.
    GameplayManager::CurrentStageConfig = MakeStage(7, 1);
    ASSERT_TRUE(gameplay->StartNewRun("home"));
    ASSERT_NE(gameplay->CurrentStage(), nullptr);
    EXPECT_EQ(gameplay->CurrentStage()->StageID, 1);
    EXPECT_EQ(gameplay->WaveCount(), 3);
}

TEST_F(LevelLoadTest, ReplacingTheHeroByTheSameIdKeepsHisObject) {
    ASSERT_TRUE(gameplay->StartNewRun("home"));
    PlayerControl* hero = gameplay->CurrentPlayer();
    ASSERT_NE(hero, nullptr);
    // A null config is refused, as shown further down, so the lookup is checked before its result
    // is passed on.
    ASSERT_NE(Hero(hero->HeroId()), nullptr);

    EXPECT_TRUE(gameplay->ReplaceHero(Hero(hero->HeroId())));
    EXPECT_EQ(gameplay->CurrentPlayer(), hero);

    // Picks an id that differs from the current one: 2 becomes 3, and anything else becomes 2.
    const int otherId = hero->HeroId() == 2 ? 3 : 2;
    EXPECT_TRUE(gameplay->ReplaceHero(Hero(otherId)));
    ASSERT_NE(gameplay->CurrentPlayer(), nullptr);
    // The old hero may be gone by now, so the pointer is only compared and not followed.
    EXPECT_NE(gameplay->CurrentPlayer(), hero);
    EXPECT_EQ(gameplay->CurrentPlayer()->HeroId(), otherId);

    const HeroConfig unplayable(HeroData{.HeroID = 0});
    EXPECT_FALSE(gameplay->ReplaceHero(nullptr));
    EXPECT_FALSE(gameplay->ReplaceHero(&unplayable));

    // A playable hero whose template is missing replaces nobody, and says so.
    PlayerControl* standing = gameplay->CurrentPlayer();
    HeroConfig withoutTemplate(HeroData{.HeroID = 40});
    // Passes the existing data back and adds assets, which makes the hero playable. The refusal
    // below therefore comes from the prefab name and not from the check that turned down id 0.
    withoutTemplate.Set(withoutTemplate.Data(),
                        std::make_shared<HeroAssetConfig>(HeroAssetConfig{.HeroPrefab = "NoSuchHero"}));
    ASSERT_TRUE(withoutTemplate.IsPlayable());
    EXPECT_FALSE(gameplay->ReplaceHero(&withoutTemplate));
    EXPECT_EQ(gameplay->CurrentPlayer(), standing);
}

TEST_F(LevelLoadTest, ARunThatCannotBeSetUpReturnsToTheMainMenu) {
    struct Row {
        const char* what;
        // A plain function pointer, so the lambdas in the rows cannot capture and get the holder
        // as an argument.
        void (*breakSetUp)(ConfigHolder&);
    };
    const Row rows[] = {
        {"a stage without waves",
         [](ConfigHolder& config) { config.StageDatabase->Stages = {MakeStage(1, 0)}; }},
        {"no stage", [](ConfigHolder& config) { config.StageDatabase->Stages.clear(); }},
        {"a hero without template", [](ConfigHolder& config) { config.HeroDatabase->HeroTemplates.reset(); }},
    };
    // The last row drops the templates, so they are kept here. Each pass first puts back good
    // stages and templates, which leaves exactly one thing broken per row.
    const auto templates = holder->HeroDatabase->HeroTemplates;
    for (const Row& row : rows) {
        holder->StageDatabase->Stages = {MakeStage(1, 3)};
        holder->HeroDatabase->HeroTemplates = templates;
        row.breakSetUp(*holder);
        EXPECT_FALSE(gameplay->StartNewRun("home")) << row.what;
        // A failed start must leave nothing half done: no pending start, no equipment lock and no
        // wave waiting, or the next row would begin from a dirty state.
        EXPECT_EQ(gameplay->CurrentState(), GameplayState::MainMenu) << row.what;
        EXPECT_FALSE(gameplay->HasPendingRunStart()) << row.what;
        EXPECT_FALSE(EquipmentRunState::IsLocked()) << row.what;
        EXPECT_FALSE(gameplay->AwaitingInitialWave()) << row.what;
        EXPECT_TRUE(wavesStarted.empty()) << row.what;
    }
}

}  // namespace
}  // namespace game
