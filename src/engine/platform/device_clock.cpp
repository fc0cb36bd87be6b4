#include "engine/platform/device_clock.h"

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

}  // namespace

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

std::chrono::minutes RealDeviceClock::UtcOffset() const {
    // Picks up a zone change made while the game runs.
    ::tzset();
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return std::chrono::minutes{0};
    return std::chrono::minutes{local.tm_gmtoff / 60};
}

ShiftedDeviceClock::ShiftedDeviceClock(std::shared_ptr<DeviceClock> base,
                                       std::chrono::system_clock::duration shift)
    : base_(base ? std::move(base) : std::make_shared<RealDeviceClock>()), shift_(shift) {}

DeviceClock::TimePoint ShiftedDeviceClock::UtcNow() const {
    return base_->UtcNow() + shift_;
}

std::chrono::minutes ShiftedDeviceClock::UtcOffset() const {
    return base_->UtcOffset();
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

std::chrono::minutes FakeDeviceClock::UtcOffset() const {
    std::lock_guard lock(mutex_);
    return zone_.OffsetAt(now_);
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
