// The --autoplay job's stall watch on the real game: with the menu's start button taken away the bot
// cannot start a run, and after 300 s of game time without a change the job ends, naming the screen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/autoplay_report.h"
#include "app/start_up_fixture.h"
#include "engine/scene/game_object.h"
#include "screens/main_menu/start_game_button.h"
#include "screens/main_menu/ui_main_menu_layer.h"

namespace game::testing {
namespace {

class AutoPlayStallInProcessTest : public StartUpTest {};

TEST_F(AutoPlayStallInProcessTest, WithoutTheStartButtonTheJobStallsOnTheMainMenu) {
    GiveDeviceASave(2);
    Start(false);
    ASSERT_TRUE(ClearTheMenu());
    const engine::Ref<UIMainMenuLayer> menu = UIMainMenuLayer::ActiveInstance();
    ASSERT_TRUE(menu);
    auto* start = menu->gameObject()->GetComponentInChildren<StartGameButton>();
    ASSERT_NE(start, nullptr);
    start->gameObject()->SetActive(false);

    std::ostringstream out;
    app::AutoPlayReport::Options options;
    options.runs = 1;
    app::AutoPlayReport report(out, options);
    report.Prepare();
    constexpr int kFrameLimit = static_cast<int>(app::AutoPlayReport::kStallSeconds * 60) + 3600;
    for (int frame = 0; frame < kFrameLimit && !report.Stalled(); ++frame) {
        host_.Step();
        report.Update(host_.frameSeconds());
    }
    ASSERT_TRUE(report.Stalled()) << out.str();
    EXPECT_EQ(report.StalledScreen(), "MainMenuLayer");
    EXPECT_NE(out.str().find("autoplay: no state change for 300 s of game time on MainMenuLayer\n"),
              std::string::npos)
        << out.str();
    EXPECT_TRUE(report.Runs().empty());
}

}  // namespace
}  // namespace game::testing
