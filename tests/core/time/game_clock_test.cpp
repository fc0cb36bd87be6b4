// The one game clock as the logic sees it on the test host: frames step it, a moved device date leaves
// elapsed-time waits alone, and the local day keys follow the zone.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "core/time/clock_rules.h"
#include "core/time/energy_system_rules.h"
#include "core/time/time_service.h"
#include "engine/platform/device_clock.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"
#include "engine/test_host.h"
#include "engine/text/date_time.h"
#include "engine/time.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using std::chrono::sys_days;
using std::chrono::year;

// 07:59 UTC on 5 January 2027. A fixed start makes the expected dates independent of the machine's
// clock.
const auto kStart = sys_days{year{2027} / 1 / 5} + 7h + 59min;

// Whole and half seconds both convert to this float duration without rounding, so a number of
// frames stands for an exact time.
engine::TestHostOptions SteppedBy(std::chrono::duration<float> frame) {
    engine::TestHostOptions options;
    options.start = kStart;
    options.frameSeconds = frame.count();
    return options;
}

TEST(GameClockTest, NinetySecondsSteppedBySecondsTickNinetyTimes) {
    engine::TestHost host(SteppedBy(1s));
    int ticks = 0;
    // Added before Init and before the first frame, so no tick can go uncounted.
    TimeService::OnSecondTick.Add(engine::Action::Closure([&ticks] { ++ticks; }));
    TimeService::Init();
    host.Step(90);
    EXPECT_EQ(ticks, 90);
    EXPECT_EQ(engine::DeviceClock::Current()->UtcNow(), kStart + 90s);
    // The service counts in whole Unix seconds, so it is compared by its distance from the start.
    EXPECT_EQ(TimeService::NowSeconds() - engine::DateTime::FromTimePoint(kStart).ToUnixSeconds(), 90);
    // TimeService is static, so what Init set up is taken down here, before the host it ran on
    // goes away.
    TimeService::Dispose();
}

// A wait of real time on the frames; records the frame it ended in.
engine::Task<> RealtimeDelay(double seconds, std::shared_ptr<int64_t> endedAtFrame) {
    // The frame number is written only after the wait, so a result still at 0 means the wait has
    // not ended.
    co_await engine::Delay(seconds, engine::DelayType::Realtime);
    *endedAtFrame = engine::Time::frameCount();
}

// A debounce on the monotonic reading, and the same on the device's date for contrast.
engine::Task<> DebounceOn(bool monotonic, std::chrono::seconds span, std::shared_ptr<int64_t> endedAtFrame) {
    // Both due times are fixed once, at the start. A later jump of the device date moves the date
    // reading away from its due time but leaves the monotonic one alone.
    const auto clock = engine::DeviceClock::Current();
    const auto monotonicDue = clock->MonotonicNow() + span;
    const auto dateDue = clock->UtcNow() + span;
    while (monotonic ? clock->MonotonicNow() < monotonicDue : clock->UtcNow() < dateDue)
        co_await engine::NextFrame();
    *endedAtFrame = engine::Time::frameCount();
}

TEST(GameClockTest, ADeviceDateSetADayBackKeepsAThreeSecondDebounceAtThreeSeconds) {
    engine::TestHost host(SteppedBy(500ms));
    // Ownership is shared because the forgotten tasks write later than the calls that start them.
    // The wait on the date is still open when the test body ends, so it must not hold a pointer to
    // a local.
    auto realtimeEnd = std::make_shared<int64_t>(0);
    auto monotonicEnd = std::make_shared<int64_t>(0);
    auto dateEnd = std::make_shared<int64_t>(0);
    RealtimeDelay(3, realtimeEnd).Forget();
    DebounceOn(true, 3s, monotonicEnd).Forget();
    DebounceOn(false, 3s, dateEnd).Forget();
    // Two frames make one second before the jump. The monotonic wait needs four more of the eight
    // that follow, so it ends in frame 6.
    host.Step(2);
    host.clock().JumpDevice(-24h);
    host.Step(8);
    EXPECT_EQ(*monotonicEnd, 6);  // 3 s of half-second frames
    EXPECT_EQ(*realtimeEnd, 6);
    EXPECT_EQ(*dateEnd, 0);  // a wait on the date would wait a day longer
    // The jump is kept and time runs on from it: ten frames of half a second add 5 seconds.
    EXPECT_EQ(host.clock().UtcNow(), kStart - 24h + 5s);
}

// "yyyy-MM-dd" of the local day, as the daily quotas key it.
std::string LocalDayKey() {
    // Goes through the service's local time, so a changed zone and a moved device date both show
    // in the key.
    return EnergySystemRules::GetDateKey(TimeService::LocalNow());
}

TEST(GameClockTest, LocalDayKeysFollowTheZoneAndItsDaylightSaving) {
    const auto day = sys_days{year{2027} / 1 / 5};
    engine::FakeTimeZone eastern;  // UTC-5, daylight saving (UTC-4) from 14 March to 7 November
    eastern.standardOffset = -300min;
    eastern.daylightShift = 60min;
    // The changes are given in UTC: 07:00 is 02:00 local at UTC-5, and the 06:00 below is 02:00
    // local at UTC-4.
    eastern.daylightStart = sys_days{year{2027} / 3 / 14} + 7h;
    eastern.daylightEnd = sys_days{year{2027} / 11 / 7} + 6h;
    engine::FakeTimeZone plus7, minus330;
    plus7.standardOffset = 420min;
    minus330.standardOffset = -210min;
    // Local midnight is 17:00 UTC for UTC+7 and 03:30 UTC for UTC-3:30; a second earlier is still
    // the day before. On 7 November 04:30 UTC is before the change, so it is 00:30 local. A day
    // later the zone is back at UTC-5 and it is 23:30, so two moments 24 hours apart share one
    // key.
    const struct {
        const char* name;
        engine::FakeTimeZone zone;
        std::chrono::system_clock::time_point utc;
        const char* key;
    } cases[] = {
        {"UTC+7 before local midnight", plus7, day + 17h - 1s, "2027-01-05"},
        {"UTC+7 at local midnight", plus7, day + 17h, "2027-01-06"},
        {"UTC-3:30 before local midnight", minus330, day + 3h + 30min - 1s, "2027-01-04"},
        {"UTC-3:30 at local midnight", minus330, day + 3h + 30min, "2027-01-05"},
        {"winter 04:30 UTC is the evening before", eastern, sys_days{year{2027} / 1 / 6} + 4h + 30min,
         "2027-01-05"},
        {"summer 04:30 UTC is past local midnight", eastern, sys_days{year{2027} / 7 / 1} + 4h + 30min,
         "2027-07-01"},
        {"00:30 local the night daylight saving ends", eastern, sys_days{year{2027} / 11 / 7} + 4h + 30min,
         "2027-11-07"},
        {"a day later in standard time, 23:30 local", eastern, sys_days{year{2027} / 11 / 8} + 4h + 30min,
         "2027-11-07"},
    };
    engine::TestHost host;
    for (const auto& c : cases) {
        // One host serves all rows, so both the time and the zone are replaced before each
        // reading.
        host.clock().Set(c.utc);
        host.clock().SetZone(c.zone);
        EXPECT_EQ(LocalDayKey(), c.key) << c.name;
    }
}

TEST(GameClockTest, StepsAcrossLocalMidnightOpenTheDailyResetOnceAndASetBackClockReopensNothing) {
    engine::TestHostOptions options = SteppedBy(1s);
    options.start = sys_days{year{2027} / 1 / 5} + 17h - 2s;  // 23:59:58 in UTC+7
    options.utcOffset = 420min;
    engine::TestHost host(options);
    const std::string stored = LocalDayKey();
    EXPECT_EQ(stored, "2027-01-05");
    // Now 23:59:59 local, so the key is still the stored one.
    host.Step(1);
    EXPECT_FALSE(ClockRules::IsDailyResetDue(stored, LocalDayKey()));
    // Now 00:00:00 on 6 January, one day after the stored key, so the reset is due.
    host.Step(1);
    const std::string today = LocalDayKey();
    EXPECT_TRUE(ClockRules::IsDailyResetDue(stored, today));
    // Two days back is 4 January local. The reset was last noted for 6 January, which is later
    // than that, so nothing is due again.
    host.clock().JumpDevice(-48h);
    EXPECT_FALSE(ClockRules::IsDailyResetDue(today, LocalDayKey()));
}

}  // namespace
}  // namespace game
