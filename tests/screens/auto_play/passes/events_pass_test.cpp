#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/records/lucky_spin_records.h"
#include "events/carnival/carnival_config_so.h"
#include "events/carnival/carnival_runtime.h"
#include "events/carnival/service/carnival_service.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_service.h"
#include "screens/auto_play/passes/auto_play_pass_steps.h"
#include "screens/auto_play/passes/events_pass.h"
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

// On the carnival's second day, with the first day's tasks complete: the pass opens the first day, claims
// its tasks and free pack, the second day's free pack and the milestone chests the cups filled, and buys
// none of the packs for gems or money. Nothing lights the badge afterwards, so the next visit plans no claim.
TEST_F(EventsPassTest, ClaimsWhatEveryLitDayTabAndMilestoneOfTheCarnivalHolds) {
    StartToTheMenu(ShopOpeningRuns());
    const std::shared_ptr<CarnivalService> carnival = CarnivalRuntime::Service;
    ASSERT_TRUE(carnival && carnival->IsRunning());
    ASSERT_TRUE(carnival->TryAdvanceDaysForDebug(1));
    ASSERT_EQ(carnival->CurrentDay(), 2);
    ASSERT_TRUE(carnival->TryCompleteDayTasksForDebug(1));
    ASSERT_TRUE(carnival->HasClaimableTask(1));
    const CarnivalConfigSO& config = *carnival->Config();

    EventsPass pass;
    const std::vector<std::string> planned = pass.PlannedActions(Options());
    ASSERT_EQ(planned, std::vector<std::string>{"carnival claims"}) << "a pass of their own";
    pass.Begin(Options(), planned);
    const float seconds = RunPass(pass);
    EXPECT_TRUE(ToldStarting("autoplay: pass events done in ")) << AllTold();
    EXPECT_LT(seconds, AutoPlayPass::kBudgetSeconds);
    EXPECT_TRUE(MenuIsSettled());

    EXPECT_FALSE(carnival->HasRedDot());
    for (const CarnivalTaskConfig* task : carnival->GetDayTasks(1))
        EXPECT_EQ(carnival->GetTaskState(*task), CarnivalTaskState::Claimed) << task->TaskId;
    for (const auto& pack : config.Packs) {
        if (pack->Day > 2) continue;
        EXPECT_EQ(carnival->GetPackCount(pack->PackId), pack->IsFree() ? 1 : 0) << pack->PackId;
    }
    int claimedMilestones = 0;
    for (const auto& milestone : config.Milestones) {
        EXPECT_FALSE(carnival->IsMilestoneClaimable(*milestone)) << milestone->CupRequired;
        claimedMilestones += carnival->IsMilestoneClaimed(*milestone) ? 1 : 0;
    }
    EXPECT_GE(claimedMilestones, 1) << carnival->GetCups() << " cups";

    const std::vector<std::string> next = pass.PlannedActions(Options());
    EXPECT_EQ(std::ranges::find(next, "carnival claims"), next.end());
}

}  // namespace
}  // namespace game::testing
