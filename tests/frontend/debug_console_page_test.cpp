/*
 * Presses chosen screen points on the debug console page and checks which option callback ran,
 * then checks when the page adds anything to a draw list. The fixture registers its options with
 * the static DebugConsole, and their callbacks change the fixture's own counters, where a test
 * reads the effect of a press. Both tests count on the page starting closed and open it
 * themselves.
 */
#include "frontend/debug_console_page.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/debug_console/debug_console.h"
#include "engine/test_host.h"

namespace frontend {
namespace {

using engine::DebugConsole;
using engine::DebugOption;
using engine::DebugOptionKind;

// A shown value, a number and a button in one category, on a fresh boot.
class DebugConsolePageTest : public ::testing::Test {
protected:
    DebugConsolePageTest() {
        DebugOption shown{.member = "Shown", .category = "Cheats", .displayName = "Shown", .sortOrder = 0};
        shown.read = [] { return std::string("yes"); };
        DebugOption number{.member = "Number",
                           .category = "Cheats",
                           .displayName = "Number",
                           .sortOrder = 1,
                           .kind = DebugOptionKind::EditableInt};
        // The callbacks hold the fixture's this, so they may run only while the fixture is alive.
        number.read = [this] { return std::to_string(value); };
        number.write = [this](int64_t written) { value = written; };
        DebugOption press{.member = "Press",
                          .category = "Cheats",
                          .displayName = "Press me",
                          .sortOrder = 2,
                          .kind = DebugOptionKind::Button};
        press.invoke = [this] { ++presses; };
        DebugConsole::AddOptionContainer({shown, number, press});
    }

    // Declared first, so it is built before the constructor body registers the options and
    // destroyed after the counters below.
    engine::TestHost host;
    int64_t value = 5;
    int presses = 0;
};

// On a 540 x 960 screen the lines are 29.7 high, 33.75 apart, from y 933 down: the title, the category,
// then the rows; the number row's − spans x 463 to 493 and its + x 497 to 526.5.
TEST_F(DebugConsolePageTest, TheOpenPageTakesEveryPressAndRunsOnlyWhatWasReleasedOn) {
    const engine::Vector2 screen{540, 960};
    const float number = 933 - 3 * 33.75f - 15;
    const float button = 933 - 4 * 33.75f - 15;
    EXPECT_FALSE(DebugConsolePageTakesPress({270, button}, screen, true)) << "closed: the game's own press";
    EXPECT_EQ(presses, 0);

    DebugConsole::SetPageOpen(true);
    EXPECT_TRUE(DebugConsolePageTakesPress({270, button}, screen, false));
    EXPECT_EQ(presses, 0) << "a press alone runs nothing";
    EXPECT_TRUE(DebugConsolePageTakesPress({270, button}, screen, true));
    EXPECT_EQ(presses, 1);
    // Two releases on + and one on − take the value from 5 to 7 and back to 6.
    EXPECT_TRUE(DebugConsolePageTakesPress({510, number}, screen, true));
    EXPECT_TRUE(DebugConsolePageTakesPress({510, number}, screen, true));
    EXPECT_TRUE(DebugConsolePageTakesPress({478, number}, screen, true));
    EXPECT_EQ(value, 6);
    EXPECT_TRUE(DebugConsolePageTakesPress({270, number}, screen, true)) << "the number's label";
    EXPECT_TRUE(DebugConsolePageTakesPress({270, 100}, screen, true)) << "below the rows";
    EXPECT_EQ(value, 6);
    EXPECT_EQ(presses, 1);
}

TEST_F(DebugConsolePageTest, ThePageIsDrawnOnlyWhileOpen) {
    TextureStore textures;
    DrawList list;
    list.Clear({540, 960});
    AddDebugConsolePage(list, textures, 1);
    list.Finish();
    EXPECT_TRUE(list.commands().empty());
    DebugConsole::SetPageOpen(true);
    list.Clear({540, 960});
    AddDebugConsolePage(list, textures, 1);
    list.Finish();
    EXPECT_GE(list.commands().size(), 2u) << "the shapes and the text";
}

}  // namespace
}  // namespace frontend
