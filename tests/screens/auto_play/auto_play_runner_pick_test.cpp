// The runner's card picking on a paused run's level-up popup, stepped in fixed frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/auto_play/auto_play_service.h"
#include "screens/auto_play/auto_play_runner.h"
#include "screens/roguelike/ui_popup_rogue_like_layer_fixture.h"

namespace game::testing {
namespace {

class AutoPlayRunnerPickTest : public UIPopupRogueLikeLayerFixture {
protected:
    AutoPlayRunnerPickTest() {
        AutoPlayService::SetAutoPlayEnabled(true);
        runner = AutoPlayRunner::EnsureRunner();
    }

    struct Pick {
        int frame = 0;
        std::string summary;
    };
    // Steps up to frames frames, noting each pick the bot records.
    std::vector<Pick> StepAndNotePicks(int frames) {
        std::vector<Pick> picks;
        int counted = AutoPlayService::TotalAutoPicksCount();
        for (int frame = 1; frame <= frames; ++frame) {
            host.Step();
            if (AutoPlayService::TotalAutoPicksCount() == counted) continue;
            counted = AutoPlayService::TotalAutoPicksCount();
            picks.push_back({frame, AutoPlayService::LastPickSummary()});
        }
        return picks;
    }

    AutoPlayRunner* runner = nullptr;
};

TEST_F(AutoPlayRunnerPickTest, TwoPicksAreTakenAPickDelayAndFifteenHundredthsApartWithTheirTurns) {
    struct Case {
        float pickDelay;
    };
    for (const Case c : {Case{0.2f}, Case{0.5f}}) {
        SCOPED_TRACE(c.pickDelay);
        AutoPlayService::SetPickDelay(c.pickDelay);
        ShowReadyOffer(2);
        const std::vector<Pick> picks = StepAndNotePicks(240);
        ASSERT_EQ(picks.size(), 2u);
        EXPECT_NE(picks[0].summary.find(" [Lượt 1/2]: Pick ["), std::string::npos) << picks[0].summary;
        EXPECT_NE(picks[1].summary.find(" [Lượt 2/2]: Pick ["), std::string::npos) << picks[1].summary;
        EXPECT_EQ(picks[0].summary.rfind("#", 0), 0u) << picks[0].summary;
        const int framesApart = picks[1].frame - picks[0].frame;
        const int expected = static_cast<int>((AutoPickLoop::kAfterPickSeconds + c.pickDelay) * 60 + 0.5);
        EXPECT_GE(framesApart, expected);
        EXPECT_LE(framesApart, expected + 2);
        EXPECT_FALSE(runner->IsPicking());
        host.Step(120);
    }
}

TEST_F(AutoPlayRunnerPickTest, WithTheBotOffNoCardIsPicked) {
    AutoPlayService::SetAutoPlayEnabled(false);
    ShowReadyOffer(1);
    EXPECT_TRUE(StepAndNotePicks(180).empty());
    EXPECT_EQ(popup->CurrentPicksCount(), 0);
}

}  // namespace
}  // namespace game::testing
