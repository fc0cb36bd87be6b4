// The bot's drivers of the end-of-run screens: the plain claim only, once, however often pressed.
#include <gtest/gtest.h>

#include "screens/auto_play/auto_play_screen_drivers.h"
#include "screens/end_game/end_screen_fixture.h"
#include "screens/end_game/ui_end_game_layer.h"
#include "screens/end_game/victory_panel.h"

namespace game::testing {
namespace {

class AutoPlayScreenDriversTest : public EndScreenFixture {
protected:
    AutoPlayScreenDriversTest() { UseTwoPayingStages(); }
    static int Gold() { return DataManager::GetResourceAmount(ResourceTypes::Gold); }
};

// The won screen offers the free bonus first; the bot takes the plain continue, and only once.
TEST_F(AutoPlayScreenDriversTest, TheEndGameScreenIsClaimedPlainlyOnceWhateverTheBotPresses) {
    layers->ShowEndGameLayer({.IsWinMatch = true});
    UIEndGameLayer* screen = StepUntilShown<UIEndGameLayer>(LayerType::EndGameLayer);
    ASSERT_NE(screen, nullptr);
    VictoryPanel* victory = screen->victoryPanel.Get();
    ASSERT_TRUE(victory->freeButton.Get()->gameObject()->activeInHierarchy());
    for (int press = 0; press < 3; ++press)
        UIEndGameLayerAutoPlayExtensions::SafeTriggerUIEndGameLayer(screen);
    EXPECT_TRUE(victory->IsClaiming());
    EXPECT_EQ(Player().ClaimWinFree, 0) << "the free bonus is the player's";
    EXPECT_EQ(Gold(), kStageGold) << "the stage's gold, no bonus";
}

}  // namespace
}  // namespace game::testing
