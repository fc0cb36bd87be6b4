/*
 * Checks the vibrator that records requests instead of performing them: what it writes down, what
 * it refuses, and how long an installed one stays current. Accepted calls are kept in order, and a
 * refused call leaves no trace, so an empty list is the sign of refusal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/haptics/recording_vibrator.h"
#include "engine/test_host.h"

namespace engine::testing {
namespace {

using Call = RecordingVibrator::Call;
using Kind = RecordingVibrator::Kind;

TEST(RecordingVibratorTest, RecordsAcceptedRequestsInOrder) {
    RecordingVibrator vibrator;
    const std::vector<int64_t> timings{0, 10, 200, 10};
    const std::vector<int> amplitudes{0, 150, 0, 200};
    vibrator.Vibrate(40, 100);
    vibrator.VibratePattern(timings, amplitudes);
    // Without an amplitude the default is recorded. A one-shot is stored like a pattern of one
    // entry, with -1 for no repeat.
    vibrator.Vibrate(20);
    vibrator.Cancel();
    const std::vector<Call> expected{
        {Kind::OneShot, {40}, {100}, -1},
        {Kind::Pattern, timings, amplitudes, -1},
        {Kind::OneShot, {20}, {DeviceVibrator::kDefaultAmplitude}, -1},
        {Kind::Cancel, {}, {}, -1},
    };
    EXPECT_EQ(vibrator.calls(), expected);
}

TEST(RecordingVibratorTest, RefusesMalformedRequests) {
    struct Case {
        const char* name;
        std::vector<int64_t> timings;
        std::vector<int> amplitudes;
        int repeat;
    };
    // The repeat value is an index into the timings or -1 for none. With two entries 0 and 1 are
    // valid, so 2 and -2 are refused.
    const Case patterns[] = {
        {"lengths differ", {0, 10, 20}, {0, 100}, -1}, {"empty", {}, {}, -1},
        {"negative timing", {0, -10}, {0, 100}, -1},   {"amplitude above 255", {0, 10}, {0, 256}, -1},
        {"negative amplitude", {0, 10}, {0, -1}, -1},  {"repeat past the end", {0, 10}, {0, 100}, 2},
        {"repeat below -1", {0, 10}, {0, 100}, -2},
    };
    RecordingVibrator vibrator;
    for (const Case& c : patterns) {
        vibrator.VibratePattern(c.timings, c.amplitudes, c.repeat);
        // Checked after each case, so the first pattern wrongly accepted is reported by name.
        EXPECT_TRUE(vibrator.calls().empty()) << c.name;
    }
    vibrator.Vibrate(-1, 100);
    // Zero is refused for a one-shot, though it is a valid amplitude inside a pattern.
    vibrator.Vibrate(10, 0);
    vibrator.Vibrate(10, 300);
    EXPECT_TRUE(vibrator.calls().empty());

    // The last valid repeat index shows that the recorder still accepts requests after the
    // refusals.
    vibrator.VibratePattern(std::vector<int64_t>{0, 10}, std::vector<int>{0, 100}, 1);
    EXPECT_EQ(vibrator.calls().size(), 1u);
}

TEST(RecordingVibratorTest, InstalledBackEndIsCurrentUntilTheNextBoot) {
    auto installed = std::make_shared<RecordingVibrator>(false);
    DeviceVibrator::Install(installed);
    EXPECT_EQ(&DeviceVibrator::Current(), installed.get());
    DeviceVibrator::Current().Vibrate(30, 50);
    EXPECT_EQ(installed->calls().size(), 1u);

    // Starting a host boots the engine and puts a new back end in place. The local pointer keeps
    // the old one alive, so its address cannot be reused and the comparison holds.
    TestHost host;
    EXPECT_NE(&DeviceVibrator::Current(), installed.get());
    EXPECT_TRUE(DeviceVibrator::Current().HasVibrator());
}

}  // namespace
}  // namespace engine::testing
