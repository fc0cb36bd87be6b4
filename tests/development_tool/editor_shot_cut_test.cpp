/*
 * Tests the debug shortcuts along two paths: through queued key presses, which the listener picks
 * up when the host steps, and through the static force-win and force-lose calls, which report
 * success and fill in a message. The keys depend on the loaded save, so tests that use them first
 * mark the account as a test one. A forced win ends the run at once, while a forced loss only
 * deals the damage and leaves the ending to the death sequence.
 */
#include "development_tool/editor_shot_cut.h"

#include <gtest/gtest.h>

#include <string>

#include "combat_tool_fixture.h"
#include "data/data_manager.h"
#include "engine/input/input.h"

namespace game {
namespace {

using engine::Input;
using engine::KeyCode;

class EditorShotCutTest : public testing::CombatToolFixture {
protected:
    // Runs after the base fixture is built, so every test begins with the listener already in
    // place.
    EditorShotCutTest() { EditorShotCut::Init(); }

    // Presses the keys in one frame (the first ones held), then lets them go.
    void PressKeys(std::initializer_list<KeyCode> keys) {
        // All keys go down before one step, so a modifier and its key are seen together. The
        // release gets a step of its own, so that pressing the same keys again counts as a new
        // press.
        for (const KeyCode key : keys) Input::QueueKeyDown(key);
        host.Step();
        for (const KeyCode key : keys) Input::QueueKeyUp(key);
        host.Step();
    }

    std::string message;
};

// The keys act only without a loaded save or on a test account's save: never on a player's own.
TEST_F(EditorShotCutTest, KeysWorkOnlyForATestAccountOrWithoutASave) {
    enum class Save { Player, TestAccount, None };
    struct Case {
        const char* what;
        Save save;
        bool wins;
    };
    for (const Case& c : {Case{"player's save", Save::Player, false},
                          Case{"test account", Save::TestAccount, true}, Case{"no save", Save::None, true}}) {
        SCOPED_TRACE(c.what);
        // A case without a save leaves none behind, and StartRun and the line that sets IsNative
        // come before the reset. Restoring the account here keeps the cases free to change order.
        if (!DataManager::PlayerData) DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        // The case before may have ended in Loop, when the key was ignored, or in EndGame, when it
        // won. Both return to the main menu first.
        if (gameplay->CurrentState() != GameplayState::MainMenu)
            gameplay->ChangeState(GameplayState::MainMenu);
        StartRun();
        DataManager::PlayerData->IsNative = c.save == Save::TestAccount;
        // Dropped only after the run has started and IsNative was written, since that write needs
        // the record.
        if (c.save == Save::None) DataManager::PlayerData.reset();
        EXPECT_EQ(EditorShotCut::KeysEnabled(), c.wins);
        PressKeys({KeyCode::F1});
        EXPECT_EQ(gameplay->CurrentState() == GameplayState::EndGame, c.wins);
    }
}

TEST_F(EditorShotCutTest, ForcedWinsAndLossesCheckTheRunFirst) {
    EXPECT_FALSE(EditorShotCut::TryForceLoseStage(message));
    EXPECT_EQ(message, "Không thể trigger Lose: GameplayManager chưa sẵn sàng hoặc không ở state Loop.");
    EXPECT_FALSE(EditorShotCut::TryForceWinStage(message));
    EXPECT_EQ(message, "Không thể trigger Win: GameplayManager chưa sẵn sàng hoặc không ở state Loop.");

    // A hero at 0 health whose death has not begun yet is given 1 health: the run is won.
    StartRun();
    HeroStats()->SetHealth(0);
    EXPECT_TRUE(EditorShotCut::TryForceWinStage(message));
    EXPECT_EQ(message, "Đã trigger Win cho stage hiện tại; không có feature mới cần mở.");
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::EndGame);
    EXPECT_FALSE(gameplay->LastRunIsLoss());
}

TEST_F(EditorShotCutTest, AWinDuringTheDeathSequenceIsRefusedAndTheRunIsLost) {
    StartRun();
    DamageInfo hit;
    // Far more than the hero's health, so one hit kills; the step after it lets the death sequence
    // begin.
    hit.Damage = 1e6f;
    gameplay->CurrentPlayer()->TakeDamage(hit);
    host.Step();
    ASSERT_TRUE(gameplay->IsPlayerDeathSequenceRunning());
    EXPECT_FALSE(EditorShotCut::TryForceWinStage(message));
    EXPECT_EQ(message, "Không thể trigger Win: Player đang trong death sequence, run sẽ kết thúc là Lose.");
    // The refused win leaves the state alone, so the death sequence can still carry the run to its
    // loss.
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    for (int frame = 0; frame < 200 && gameplay->CurrentState() != GameplayState::EndGame; ++frame)
        host.Step();
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::EndGame);
    EXPECT_TRUE(gameplay->LastRunIsLoss());
}

TEST_F(EditorShotCutTest, ALossThatDoesNotLandIsReportedAsNotDone) {
    StartRun();
    PlayModeCombatDebugSettings::BlockHeroDamage = true;
    const float health = HeroStats()->Health();
    EXPECT_FALSE(EditorShotCut::TryForceLoseStage(message));
    EXPECT_EQ(message,
              "Không thể trigger Lose: Player không nhận sát thương (đang chặn damage hoặc bất tử).");
    EXPECT_EQ(HeroStats()->Health(), health);
    // The flag is static and outlives the call, so it must be cleared before the second attempt.
    // The same hero then takes the damage, which shows that the block alone stopped the first one.
    PlayModeCombatDebugSettings::BlockHeroDamage = false;
    EXPECT_TRUE(EditorShotCut::TryForceLoseStage(message));
    EXPECT_EQ(message, "Đã gây sát thương chí mạng cho Player để trigger Lose.");
    EXPECT_LE(HeroStats()->Health(), 0.0f);
}

TEST_F(EditorShotCutTest, LevelAndSpeedKeysActOnTheRunningStage) {
    // Without this mark the keys would be ignored, and the checks that expect nothing to happen
    // would pass for the wrong reason.
    DataManager::PlayerData->IsNative = true;
    PressKeys({KeyCode::LeftControl, KeyCode::U});  // in the main menu: nothing
    StartRun();
    const int level = HeroStats()->Level();
    PressKeys({KeyCode::U});
    EXPECT_EQ(HeroStats()->Level(), level) << "U alone";
    PressKeys({KeyCode::RightControl, KeyCode::U});
    EXPECT_EQ(HeroStats()->Level(), level + 1);

    PressKeys({KeyCode::LeftAlt, KeyCode::Alpha2});
    EXPECT_FLOAT_EQ(gameplay->TimeMulti(), 0.8f);
    // Two presses from 0.8 at 0.2 each: 0.8, 1.0, 1.2. Either Alt key serves, as either Control
    // does for U.
    PressKeys({KeyCode::RightAlt, KeyCode::Alpha3});
    PressKeys({KeyCode::RightAlt, KeyCode::Alpha3});
    EXPECT_FLOAT_EQ(gameplay->TimeMulti(), 1.2f);
    PressKeys({KeyCode::Alpha2});
    EXPECT_FLOAT_EQ(gameplay->TimeMulti(), 1.2f) << "2 alone";

    // No controller exists before F2, so the key has to create it as well as show the editor.
    ASSERT_EQ(DevelopmentToolController::Instance(), nullptr);
    PressKeys({KeyCode::F2});
    ASSERT_NE(DevelopmentToolController::Instance(), nullptr);
    EXPECT_TRUE(DevelopmentToolController::Instance()->EditorShown());
}

TEST_F(EditorShotCutTest, TheLoseKeyKillsTheHero) {
    DataManager::PlayerData->IsNative = true;
    StartRun();
    PressKeys({KeyCode::F3});
    EXPECT_TRUE(gameplay->IsPlayerDeathSequenceRunning());
}

TEST_F(EditorShotCutTest, OneListenerPerProcess) {
    EditorShotCut::Init();
    EditorShotCut* kept = EditorShotCut::Instance();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->gameObject()->name(), EditorShotCut::kObjectName);
    // A second listener on another object removes only itself.
    engine::GameObject* other = engine::GameObject::Create("other");
    other->AddComponent<EditorShotCut>();
    // After this step the extra component is gone, while its object stays and the first listener
    // is still the instance.
    host.Step();
    EXPECT_EQ(EditorShotCut::Instance(), kept);
    EXPECT_NE(engine::GameObject::Find("other"), nullptr);
    EXPECT_EQ(other->GetComponent<EditorShotCut>(), nullptr);
}

}  // namespace
}  // namespace game
