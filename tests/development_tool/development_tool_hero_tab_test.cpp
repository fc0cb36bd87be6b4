/*
 * Checks the tabs of the development tool that act on the hero: choosing one, editing combat stats
 * and managing skills. The tests press controls by label and row, then read the player record, the
 * running hero or the status line. What a tab offers depends on whether a run is on, so the tests
 * that need stat or skill rows start the run first and open the tab afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/data_manager.h"
#include "development_tool/development_tool_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "equipment/stats_type.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "progression/hero_ownership.h"
#include "run/run_start_fixture.h"
#include "skills/framework/abilities_manager.h"

namespace game {
namespace {

// The shipped heroes and a new player (who owns his first hero) with the editor open.
class DevelopmentToolHeroTabTest : public testing::RunStartFixture {
protected:
    // The editor is opened before the instance is read. Selecting the tab builds its content from
    // the state of that moment, so the method is called again after a run has started.
    DevelopmentToolController* Open(const std::string& tab) {
        DevelopmentToolController::OpenEditor();
        DevelopmentToolController* tool = DevelopmentToolController::Instance();
        tool->SelectTab(tab);
        return tool;
    }
    // Gives 0 for a hero who isn't owned, the same as for one owned at level 0; ownership itself
    // is checked with FindOwnedHero.
    int Mastery(int heroId) const {
        const HeroMasteryData* owned = FindOwnedHero(*DataManager::PlayerData, heroId);
        return owned != nullptr ? owned->LevelMastery : 0;
    }
};

TEST_F(DevelopmentToolHeroTabTest, SelectingAHeroOwnsHimAtLevelOneAndMovesTheUsingMark) {
    const int first = DataManager::PlayerData->SelectedHeroId;
    // Picks a hero who isn't the selected one: 3, or 4 when 3 is already selected.
    const int other = first == 3 ? 4 : 3;
    ASSERT_EQ(FindOwnedHero(*DataManager::PlayerData, other), nullptr);
    DevelopmentToolController* tool = Open("Hero");
    EXPECT_NE(tool->FindControl("Hero đang chọn — ID " + std::to_string(first)), nullptr);
    // The same button labels repeat for the heroes, so the row name, "Hero_" with the id, tells
    // which one is meant.
    const DevelopmentToolControl* using_ = tool->FindControl("USING", "Hero_" + std::to_string(first));
    ASSERT_NE(using_, nullptr);
    EXPECT_FALSE(using_->object->GetComponent<engine::Button>()->IsInteractable());

    ASSERT_TRUE(tool->Press("SELECT", "Hero_" + std::to_string(other)));
    EXPECT_EQ(DataManager::PlayerData->SelectedHeroId, other);
    EXPECT_EQ(Mastery(other), 1);
    EXPECT_EQ(tool->Status(),
              "Đã chuyển sang " + holder->HeroDatabase->GetHeroConfig(other)->HeroName() + ".");
    EXPECT_NE(tool->FindControl("USING", "Hero_" + std::to_string(other)), nullptr);
    EXPECT_NE(tool->FindControl("SELECT", "Hero_" + std::to_string(first)), nullptr);

    // An owned hero keeps his level; one at level 0 is raised to 1.
    FindOwnedHero(*DataManager::PlayerData, other)->LevelMastery = 5;
    FindOwnedHero(*DataManager::PlayerData, first)->LevelMastery = 0;
    DevelopmentToolController::EnsureHeroOwnedForDevelopment(other);
    DevelopmentToolController::EnsureHeroOwnedForDevelopment(first);
    EXPECT_EQ(Mastery(other), 5);
    EXPECT_EQ(Mastery(first), 1);
}

TEST_F(DevelopmentToolHeroTabTest, InARunTheSelectedHeroReplacesTheRunningOne) {
    ASSERT_TRUE(gameplay->StartNewRun("home"));
    const int running = gameplay->CurrentPlayer()->HeroId();
    // Takes 6 only when 5 is already running, so the press always asks for a real change of hero.
    const int other = running == 5 ? 6 : 5;
    DevelopmentToolController* tool = Open("Hero");
    ASSERT_TRUE(tool->Press("SELECT", "Hero_" + std::to_string(other)));
    // The player is read anew, since the press replaces the running hero and an older pointer
    // would not show the change.
    ASSERT_NE(gameplay->CurrentPlayer(), nullptr);
    EXPECT_EQ(gameplay->CurrentPlayer()->HeroId(), other);
    EXPECT_EQ(DataManager::PlayerData->SelectedHeroId, other);
}

TEST_F(DevelopmentToolHeroTabTest, CombatStatRowsChangeOnlyTheRunningHero) {
    // Outside a run the Gameplay and Skills tabs show a notice in place of their rows.
    DevelopmentToolController* tool = Open("Gameplay");
    EXPECT_NE(tool->FindControl("Combat Stats — Vào gameplay và chờ Hero khởi tạo để chỉnh chỉ số test."),
              nullptr);
    tool = Open("Skills");
    EXPECT_NE(tool->FindControl("Hero Skills — Vào gameplay và chờ Hero khởi tạo để quản lý skill."),
              nullptr);

    ASSERT_TRUE(gameplay->StartNewRun("home"));
    tool = Open("Gameplay");
    engine::InputField* critical = tool->Input("CriticalChange");
    ASSERT_NE(critical, nullptr);
    const float saved = DataManager::PlayerData->PlayerStats->CriticalChange;
    // Exponent notation is accepted: "1e2" is applied as 100, and the field is rewritten as "100".
    critical->SetText("1e2");
    critical->EndEdit();
    const CombatStats* stats = gameplay->CurrentPlayer()->GetCombatStats();
    EXPECT_EQ(stats->GetStatCurrentValue(StatsType::CriticalChange), 100.0f);
    EXPECT_EQ(critical->text(), "100");
    EXPECT_EQ(tool->Status(), "Đã áp dụng chỉ số cho run hiện tại.");
    // No number: nothing changes and the text stays as typed.
    critical->SetText("lots");
    critical->EndEdit();
    EXPECT_EQ(stats->GetStatCurrentValue(StatsType::CriticalChange), 100.0f);
    EXPECT_EQ(critical->text(), "lots");
    EXPECT_EQ(DataManager::PlayerData->PlayerStats->CriticalChange, saved) << "the save is not touched";
}

TEST_F(DevelopmentToolHeroTabTest, SkillRowsAttachDetachAndReadyTheRunningHerosSkills) {
    // The manager and the selected hero are set up before the run starts, so that the run begins
    // with both.
    engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
    DevelopmentToolController::EnsureHeroOwnedForDevelopment(1);  // the samurai, with three skills of his own
    DataManager::PlayerData->SelectedHeroId = 1;
    ASSERT_TRUE(gameplay->StartNewRun("home"));
    DevelopmentToolController* tool = Open("Skills");
    EXPECT_NE(tool->FindControl("Hero hiện tại — " + gameplay->CurrentPlayer()->GetHeroConfig()->HeroName()),
              nullptr);
    const DevelopmentToolControl* attach = nullptr;
    for (const DevelopmentToolControl& control : tool->Controls())
        if (control.label == "ATTACH" && attach == nullptr) attach = &control;
    ASSERT_NE(attach, nullptr);
    // Copied before the first press, because attaching changes the control list that the pointer
    // looks into. The row name stays valid and finds the same skill through attach, ready and
    // remove.
    const std::string row = attach->row;
    ASSERT_TRUE(tool->Press("ATTACH", row));
    // A find result of 0 means that the status begins with these words; the rest of the line is
    // left open.
    EXPECT_EQ(tool->Status().rfind("Đã attach ", 0), 0u) << tool->Status();
    ASSERT_NE(tool->FindControl("REMOVE", row), nullptr);
    ASSERT_TRUE(tool->Press("READY", row));
    EXPECT_NE(tool->Status().find(" sẵn sàng dùng."), std::string::npos) << tool->Status();
    ASSERT_TRUE(tool->Press("REMOVE", row));
    EXPECT_EQ(tool->Status().rfind("Đã gỡ ", 0), 0u) << tool->Status();
    EXPECT_NE(tool->FindControl("ATTACH", row), nullptr);
}

}  // namespace
}  // namespace game
