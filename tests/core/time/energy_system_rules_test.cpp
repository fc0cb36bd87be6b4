/*
 * Checks the arithmetic behind energy: clamped changes, recovery over time, the wait until full,
 * daily quotas and the rewarded ad cooldown. The current time is passed in as an argument, so the
 * tests need no host and no clock. Many rows sit at the integer limits or span decades, where
 * 32-bit sums would overflow.
 */
#include "core/time/energy_system_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

TEST(EnergySystemRulesTest, EnergyArithmetic) {
    // Results stay between 0 and the cap, and a cap of 0 counts as 1, so 0 + 5 gives 1. The rows
    // at the integer limits need a sum wider than int.
    const struct {
        int current, delta, cap, expected;
    } clamps[] = {
        {5, -10, 30, 0},     {5, 3, 30, 8}, {29, 5, 30, 30}, {0, 5, 0, 1}, {kIntMax, kIntMax, 30, 30},
        {kIntMin, -1, 30, 0}};
    for (const auto& c : clamps) {
        EXPECT_EQ(EnergySystemRules::ClampStoredEnergy(c.current, c.delta, c.cap), c.expected)
            << c.current << " + " << c.delta;
    }
    // 2027 to 2100: more seconds than 32 bits hold.
    constexpr int64_t kSeventyThreeYears = 2'303'337'600;
    // Only whole intervals count: 3599 / 1800 gives 1. The result is cut to what is missing, so
    // 99999 / 1800 = 55 becomes 2 when going from 3 to 5. Negative elapsed time, a zero interval
    // and full energy all give 0.
    const struct {
        int current, cap;
        int64_t elapsed;
        int interval, expected;
    } recoveries[] = {{3, 5, 3599, 1800, 1},
                      {3, 5, -10, 1800, 0},
                      {3, 5, 99999, 1800, 2},
                      {5, 5, 99999, 1, 0},
                      {3, 5, 99999, 0, 0},
                      {kIntMin, kIntMax, kIntMax, 1, kIntMax},
                      {2, 5, kSeventyThreeYears, 1800, 3},
                      {0, kIntMax, kSeventyThreeYears, 1, kIntMax},
                      {0, 5, -kSeventyThreeYears, 60, 0}};
    for (const auto& r : recoveries) {
        EXPECT_EQ(EnergySystemRules::CalculateNaturalRecovery(r.current, r.cap, r.elapsed, r.interval),
                  r.expected)
            << r.current << "/" << r.cap << " after " << r.elapsed;
    }
    // The wait is the missing energy times the interval, less the elapsed part of the running
    // interval. With 2 missing at 600 seconds that is 1200, and an elapsed 700 counts as 599,
    // leaving 601. Negative elapsed time counts as 0, an interval of 0 as 1, and a product too
    // large for int stops at its maximum.
    const struct {
        int current, cap, interval, elapsed, expected;
    } untilFull[] = {{3, 5, 600, 700, 601},
                     {3, 5, 600, -5, 1200},
                     {5, 5, 600, 0, 0},
                     {3, 5, 0, 0, 2},
                     {0, kIntMax, kIntMax, 0, kIntMax}};
    for (const auto& u : untilFull) {
        EXPECT_EQ(EnergySystemRules::CalculateSecondsUntilFull(u.current, u.cap, u.interval, u.elapsed),
                  u.expected)
            << u.current << "/" << u.cap;
    }
    // 3 missing times 1800 is 5400, less 400.
    EXPECT_EQ(EnergySystemRules::CalculateSecondsUntilFull(2, 5, 1800, 400), 5000);
    EXPECT_EQ(EnergySystemRules::CalculateSecondsUntilFull(2, 5, 1800, kSeventyThreeYears), 3601)
        << "at most the running interval less a second";
    // The constant runs from midnight of this day to 1 January 2100, so a start at 08:00 takes
    // away 8 * 3600 = 28,800 seconds.
    const DateTime from(2027, 1, 5, 8, 0, 0);
    EXPECT_EQ(EnergySystemRules::ElapsedWholeSeconds(from, DateTime(2100, 1, 1)),
              kSeventyThreeYears - 28'800);
    // Fractions are cut, not rounded: 1.999 seconds count as 1.
    EXPECT_EQ(EnergySystemRules::ElapsedWholeSeconds(from, from.AddMilliseconds(1999)), 1);
    EXPECT_EQ(EnergySystemRules::ElapsedWholeSeconds(from, from.AddHours(-1)), 0) << "never negative";
    EXPECT_EQ(EnergySystemRules::MigrateClaimedWinCount(0, 10, 3), 3);
    EXPECT_EQ(EnergySystemRules::MigrateClaimedWinCount(0, 2, 3), 1);
    EXPECT_EQ(EnergySystemRules::MigrateClaimedWinCount(0, 10, 0), 1);
    // A count that is already there is kept; the calls that start from 0 derive it from the other
    // two numbers.
    EXPECT_EQ(EnergySystemRules::MigrateClaimedWinCount(4, 10, 3), 4);
    EXPECT_EQ(EnergySystemRules::MigrateClaimedWinCount(0, 1, 3), 0);
}

TEST(EnergySystemRulesTest, TierNeedsTheLargerOfItsCosts) {
    // The function is a template, so a local type with matching field names will do.
    struct Tier {
        int EnergyCost;
        float RewardMultiplier;
        int RequiredEnergy;
    };
    const Tier tier{5, 2.0f, 8};
    EXPECT_EQ(EnergySystemRules::GetRequiredEnergy(&tier), 8);
    // A null pointer carries no type to deduce, so the type is spelled out. No tier means no
    // energy is needed.
    EXPECT_EQ(EnergySystemRules::GetRequiredEnergy<Tier>(nullptr), 0);
}

TEST(EnergySystemRulesTest, DailyQuotaKeysFollowTheDate) {
    const DateTime lateEvening(2024, 3, 9, 23, 59, 30);
    EXPECT_EQ(EnergySystemRules::GetDateKey(lateEvening), "2024-03-09");
    EXPECT_FALSE(EnergySystemRules::ShouldResetDailyQuota("2024-03-09", lateEvening));
    EXPECT_TRUE(EnergySystemRules::ShouldResetDailyQuota("2024-03-08", lateEvening));
    // An empty key, with no day stored yet, asks for a reset.
    EXPECT_TRUE(EnergySystemRules::ShouldResetDailyQuota("", lateEvening));
    EXPECT_EQ(EnergySystemRules::TimeUntilNextLocalDay(lateEvening), TimeSpan::FromSeconds(30));
    // Exactly at midnight the whole new day lies ahead, so the wait is a day and not zero.
    EXPECT_EQ(EnergySystemRules::TimeUntilNextLocalDay(DateTime(2024, 3, 10)), TimeSpan::FromDays(1));
}

TEST(EnergySystemRulesTest, RewardedAdCooldownLastsAtLeastAnHour) {
    const char* start = "2024-03-09 10:00:00";
    const DateTime at = DateTime(2024, 3, 9, 10, 0, 0);
    // Zero hours counts as one, so after 59 minutes a minute is left. A start that is empty,
    // unreadable or before 2000 means no cooldown is running. With the largest hour count the end
    // stops at the maximum date instead of overflowing.
    const struct {
        const char* start;
        int hours;
        DateTime now;
        bool expired;
        TimeSpan left;
    } rows[] = {
        {"", 4, at, true, TimeSpan::Zero()},
        {"garbage", 4, at, true, TimeSpan::Zero()},
        {"1999-05-05 00:00:00", 4, at, true, TimeSpan::Zero()},
        {start, 0, at.AddMinutes(59), false, TimeSpan::FromMinutes(1)},
        {start, 0, at.AddHours(1), true, TimeSpan::Zero()},
        {start, 4, at.AddHours(3), false, TimeSpan::FromHours(1)},
        {start, 4, at.AddHours(9), true, TimeSpan::Zero()},
        {start, kIntMax, at.AddYears(7000), false, DateTime::MaxValue() - at.AddYears(7000)},
        {start, 4, at.AddDays(-1), false, TimeSpan::FromHours(4)},  // a start ahead counts as now
    };
    for (const auto& row : rows) {
        EXPECT_EQ(EnergySystemRules::HasRewardedAdCooldownExpired(row.start, row.hours, row.now), row.expired)
            << row.start << " +" << row.hours;
        const TimeSpan left =
            EnergySystemRules::TimeUntilRewardedAdCooldownEnds(row.start, row.hours, row.now);
        // The tolerance is a millionth of the expected wait, which allows for rounding in the row
        // that spans centuries. Where zero is expected, the result must be exactly zero.
        EXPECT_NEAR(left.TotalSeconds(), row.left.TotalSeconds(), row.left.TotalSeconds() * 1e-6)
            << row.start << " +" << row.hours;
    }
}

}  // namespace
}  // namespace game
