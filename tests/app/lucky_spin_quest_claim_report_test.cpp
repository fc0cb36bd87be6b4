/*
 * Checks that the report tells a claim made while it is watching exactly once, and says nothing of
 * a quest that was claimed before its first update. The fixture publishes its own service through
 * LuckySpinRuntime, because the report is handed only a stream to write to.
 */
#include "app/lucky_spin_quest_claim_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "events/lucky_spin/lucky_spin_fixture.h"
#include "events/lucky_spin/lucky_spin_runtime.h"

namespace game::testing {
namespace {

class LuckySpinQuestClaimReportTest : public LuckySpinTest {
protected:
    LuckySpinQuestClaimReportTest() {
        config->DailyQuestPool = {LuckySpinTestQuest("a", LuckySpinQuestType::KillEnemies, 5),
                                  LuckySpinTestQuest("b", LuckySpinQuestType::OpenChest, 1)};
        config->SessionQuestCount = 2;
        StartSession();
        service =
            std::make_shared<LuckySpinService>(config, LuckySpinRepository([] {}), [this] { return now; });
        LuckySpinRuntime::SetService(service);
    }
    // The service's clock reads `now` through `this`, so the runtime must not hold the service
    // once the fixture is gone.
    ~LuckySpinQuestClaimReportTest() override { LuckySpinRuntime::SetService(nullptr); }

    bool Claim(const std::string& questId) {
        RewardList rewards;
        engine::Action action;
        const bool claimed = service->ClaimQuest(questId, rewards, action) == LuckySpinError::None;
        if (!action.IsEmpty()) action();
        return claimed;
    }

    std::shared_ptr<LuckySpinService> service;
    std::ostringstream told;
};

TEST_F(LuckySpinQuestClaimReportTest, EachQuestClaimedInTheSessionIsToldOnce) {
    service->GetOrCreateQuestProgress("a").Progress = 5;
    service->GetOrCreateQuestProgress("b").Progress = 1;
    service->GetOrCreateQuestProgress("b").IsClaimed = true;
    app::LuckySpinQuestClaimReport report(told);
    report.Update();
    ASSERT_TRUE(Claim("a"));
    EXPECT_EQ(told.str(), "lucky spin: claimed quest a\n") << "b was claimed before the job looked";
    // Further progress of the claimed quest's type gives the report a chance to repeat itself.
    // Update is not called after the claim, so the line for "a" has to come from the claim itself.
    service->UpdateQuestProgress(LuckySpinQuestType::KillEnemies, 1);
    EXPECT_EQ(told.str(), "lucky spin: claimed quest a\n");
}

}  // namespace
}  // namespace game::testing
