/*
 * Drives the TestCombat tab as a user would, by typing into its fields and pressing its buttons,
 * then compares the status line, labels and colours with the state of the run manager and the
 * static damage switches. Most buttons need a running stage, so several tests press them once
 * before StartRun to see the refusal and again after it. Press finds a button by its label, and
 * its true result means only that the button was pressed; whether the action worked is read from
 * the status.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat_tool_fixture.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/destroy.h"
#include "roguelike/roguelike_system.h"
#include "run/auto_play/auto_play_service.h"

namespace game {
namespace {

using Tool = DevelopmentToolController;

class TestCombatTabTest : public testing::CombatToolFixture {};

TEST_F(TestCombatTabTest, TimeScaleStepsAndPresetsChangeTheRunSpeed) {
    // Starts below one step, so that "- 0.2" would give -0.1 and the lower limit of 0 shows.
    gameplay->SetTimeMulti(0.1f);
    Tool* tool = Open("TestCombat");
    engine::InputField* input = tool->Input("TimeScale");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->text(), "0.1");
    ASSERT_TRUE(tool->Press("- 0.2"));
    EXPECT_EQ(gameplay->TimeMulti(), 0.0f);
    EXPECT_EQ(input->text(), "0.0");
    // The step buttons leave the rows as they are: "PAUSE" is lit only once the tab is built again.
    EXPECT_EQ(ButtonColour("PAUSE"), Tool::kOtherPresetColour);
    tool->SelectTab("TestCombat");
    EXPECT_EQ(ButtonColour("PAUSE"), Tool::kChosenPresetColour);

    std::vector<std::string> labels;
    for (const float preset : Tool::TimeScalePresets()) labels.push_back(Tool::TimeScalePresetLabel(preset));
    EXPECT_EQ(labels, (std::vector<std::string>{"PAUSE", "x0.5", "x1", "x2", "x4", "x8"}));
    // Unlike a step, a preset brings the colours up to date by itself: no SelectTab is needed
    // before they are read.
    ASSERT_TRUE(tool->Press("x4"));
    EXPECT_EQ(gameplay->TimeMulti(), 4.0f);
    EXPECT_EQ(ButtonColour("x4"), Tool::kChosenPresetColour);
    EXPECT_EQ(ButtonColour("PAUSE"), Tool::kOtherPresetColour);
    // Steps add to the current multiplier, not to the list of presets: 4.0 + 0.2 gives 4.2, which
    // is no preset. The sum is rounded, hence the float comparison.
    ASSERT_TRUE(tool->Press("+ 0.2"));
    EXPECT_FLOAT_EQ(gameplay->TimeMulti(), 4.2f);
}

TEST_F(TestCombatTabTest, TimeScaleInputTakesOnlyFiniteNumbers) {
    struct Case {
        const char* typed;
        float multiplier;  // after the edit, from 1
        const char* shown;
    };
    // Accepted text is rewritten in the field's own format, so " 3e0 " becomes "3.0", and a
    // negative number is raised to 0. Refused text stays as typed and leaves the multiplier alone,
    // which is why "abc" still shows beside a speed of 1.
    const Case cases[] = {{"2.5", 2.5f, "2.5"}, {" 3e0 ", 3.0f, "3.0"}, {"-3", 0.0f, "0.0"},
                          {"abc", 1.0f, "abc"}, {"NaN", 1.0f, "NaN"},   {"inf", 1.0f, "inf"},
                          {"", 1.0f, ""}};
    Tool* tool = Open("TestCombat");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from 1 again; otherwise a refused text would keep the speed of the case
        // before it.
        gameplay->SetTimeMulti(1.0f);
        Type(tool->Input("TimeScale"), c.typed);
        EXPECT_EQ(gameplay->TimeMulti(), c.multiplier);
        EXPECT_EQ(tool->Input("TimeScale")->text(), c.shown);
    }
}

TEST_F(TestCombatTabTest, StageIdsBelowTwoLoadStageOneAndRefusalsKeepTheirPrefix) {
    Tool* tool = Open("TestCombat");
    // The id is a valid number, so the refusal comes from there being no run yet. The tab puts its
    // own prefix before the reason.
    Type(tool->Input("ChangeStage"), "9");
    ASSERT_TRUE(tool->Press("CHANGE STAGE"));
    EXPECT_EQ(tool->Status(),
              "Khong the doi Stage: Change stage is only available while gameplay is running.");

    holder->StageDatabase->Stages.push_back(MakeStage(2, 0));
    StartRun();
    struct Case {
        const char* typed;
        int id;
        const char* status;
    };
    // The order matters. 0 and -5 are raised to 1, while "abc" cannot be read and keeps the id of
    // the row before it, 2, so it meets the same refusal as that row.
    const Case cases[] = {{"0", 1, "Stage 1 loaded: 3 wave(s)."},
                          {"-5", 1, "Stage 1 loaded: 3 wave(s)."},
                          {"2", 2, "Khong the doi Stage: Stage 2 has no config or no waves."},
                          {"abc", 2, "Khong the doi Stage: Stage 2 has no config or no waves."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        tool->Input("ChangeStage")->SetText(c.typed);
        ASSERT_TRUE(tool->Press("CHANGE STAGE"));
        EXPECT_EQ(tool->ChangeStageId(), c.id);
        EXPECT_EQ(tool->Status(), c.status);
    }
}

TEST_F(TestCombatTabTest, BotAndBossButtonsReportTheRunManagersAnswers) {
    Tool* tool = Open("TestCombat");
    ASSERT_TRUE(tool->Press("SPAWN WAVE"));
    EXPECT_EQ(tool->Status(), "Khong the spawn Bot: Bot test is only available while gameplay is running.");
    ASSERT_TRUE(tool->Press("SPAWN BOSS WAVE"));
    EXPECT_EQ(tool->Status(), "Khong the spawn Boss: Boss test is only available while gameplay is running.");

    StartRun();
    struct Case {
        const char* what;
        std::vector<std::string> typed;  // enemy id, quantity of Bot_0; empty: the row is removed
        const char* status;
    };
    // The cases share one bot row and run in order: its values are overwritten twice after the
    // first case, and the last case removes the row, leaving the list empty for "+ ADD BOT" below.
    const std::vector<Case> cases = {
        {"default row", {"0", "1"}, "Khong the spawn Bot: Enemy ID 0 has no prefab or config."},
        {"no quantity",
         {"1", "0"},
         "Khong the spawn Bot: Every bot entry needs a quantity greater than zero."},
        {"walkers", {"1", "2"}, "Bot test started: 1 bot type(s)."},
        {"no row", {}, "Khong the spawn Bot: Add at least one bot entry."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.typed.empty()) {
            ASSERT_TRUE(tool->Press("REMOVE", "Bot_0"));
            // Builds the tab again after the row is removed, before the next button is pressed.
            tool->SelectTab("TestCombat");
        } else {
            const std::vector<engine::InputField*> inputs = InputsOf("Bot_0");
            ASSERT_EQ(inputs.size(), 2u);
            Type(inputs[0], c.typed[0]);
            Type(inputs[1], c.typed[1]);
        }
        ASSERT_TRUE(tool->Press("SPAWN WAVE"));
        EXPECT_EQ(tool->Status(), c.status);
    }
    ASSERT_TRUE(tool->Press("+ ADD BOT"));
    // The added row is the only one, because the last case emptied the list. It starts as enemy 0,
    // quantity 1, the same pair the first case showed to be refused until a real id is typed.
    ASSERT_EQ(tool->BotEntries().size(), 1u);
    EXPECT_EQ(tool->BotEntries()[0].EnemyID, 0);
    EXPECT_EQ(tool->BotEntries()[0].EnemyCount, 1);

    EXPECT_EQ(tool->BossEnemyId(), 8);
    ASSERT_TRUE(tool->Press("SPAWN BOSS BY ID"));
    EXPECT_EQ(tool->Status(), "Khong the spawn Boss: Enemy ID 8 has no prefab or config.");
    // An id below 1 is raised to 1, the enemy that the "walkers" case could spawn. The boss by id
    // therefore starts, and reports with the same message as a bot test.
    Type(tool->Input("BossTest"), "0");
    EXPECT_EQ(tool->BossEnemyId(), 1);
    ASSERT_TRUE(tool->Press("SPAWN BOSS BY ID"));
    EXPECT_EQ(tool->Status(), "Bot test started: 1 bot type(s).");
    // This button takes no id: it looks for a boss wave in the current stage, so it can refuse
    // right after the spawn by id succeeded.
    ASSERT_TRUE(tool->Press("SPAWN BOSS WAVE"));
    EXPECT_EQ(tool->Status(), "Khong the spawn Boss: Current stage does not contain a Boss wave.");
}

TEST_F(TestCombatTabTest, WithoutARunManagerTheTabSaysWhatItWaitsFor) {
    // The manager must be gone before the tab opens, since the tab decides while it is built
    // whether to show the time scale controls or the waiting row.
    engine::DestroyImmediate(gameplay->gameObject());
    Tool* tool = Open("TestCombat");
    EXPECT_NE(tool->FindControl("Time Scale — Chờ GameplayManager khởi tạo."), nullptr);
    EXPECT_EQ(tool->Input("TimeScale"), nullptr);
    EXPECT_NE(
        tool->FindControl("Roguelike System — Chờ RoguelikeSystem khởi tạo để bật hoặc tắt level-up offer."),
        nullptr);
    // The action buttons are still built without a manager. They answer with one common message,
    // without the "Khong the ..." prefix that goes before the manager's own refusals.
    for (const char* button : {"CHANGE STAGE", "SPAWN WAVE", "SPAWN BOSS BY ID", "SPAWN BOSS WAVE"}) {
        ASSERT_TRUE(tool->Press(button)) << button;
        EXPECT_EQ(tool->Status(), "GameplayManager chua san sang.") << button;
    }
}

TEST_F(TestCombatTabTest, SwitchesShowTheirStateAndFlipIt) {
    // Created before the tab opens, so that the tab shows the switch and not the row that waits
    // for this system.
    RoguelikeSystem* roguelike = engine::GameObject::Create("roguelike")->AddComponent<RoguelikeSystem>();
    ASSERT_TRUE(roguelike->IsLogicEnabled());
    Tool* tool = Open("TestCombat");
    EXPECT_EQ(ButtonColour("ROGUELIKE: ENABLED"), Tool::kGreen);
    // A switch's label carries its state, so a press changes the label too. The next press has to
    // use the new text, and finding it proves that the row was refreshed.
    ASSERT_TRUE(tool->Press("ROGUELIKE: ENABLED"));
    EXPECT_FALSE(roguelike->IsLogicEnabled());
    EXPECT_EQ(ButtonColour("ROGUELIKE: DISABLED"), Tool::kRed);

    ASSERT_TRUE(tool->Press("HERO DAMAGE: ACTIVE"));
    EXPECT_TRUE(PlayModeCombatDebugSettings::BlockHeroDamage);
    EXPECT_EQ(ButtonColour("HERO DAMAGE: BLOCKED"), Tool::kRed);
    ASSERT_TRUE(tool->Press("ENEMY DAMAGE: ACTIVE"));
    EXPECT_TRUE(PlayModeCombatDebugSettings::BlockEnemyDamage);
    // Lifting the hero's block must leave the enemy's block in place: the two switches are
    // independent.
    ASSERT_TRUE(tool->Press("HERO DAMAGE: BLOCKED"));
    EXPECT_FALSE(PlayModeCombatDebugSettings::BlockHeroDamage);
    EXPECT_NE(tool->FindControl("ENEMY DAMAGE: BLOCKED"), nullptr);

    // The bot's switch is stored at once.
    ASSERT_TRUE(tool->Press("AUTO PLAY: OFF"));
    EXPECT_EQ(tool->Status(), "Auto Play: ĐÃ BẬT");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AutoPlayService::kEnabledKey), 1);
    ASSERT_TRUE(tool->Press("AUTO PLAY: ON"));
    EXPECT_EQ(tool->Status(), "Auto Play: ĐÃ TẮT");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AutoPlayService::kEnabledKey), 0);
    EXPECT_FALSE(AutoPlayService::IsAutoPlayEnabled());
}

// Both blocks on, a running stage with a walker: neither the hero's nor the walker's health moves, however
// they are hit; with the blocks off the same hits land.
TEST_F(TestCombatTabTest, DamageBlocksKeepTheHerosAndAnEnemysHealth) {
    StartRun();
    Tool* tool = Open("TestCombat");
    ASSERT_TRUE(tool->Press("HERO DAMAGE: ACTIVE"));
    ASSERT_TRUE(tool->Press("ENEMY DAMAGE: ACTIVE"));
    std::string message;
    ASSERT_TRUE(gameplay->TrySpawnTestBots({{.EnemyID = 1, .EnemyCount = 1}}, std::nullopt, message))
        << message;
    // Gives the spawned walker a few frames to appear among the live enemies.
    host.Step(4);
    ASSERT_EQ(LiveEnemies().size(), 1u);
    BaseEnemyControl* walker = LiveEnemies().front();
    CombatStats* stats = HeroStats();
    ASSERT_NE(stats, nullptr);
    const float health = stats->Health();
    // Each round hits the hero with direct damage and damage over time, then steps the host so
    // that delayed damage would have a chance to show as well.
    for (int hit = 0; hit < 3; ++hit) {
        DamageInfo damage;
        damage.Damage = 40;
        damage.DotDamage = 5;
        damage.DotDuration = 2;
        gameplay->CurrentPlayer()->TakeDamage(damage);
        walker->ApplyImmediateDamage(4, false);
        host.Step(4);
    }
    EXPECT_EQ(stats->Health(), health);
    EXPECT_EQ(walker->HealthPercent(), 1.0f);

    tool->SelectTab("TestCombat");
    ASSERT_TRUE(tool->Press("HERO DAMAGE: BLOCKED"));
    ASSERT_TRUE(tool->Press("ENEMY DAMAGE: BLOCKED"));
    // A single point of damage is enough here: the comparison asks only that health falls. No
    // frame is stepped, so both hits must land at once.
    DamageInfo damage;
    damage.Damage = 1;
    gameplay->CurrentPlayer()->TakeDamage(damage);
    walker->ApplyImmediateDamage(4, false);
    EXPECT_LT(stats->Health(), health);
    EXPECT_LT(walker->HealthPercent(), 1.0f);
}

TEST_F(TestCombatTabTest, EndGameTriggersEndTheRunOrSayWhyNot) {
    Tool* tool = Open("TestCombat");
    // No run has started, so the win is refused and the editor stays open with the reason on show.
    ASSERT_TRUE(tool->Press("TRIGGER WIN (F1)"));
    EXPECT_EQ(tool->Status(),
              "Không thực hiện được: Không thể trigger Win: GameplayManager chưa sẵn sàng hoặc không ở state "
              "Loop.");
    EXPECT_TRUE(tool->EditorShown());

    StartRun();
    tool = Open("TestCombat");
    ASSERT_TRUE(tool->Press("TRIGGER WIN (F1)"));
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::EndGame);
    EXPECT_FALSE(gameplay->LastRunIsLoss());
    EXPECT_EQ(tool->Status(), "Đã trigger Win cho stage hiện tại; không có feature mới cần mở.");
    EXPECT_FALSE(tool->EditorShown()) << "the end of the run shows";

    // The first run stands in EndGame; the state goes back to the main menu before another run
    // starts.
    gameplay->ChangeState(GameplayState::MainMenu);
    StartRun();
    tool = Open("TestCombat");
    ASSERT_TRUE(tool->Press("TRIGGER LOSE (F3)"));
    EXPECT_EQ(tool->Status(), "Đã gây sát thương chí mạng cho Player để trigger Lose.");
    // A win ends the run within the press, but a loss goes through the hero's death and needs
    // frames. The limit of 200 makes a run that never ends fail the checks below and not hang the
    // test.
    for (int frame = 0; frame < 200 && gameplay->CurrentState() != GameplayState::EndGame; ++frame)
        host.Step();
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::EndGame);
    EXPECT_TRUE(gameplay->LastRunIsLoss());
}

TEST_F(TestCombatTabTest, CreativeWaitsForTheInRunScreens) {
    // No run is started, so the tab can offer only its waiting row.
    Tool* tool = Open("Creative");
    EXPECT_NE(tool->FindControl("Gameplay UI — Vào gameplay để ẩn hoặc hiện toàn bộ group GamePlayLayer."),
              nullptr);
    EXPECT_EQ(tool->Title(), "DEVELOPMENT TOOL  /  Creative");
}

}  // namespace
}  // namespace game
