// The job's pass lines: the report itself, then a gem pass bought and its daily claim on later starts.
#include "app/pass_report.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/platform/scratch_folder.h"
#include "offers/passes/card_pass_service.h"
#include "support/ostiv_job.h"

namespace app {
namespace {

TEST(PassReportTest, TellsEachPurchasesEndInUtcAndEachDailyClaimsSourceWhileItLives) {
    std::ostringstream out;
    {
        // The braces end the report's life before the callbacks are checked. They are static
        // members of the service, so one left set would outlive the stream and the report it was
        // made for.
        PassReport report(out);
        // The number is in seconds since 1970 and equals midnight UTC on 4 February 2027, as the
        // expected line shows.
        game::CardPassService::OnPassExtended(game::CardType::GemCard, 1'801'699'200);
        game::CardPassService::OnDailyRewardsClaimed("card_daily");
    }
    EXPECT_EQ(out.str(), "pass: GemCard ends 2027-02-04 00:00:00\npass: daily card_daily\n");
    EXPECT_FALSE(game::CardPassService::OnPassExtended) << "let go with the report";
    EXPECT_EQ(PassReport::ExtendedLine(game::CardType::SpeedCard, -1), "pass: SpeedCard ends -1")
        << "an end off the calendar is told as seconds";
}

// Successive calls of Run within a test use the same data folder, so each is a later start on the
// save of the one before, at whatever clock its arguments set.
class PassJobTest : public ::testing::Test {
protected:
    // The sandbox store connects only with a network; nothing else here leaves the machine.
    game::testing::JobRun Run(const std::string& arguments) const {
        return game::testing::RunOstivJob(
            {{"OSTIV_NETWORK", "online"}, {"OSTIV_REMOTE_DATA_ROOT", (folder_.Path() / "none").string()}},
            (folder_.Path() / "data").string(), arguments, 600);
    }

    engine::testing::ScratchFolder folder_;
};

TEST_F(PassJobTest,
       AGemPassBoughtAtNoonEndsThirtyMidnightsOnAndItsDailyClaimComesTheNextDayNotOnASetBackClock) {
    const game::testing::JobRun bought = Run("--clock 2027-01-05T12:00:00Z --buy com.brackwell.ostiv.card.2");
    ASSERT_EQ(bought.exitCode, 0) << bought.output;
    EXPECT_TRUE(bought.Told("purchase: com.brackwell.ostiv.card.2 granted, confirmed\n")) << bought.output;
    // Counting midnights from noon on 5 January, the first is the start of 6 January, the 26th
    // that of 31 January and the 30th that of 4 February.
    EXPECT_TRUE(bought.Told("pass: GemCard ends 2027-02-04 00:00:00\n")) << bought.output;
    EXPECT_FALSE(bought.Told("pass: daily")) << "a gem pass's first daily reward waits for the player";

    // Only about twelve hours have passed since the purchase, so the claim must follow the change
    // of date and not a full day gone by.
    const game::testing::JobRun nextDay = Run("--clock 2027-01-06T00:00:10Z");
    ASSERT_EQ(nextDay.exitCode, 0) << nextDay.output;
    EXPECT_TRUE(nextDay.Told("pass: daily card_gem\n")) << nextDay.output;

    // The clock returns to the day of the purchase, after 6 January has already been claimed. An
    // earlier date must not count as a new day.
    const game::testing::JobRun setBack = Run("--clock 2027-01-05T13:00:00Z");
    ASSERT_EQ(setBack.exitCode, 0) << setBack.output;
    EXPECT_FALSE(setBack.Told("pass: daily")) << setBack.output;
}

}  // namespace
}  // namespace app
