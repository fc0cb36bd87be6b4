/*
 * Converts between a count of 100 ns ticks and calendar fields, and does date arithmetic on the
 * ticks. Year, month and day are recomputed from the ticks on each call, and arithmetic ends in a
 * range-checked constructor, so a value cannot leave the calendar. The current time comes from a
 * static pair of provider functions, or from the installed device clock where one is empty.
 * Conversions between UTC and local time use the offset of the present moment, not that of the
 * date converted.
 */
#include "engine/text/date_time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/platform/device_clock.h"

namespace engine {
namespace {

// Entry m - 1 is the number of days before month m, and entry 12 the whole year, so neighbouring
// entries differ by a month's length. The second row is for leap years.
constexpr int kDaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

int64_t CheckedTicks(int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) throw std::out_of_range("DateTime out of range");
    return ticks;
}

// Days from 0001-01-01 to the first day of the given year.
int64_t DaysBeforeYear(int year) {
    const int64_t y = year - 1;
    // Counts a leap day for each fourth year, less centuries, plus every fourth century. For 1970,
    // y is 1969: 718685 + 492 - 19 + 4 = 719162 days, which is UnixEpochTicks in days.
    return y * 365 + y / 4 - y / 100 + y / 400;
}

struct CivilDate {
    int year;
    int month;
    int day;
    int dayOfYear;
};

// Peels off whole cycles of 400, 100, 4 and 1 years (146097, 36524, 1461 and 365 days); what
// remains is the zero-based day of the year.
CivilDate ToCivil(int64_t ticks) {
    int64_t days = ticks / TimeSpan::TicksPerDay;
    const int64_t y400 = days / 146097;
    days -= y400 * 146097;
    int64_t y100 = days / 36524;
    // The last day of a 400-year cycle, 146096, divides to 4 centuries; it still belongs to the
    // fourth one, index 3.
    if (y100 == 4) y100 = 3;
    days -= y100 * 36524;
    const int64_t y4 = days / 1461;
    days -= y4 * 1461;
    int64_t y1 = days / 365;
    // Likewise for the leap day's year: day 1460 divides to 4, but is 31 December of year 4, not a
    // day of year 5.
    if (y1 == 4) y1 = 3;
    days -= y1 * 365;
    const int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const auto& before = kDaysBeforeMonth[DateTime::IsLeapYear(year) ? 1 : 0];
    // Entry 12 exceeds any remaining day number, so the search ends at December at the latest.
    int month = 1;
    while (days >= before[month]) ++month;
    return {year, month, static_cast<int>(days - before[month - 1] + 1), static_cast<int>(days + 1)};
}

struct Clock {
    std::function<std::chrono::system_clock::time_point()> utc;
    std::function<int()> offsetMinutes;
};

Clock& NowClock() {
    static Clock clock;
    return clock;
}

DateTime AddUnits(const DateTime& value, double units, int64_t ticksPerUnit) {
    const double ticks = units * static_cast<double>(ticksPerUnit);
    // Must come before the cast: converting NaN or a double beyond int64_t is undefined. AddTicks
    // then makes the exact check against this value.
    if (std::isnan(ticks) || std::fabs(ticks) > static_cast<double>(DateTime::MaxTicks)) {
        throw std::out_of_range("DateTime out of range");
    }
    return value.AddTicks(static_cast<int64_t>(ticks));
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(CheckedTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    // The order matters: year and month are known to be valid before DaysInMonth is asked, which
    // throws for a bad month itself.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw std::out_of_range("DateTime component out of range");
    }
    const int64_t days =
        DaysBeforeYear(year) + kDaysBeforeMonth[IsLeapYear(year) ? 1 : 0][month - 1] + (day - 1);
    ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) {
    // 2000 is a leap year, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("month out of range");
    const auto& before = kDaysBeforeMonth[IsLeapYear(year) ? 1 : 0];
    // February of a leap year: 60 - 31 = 29.
    return before[month] - before[month - 1];
}

void DateTime::SetNowProvider(std::function<std::chrono::system_clock::time_point()> utc,
                              std::function<int()> offsetMinutes) {
    // Replaces both functions together; passing empty ones goes back to the device clock.
    NowClock() = Clock{std::move(utc), std::move(offsetMinutes)};
}

DateTime DateTime::UtcNow() {
    const Clock& clock = NowClock();
    return FromTimePoint(clock.utc ? clock.utc() : DeviceClock::Current()->UtcNow());
}

int DateTime::UtcOffsetMinutes() {
    const Clock& clock = NowClock();
    return clock.offsetMinutes ? clock.offsetMinutes()
                               : static_cast<int>(DeviceClock::Current()->UtcOffset().count());
}

// UtcNow is of kind Utc, so the conversion does shift it by the offset.
DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::Today() {
    return Now().Date();
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point utc) {
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
        utc.time_since_epoch());
    return DateTime(UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Dividing the bounds, rather than multiplying the input first, keeps the product below from
    // overflowing. The range is -62135596800 to 253402300799.
    constexpr int64_t maxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    constexpr int64_t minSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    if (seconds < minSeconds || seconds > maxSeconds) throw std::out_of_range("Unix seconds out of range");
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    // Same guard as for seconds, in milliseconds.
    constexpr int64_t maxMilliseconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    constexpr int64_t minMilliseconds = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    if (milliseconds < minMilliseconds || milliseconds > maxMilliseconds) {
        throw std::out_of_range("Unix milliseconds out of range");
    }
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

int DateTime::Year() const {
    return ToCivil(ticks_).year;
}
int DateTime::Month() const {
    return ToCivil(ticks_).month;
}
int DateTime::Day() const {
    return ToCivil(ticks_).day;
}
int DateTime::DayOfYear() const {
    return ToCivil(ticks_).dayOfYear;
}

DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const {
    return AddTicks(span.Ticks());
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Written as differences because ticks_ + ticks could overflow; with ticks_ between 0 and
    // MaxTicks neither side can.
    if (ticks > MaxTicks - ticks_ || ticks < -ticks_) throw std::out_of_range("DateTime out of range");
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddUnits(*this, milliseconds, TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddUnits(*this, seconds, TimeSpan::TicksPerSecond);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddUnits(*this, minutes, TimeSpan::TicksPerMinute);
}
DateTime DateTime::AddHours(double hours) const {
    return AddUnits(*this, hours, TimeSpan::TicksPerHour);
}
DateTime DateTime::AddDays(double days) const {
    return AddUnits(*this, days, TimeSpan::TicksPerDay);
}

DateTime DateTime::AddMonths(int months) const {
    // 120000 months are 10000 years, more than the calendar spans, so no valid result is refused,
    // and the int sum below cannot overflow.
    if (months < -120000 || months > 120000) throw std::out_of_range("months out of range");
    const CivilDate date = ToCivil(ticks_);
    // Months counted from year 0. 31 January 2024 plus 1 gives 24289, which splits into year 2024
    // and month 2; the day is then clamped to 29.
    const int total = date.year * 12 + (date.month - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    // Also catches negative totals, whose remainder would give a month below 1, before the month
    // is used.
    if (year < 1 || year > 9999) throw std::out_of_range("DateTime out of range");
    const int day = std::min(date.day, DaysInMonth(year, month));
    // Adding the time of day as a span keeps ticks finer than the constructor's milliseconds.
    return DateTime(year, month, day, 0, 0, 0, 0, kind_).Add(TimeOfDay());
}

DateTime DateTime::AddYears(int years) const {
    // Keeps years * 12 within what AddMonths accepts. 29 February plus one year becomes 28
    // February through its clamp.
    if (years < -10000 || years > 10000) throw std::out_of_range("years out of range");
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // With an offset of 120 minutes, 10:00 local becomes 08:00 UTC. Near the ends of the calendar
    // the shift can throw.
    return SpecifyKind(AddMinutes(-UtcOffsetMinutes()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return SpecifyKind(AddMinutes(UtcOffsetMinutes()), DateTimeKind::Local);
}

// Unspecified values are not shifted here, whereas ToUniversalTime would treat them as local.
int64_t DateTime::UtcTicks() const {
    return kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    using Clock = std::chrono::system_clock;
    // The system clock may be finer than a tick and then spans fewer years than the calendar.
    const Ticks sinceEpoch(UtcTicks() - UnixEpochTicks);
    // A 64-bit nanosecond clock reaches only about 292 years either side of 1970; without this
    // check the final cast would overflow for later or earlier dates.
    const auto limit = std::chrono::duration_cast<Ticks>(Clock::duration::max());
    if (sinceEpoch > limit || sinceEpoch < -limit)
        throw std::out_of_range("DateTime beyond the system clock");
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(sinceEpoch));
}

int64_t DateTime::ToUnixSeconds() const {
    // Each side is divided before subtracting. Ticks are not negative, so this rounds down: one
    // tick before the epoch gives -1, where dividing the difference would give 0.
    return UtcTicks() / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
    // Rounds down in the same way, so half a millisecond before the epoch is -1.
    return UtcTicks() / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

}  // namespace engine
