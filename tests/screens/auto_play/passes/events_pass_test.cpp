#include <gtest/gtest.h>

#include <memory>

#include "data/records/lucky_spin_records.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_service.h"
#include "screens/auto_play/passes/auto_play_pass_steps.h"
#include "screens/auto_play/passes/menu_passes_fixture.h"

namespace game::testing {
namespace {

class EventsPassTest : public MenuPassesTest {
protected:
    static int32_t LuckySpins() {
        const LuckySpinSaveData* data = LuckySpinRuntime::Service()->SaveData();
        return data && data->CurrentSessionData ? data->CurrentSessionData->TotalSuccessfulSpins : 0;
    }
};

// The day's free Lucky Spin token is claimed from the event's shop and spent on a spin of the wheel.
TEST_F(EventsPassTest, ClaimsTheFreeLuckySpinTokenAndSpinsTheWheel) {
    StartToTheMenu();
    const std::shared_ptr<LuckySpinService>& service = LuckySpinRuntime::Service();
    ASSERT_TRUE(service);
    const int32_t spins = LuckySpins();

    AutoPlayMenuPasses passes(Options());
    const float seconds = Visit(passes);
    EXPECT_TRUE(ToldStarting("autoplay: pass events: ")) << AllTold();
    EXPECT_NE(AllTold().find("lucky spin"), std::string::npos) << AllTold();
    EXPECT_TRUE(ToldStarting("autoplay: pass events done in ")) << AllTold();
    EXPECT_LT(seconds, AutoPlayPass::kBudgetSeconds);
    EXPECT_EQ(service->SaveData()->DailyShopData->DailyFreeClaimCount, 1);
    EXPECT_EQ(LuckySpins(), spins + 1);
    EXPECT_TRUE(MenuIsSettled());
}

}  // namespace
}  // namespace game::testing
