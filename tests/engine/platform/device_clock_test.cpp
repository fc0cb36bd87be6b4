/*
 * Checks the device clocks: the fake one that tests move by hand, the shifted one that runs ahead
 * of a base, and the real one. Wall time, zone offset and monotonic time are separate readings,
 * and the tests pin down which calls move which. The later tests compare zone conversions,
 * including the two daylight-saving changes, between the fake zone and the system's. Tests that
 * install a clock or change TZ put the process-wide state back afterwards.
 */
#include "engine/platform/device_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine {
namespace {

using namespace std::chrono;

TEST(DeviceClockTest, FakeClockMovesOnlyWhenTold) {
    const auto start = sys_days{year{2024} / 3 / 1} + hours{23} + minutes{30};
    auto clock = std::make_shared<FakeDeviceClock>(start);
    DeviceClock::Install(clock);
    EXPECT_EQ(DeviceClock::Current()->UtcNow(), start);

    clock->Advance(milliseconds{1500});
    EXPECT_EQ(DeviceClock::Current()->UtcNow(), start + milliseconds{1500});
    // The offset changes local time alone: 23:30:01.5 UTC plus 90 minutes reads 01:00:01.5 on 2
    // March, so the date rolls over too.
    clock->SetUtcOffset(minutes{90});
    EXPECT_EQ(DeviceClock::Current()->LocalNow(), start + milliseconds{1500} + minutes{90});
    clock->Set(start);
    EXPECT_EQ(clock->UtcNow(), start);

    // Installing null brings back the real clock; otherwise later tests would go on reading the
    // fake one.
    DeviceClock::Install(nullptr);
    EXPECT_NE(dynamic_cast<RealDeviceClock*>(DeviceClock::Current().get()), nullptr);
}

TEST(DeviceClockTest, AShiftedClockRunsItsShiftAheadOfItsBaseInTheBasesZone) {
    const auto start = sys_days{year{2024} / 3 / 1} + hours{23};
    auto base = std::make_shared<FakeDeviceClock>(start, minutes{-300});
    const ShiftedDeviceClock shifted(base, days{2});
    EXPECT_EQ(shifted.UtcNow(), start + days{2});
    EXPECT_EQ(shifted.UtcOffset(), minutes{-300});
    base->Advance(hours{1});
    EXPECT_EQ(shifted.UtcNow(), start + days{2} + hours{1});

    // A null base means the real clock. The system time is read first, so the shifted reading can
    // only be equal or later; the day of slack above keeps the check independent of how fast the
    // test runs.
    const ShiftedDeviceClock real(nullptr, days{3});
    const auto now = system_clock::now();
    EXPECT_GE(real.UtcNow(), now + days{3});
    EXPECT_LT(real.UtcNow(), now + days{4});
}

TEST(DeviceClockTest, StepMovesBothReadingsAndAJumpOnlyTheDate) {
    const auto start = sys_days{year{2027} / 1 / 5} + hours{12};
    auto clock = std::make_shared<FakeDeviceClock>(start);
    const ShiftedDeviceClock shifted(clock, days{2});
    // Monotonic time has no meaningful starting value, so the test compares against this saved
    // point. The shifted clock passes it through without its two days.
    const DeviceClock::MonotonicPoint monotonicStart = clock->MonotonicNow();
    clock->Step(seconds{90});
    EXPECT_EQ(clock->UtcNow(), start + seconds{90});
    EXPECT_EQ(clock->MonotonicNow(), monotonicStart + seconds{90});
    EXPECT_EQ(shifted.MonotonicNow(), monotonicStart + seconds{90});

    // Models a user changing the device's date: wall time goes back a day while elapsed time
    // stands still. Set and Advance below leave the monotonic reading alone as well, so it stays
    // at 90 seconds past the start.
    clock->JumpDevice(-days{1});
    EXPECT_EQ(clock->UtcNow(), start + seconds{90} - days{1});
    EXPECT_EQ(clock->MonotonicNow(), monotonicStart + seconds{90});
    clock->Set(start);
    clock->Advance(hours{2});
    EXPECT_EQ(clock->UtcNow(), start + hours{2});
    EXPECT_EQ(clock->MonotonicNow(), monotonicStart + seconds{90});
}

// A zone of UTC-5 with an hour of daylight saving from 2027-03-14 07:00 UTC to 2027-11-07 06:00 UTC.
TEST(DeviceClockTest, AFakeZoneKeepsDaylightSavingBetweenItsInstants) {
    // Both changes happen at 02:00 wall time, but under different offsets: 02:00 at UTC-5 is 07:00
    // UTC in March, and 02:00 at UTC-4 is 06:00 UTC in November.
    const sys_seconds daylightStart = sys_days{year{2027} / 3 / 14} + hours{7};
    const sys_seconds daylightEnd = sys_days{year{2027} / 11 / 7} + hours{6};
    FakeTimeZone zone;
    zone.standardOffset = minutes{-300};
    zone.daylightShift = minutes{60};
    zone.daylightStart = daylightStart;
    zone.daylightEnd = daylightEnd;
    // The daylight period includes its first instant and excludes its last: one second before the
    // start still gives -300, the start itself gives -300 + 60 = -240, and the end is back at
    // -300.
    const struct {
        sys_seconds utc;
        int offset;
    } cases[] = {{daylightStart - seconds{1}, -300},
                 {daylightStart, -240},
                 {daylightEnd - seconds{1}, -240},
                 {daylightEnd, -300}};
    FakeDeviceClock clock;
    clock.SetZone(zone);
    for (const auto& c : cases) {
        clock.Set(c.utc);
        EXPECT_EQ(clock.UtcOffset().count(), c.offset) << c.utc.time_since_epoch().count();
    }
    clock.SetUtcOffset(minutes{420});  // a fixed zone again
    EXPECT_EQ(clock.UtcOffset().count(), 420);
}

// Restores TZ and the C library's zone state.
class ZoneOverride {
public:
    explicit ZoneOverride(const char* zone) {
        // Copied into a string because a later setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("TZ")) saved_ = old;
        ::setenv("TZ", zone, 1);
    }
    ~ZoneOverride() {
        if (saved_) {
            ::setenv("TZ", saved_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    // Empty means TZ was not set at all, which is restored by unsetting it; a variable set to
    // empty text is a different state.
    std::optional<std::string> saved_;
};

TEST(DeviceClockTest, RealClockOffsetFollowsTheZone) {
    struct Case {
        const char* zone;
        int minutesEast;
    };
    // TZ strings count hours west of Greenwich, so their sign is the opposite of the offset's:
    // "IST-5:30" is 330 minutes east, and "EST5" is -300.
    const Case cases[] = {{"UTC0", 0}, {"IST-5:30", 330}, {"EST5", -300}};
    RealDeviceClock clock;
    for (const auto& c : cases) {
        // Lives for one row, so each row starts from the original TZ.
        ZoneOverride zone(c.zone);
        EXPECT_EQ(clock.UtcOffset().count(), c.minutesEast) << c.zone;
    }
}

// The wall times of the daylight-saving changes of UTC-5 (summer UTC-4) in 2027: 02:00 to 03:00 on 14 March
// does not exist, 01:00 to 02:00 on 7 November comes twice. The fake zone and the system's zone database
// answer alike.
TEST(DeviceClockTest, LocalWallTimesMapToOneInstantAcrossTheChanges) {
    FakeTimeZone zone;
    zone.standardOffset = minutes{-300};
    zone.daylightShift = minutes{60};
    zone.daylightStart = sys_days{year{2027} / 3 / 14} + hours{7};
    zone.daylightEnd = sys_days{year{2027} / 11 / 7} + hours{6};
    auto fake = std::make_shared<FakeDeviceClock>();
    fake->SetZone(zone);
    // Spells out the same rule as the fake zone: second Sunday of March to first Sunday of
    // November, which in 2027 are the 14th and the 7th. It must outlive every use of the real
    // clock below.
    const ZoneOverride newYork("EST5EDT,M3.2.0,M11.1.0");
    const RealDeviceClock real;

    const sys_days march = sys_days{year{2027} / 3 / 14};
    const sys_days november = sys_days{year{2027} / 11 / 7};
    // A wall time inside the gap maps to the change itself, 07:00 UTC, whatever its minute; that
    // instant reads back as 03:00, so those rows skip the return trip. A repeated time maps to its
    // first pass: 01:30 in November is taken at UTC-4 and gives 05:30 UTC, although 06:30 UTC
    // reads 01:30 too.
    const struct {
        const char* name;
        DeviceClock::TimePoint local;
        DeviceClock::TimePoint utc;
        bool shown = true;  // the instant reads the wall time back
    } cases[] = {
        {"before the gap", march + hours{1} + minutes{30}, march + hours{6} + minutes{30}},
        {"the gap's first minute", march + hours{2}, march + hours{7}, false},
        {"inside the gap", march + hours{2} + minutes{30}, march + hours{7}, false},
        {"the gap's last second", march + hours{2} + minutes{59} + seconds{59}, march + hours{7}, false},
        {"after the gap", march + hours{3} + minutes{30}, march + hours{7} + minutes{30}},
        {"before the overlap", november + minutes{59}, november + hours{4} + minutes{59}},
        {"the overlap's start", november + hours{1}, november + hours{5}},
        {"inside the overlap", november + hours{1} + minutes{30}, november + hours{5} + minutes{30}},
        {"after the overlap", november + hours{2}, november + hours{7}},
        {"summer", sys_days{year{2027} / 7 / 1} + hours{12}, sys_days{year{2027} / 7 / 1} + hours{16}},
        {"winter", sys_days{year{2027} / 1 / 5} + hours{5}, sys_days{year{2027} / 1 / 5} + hours{10}},
    };
    // The casts give both pointers one type, which the braced list needs for the loop to deduce
    // it.
    for (const DeviceClock* clock :
         {static_cast<const DeviceClock*>(fake.get()), static_cast<const DeviceClock*>(&real)}) {
        for (const auto& c : cases) {
            EXPECT_EQ(clock->LocalToUtc(c.local), c.utc) << c.name;
            if (c.shown) {
                EXPECT_EQ(clock->UtcToLocal(c.utc), c.local) << c.name << ": and back";
            }
        }
        // The repeated hour's second pass reads the same wall time as the first.
        EXPECT_EQ(clock->UtcToLocal(november + hours{6} + minutes{30}), november + hours{1} + minutes{30});
    }
    // A fixed offset replaces the whole daylight rule: 08:00 at seven hours east is 01:00 UTC,
    // whereas the former zone would have given 12:00.
    fake->SetUtcOffset(minutes{420});
    EXPECT_EQ(fake->LocalToUtc(march + hours{8}), march + hours{1});
}

}  // namespace
}  // namespace engine
