#include "engine/platform/device_clock.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace engine {
namespace {

struct InstalledClock {
    std::mutex mutex;
    std::shared_ptr<DeviceClock> clock = std::make_shared<RealDeviceClock>();
};

InstalledClock& Installed() {
    static InstalledClock installed;
    return installed;
}

// Zones differ from UTC by at most a day either way: every instant that can show a wall time lies
// within a day of it.
constexpr std::chrono::hours kWidestOffset{24};

}  // namespace

DeviceClock::TimePoint DeviceClock::LocalToUtc(TimePoint local) const {
    // Around one offset change the offsets a day before and a day after are those of either side.
    const std::chrono::minutes before = UtcOffsetAt(local - kWidestOffset);
    const std::chrono::minutes after = UtcOffsetAt(local + kWidestOffset);
    const TimePoint early = local - std::max(before, after);
    const TimePoint late = local - std::min(before, after);
    // The earlier instant that shows the wall time wins (an overlap shows it twice).
    if (UtcOffsetAt(early) == std::max(before, after)) return early;
    if (UtcOffsetAt(late) == std::min(before, after)) return late;
    // A gap: the wall clock jumped over the time between late and early's readings. The change lies in
    // (early, late]; the first instant whose offset is the later side's is the end of the gap.
    auto low = std::chrono::floor<std::chrono::seconds>(early);
    auto high = std::chrono::ceil<std::chrono::seconds>(late);
    while (high - low > std::chrono::seconds{1}) {
        const auto middle = low + (high - low) / 2;
        if (UtcOffsetAt(middle) == after) {
            high = middle;
        } else {
            low = middle;
        }
    }
    return high;
}

std::shared_ptr<DeviceClock> DeviceClock::Current() {
    auto& installed = Installed();
    std::lock_guard lock(installed.mutex);
    return installed.clock;
}

void DeviceClock::Install(std::shared_ptr<DeviceClock> clock) {
    auto& installed = Installed();
    std::lock_guard lock(installed.mutex);
    installed.clock = clock ? std::move(clock) : std::make_shared<RealDeviceClock>();
}

DeviceClock::TimePoint RealDeviceClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

DeviceClock::MonotonicPoint RealDeviceClock::MonotonicNow() const {
    return SystemMonotonicNow();
}

DeviceClock::MonotonicPoint RealDeviceClock::SystemMonotonicNow() {
    return std::chrono::steady_clock::now();
}

std::chrono::minutes RealDeviceClock::UtcOffsetAt(TimePoint utc) const {
    // Picks up a zone change made while the game runs.
    ::tzset();
    const std::time_t instant = std::chrono::floor<std::chrono::seconds>(utc).time_since_epoch().count();
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr) return std::chrono::minutes{0};
    return std::chrono::minutes{local.tm_gmtoff / 60};
}

ShiftedDeviceClock::ShiftedDeviceClock(std::shared_ptr<DeviceClock> base,
                                       std::chrono::system_clock::duration shift)
    : base_(base ? std::move(base) : std::make_shared<RealDeviceClock>()), shift_(shift) {}

DeviceClock::TimePoint ShiftedDeviceClock::UtcNow() const {
    return base_->UtcNow() + shift_;
}

std::chrono::minutes ShiftedDeviceClock::UtcOffsetAt(TimePoint utc) const {
    return base_->UtcOffsetAt(utc);
}

DeviceClock::MonotonicPoint ShiftedDeviceClock::MonotonicNow() const {
    return base_->MonotonicNow();
}

std::chrono::minutes FakeTimeZone::OffsetAt(DeviceClock::TimePoint utc) const {
    const bool daylight = daylightStart && daylightEnd && utc >= *daylightStart && utc < *daylightEnd;
    return daylight ? standardOffset + daylightShift : standardOffset;
}

DeviceClock::TimePoint FakeDeviceClock::UtcNow() const {
    std::lock_guard lock(mutex_);
    return now_;
}

std::chrono::minutes FakeDeviceClock::UtcOffsetAt(TimePoint utc) const {
    std::lock_guard lock(mutex_);
    return zone_.OffsetAt(utc);
}

DeviceClock::MonotonicPoint FakeDeviceClock::MonotonicNow() const {
    std::lock_guard lock(mutex_);
    return monotonic_;
}

void FakeDeviceClock::Step(std::chrono::system_clock::duration step) {
    std::lock_guard lock(mutex_);
    now_ += step;
    monotonic_ += std::chrono::duration_cast<MonotonicPoint::duration>(step);
}

void FakeDeviceClock::JumpDevice(std::chrono::system_clock::duration jump) {
    std::lock_guard lock(mutex_);
    now_ += jump;
}

void FakeDeviceClock::Set(TimePoint utc) {
    std::lock_guard lock(mutex_);
    now_ = utc;
}

void FakeDeviceClock::Advance(std::chrono::system_clock::duration step) {
    JumpDevice(step);
}

void FakeDeviceClock::SetUtcOffset(std::chrono::minutes offset) {
    FakeTimeZone zone;
    zone.standardOffset = offset;
    SetZone(zone);
}

void FakeDeviceClock::SetZone(FakeTimeZone zone) {
    std::lock_guard lock(mutex_);
    zone_ = zone;
}

}  // namespace engine
