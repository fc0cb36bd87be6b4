// --clock TIME: its parsing, the clocks the job installs, and one job whose frames move the clock.
#include "app/clock_option.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/platform/scratch_folder.h"
#include "support/ostiv_job.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using std::chrono::sys_days;
using std::chrono::year;

// The expected UTC is the written time minus its offset: 07:59 at +07:00 is 00:59 UTC, and 07:59
// at -03:30 is 11:29 UTC.
TEST(ClockOptionTest, ReadsUtcOrALocalTimeWithItsOffset) {
    const auto day = sys_days{year{2027} / 1 / 5};
    const struct {
        const char* text;
        std::chrono::system_clock::time_point utc;
        std::chrono::minutes offset;
    } cases[] = {
        {"2027-01-05T07:59:00Z", day + 7h + 59min, 0min},
        {"2027-01-05T07:59:00+07:00", day + 59min, 420min},
        {"2027-01-05T07:59:00-03:30", day + 11h + 29min, -210min},
        {"2027-01-05T02:00:00+07:00", day - 5h, 420min},  // the UTC day before
        {"2028-02-29T23:59:59+14:00", sys_days{year{2028} / 2 / 29} + 9h + 59min + 59s, 840min},
    };
    for (const auto& c : cases) {
        const std::optional<ClockOption> clock = ParseClockOption(c.text);
        ASSERT_TRUE(clock) << c.text;
        EXPECT_EQ(clock->utc, c.utc) << c.text;
        EXPECT_EQ(clock->utcOffset, c.offset) << c.text;
    }
    // Besides wrong separators and missing parts, these cover values out of range: an offset past
    // +14:00, which is itself accepted above, 29 February in a common year, hour 24, month 13, and
    // years before 1970 or after 2100. The last text has a sign where a digit belongs, which a
    // lenient number reader would let through.
    for (const char* malformed :
         {"", "2027-01-05", "2027-01-05T07:59:00", "2027-01-05 07:59:00Z", "2027-01-05T07:59Z",
          "2027-01-05T07:59:00z", "2027-01-05T07:59:00+7:00", "2027-01-05T07:59:00+0700",
          "2027-01-05T07:59:00+07:60", "2027-01-05T07:59:00+14:30", "2027-02-29T07:59:00Z",
          "2027-01-05T24:00:00Z", "2027-13-05T07:59:00Z", "0000-01-05T07:59:00Z", "1969-12-31T23:59:59Z",
          "2101-01-01T00:00:00Z", "2027-01-05T07:59:00Z ", "+027-01-05T07:59:00Z"})
        EXPECT_FALSE(ParseClockOption(malformed)) << malformed;
}

// Takes the arguments by value because argv needs writable characters. The program name goes in
// before any pointer is taken, as a later insertion could move the strings.
ParseResult Parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "ostiv");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(ClockOptionTest, AMalformedTimeIsABadArgument) {
    const ParseResult bad = Parse({"--clock", "2027-01-05 07:59"});
    EXPECT_FALSE(bad.options);
    EXPECT_EQ(bad.exitCode, 2);
    const ParseResult good = Parse({"--clock", "2027-01-05T07:59:00-03:30", "--clock-days", "2"});
    ASSERT_TRUE(good.options);
    ASSERT_TRUE(good.options->clock);
    // -03:30 is -(3 * 60 + 30) minutes; the sign covers the minutes as well as the hours.
    EXPECT_EQ(good.options->clock->utcOffset, -210min);
}

TEST(ClockOptionTest, TheClockDaysShiftTheGivenClockAndTheFramesStepIt) {
    const ClockOption given{sys_days{year{2027} / 1 / 5} + 12h, 420min};
    const JobClocks shifted = MakeJobClocks(given, 2);
    ASSERT_TRUE(shifted.stepped);
    shifted.stepped->Step(10s);
    // The device clock is the stepped clock seen two days ahead, so a step taken after the shift
    // still reaches it: 5 January 12:00 becomes 7 January 12:00:10.
    EXPECT_EQ(shifted.device->UtcNow(), given.utc + 48h + 10s);
    EXPECT_EQ(shifted.device->UtcOffset(), 420min);

    const JobClocks alone = MakeJobClocks(given, std::nullopt);
    // With no days to add, the device clock is the stepped clock itself, not a wrapper around it.
    EXPECT_EQ(alone.device, alone.stepped);
    const JobClocks real = MakeJobClocks(std::nullopt, std::nullopt);
    EXPECT_FALSE(real.stepped);
    EXPECT_FALSE(real.device);
}

TEST(ClockOptionTest, AJobOfSixHundredFixedFramesMovesItsClockTenSeconds) {
    const engine::testing::ScratchFolder folder;
    const game::testing::JobRun run =
        game::testing::RunOstivJob({{"OSTIV_NETWORK", "offline"}}, (folder.Path() / "data").string(),
                                   "--clock 2027-01-05T07:59:00+07:00 --clock-days 1 --log-level debug", 600);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // 07:59 at +07:00 is 00:59 UTC; one day ahead makes it 6 January, and 600 frames of 1/60
    // second add the ten seconds.
    EXPECT_TRUE(run.Told("clock: 2027-01-06 00:59:10 UTC, local 2027-01-06 07:59:10, after 600 frames"))
        << run.output;
}

}  // namespace
}  // namespace app
