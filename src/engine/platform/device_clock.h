#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace engine {

// The device's clocks: the wall clock (UTC date and time) with its time zone, and a monotonic clock. All
// game time of day comes through the installed clock; so does every elapsed time the game measures. Only
// this folder reads the system's clocks. Thread-safe.
class DeviceClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using MonotonicPoint = std::chrono::steady_clock::time_point;

    virtual ~DeviceClock() = default;
    virtual TimePoint UtcNow() const = 0;
    // Offset of the device's local zone from UTC at the UTC instant.
    virtual std::chrono::minutes UtcOffsetAt(TimePoint utc) const = 0;
    // Real time since some start; a change of the device's date or zone never moves it.
    virtual MonotonicPoint MonotonicNow() const = 0;

    // Offset of the device's local zone from UTC at the current time.
    std::chrono::minutes UtcOffset() const { return UtcOffsetAt(UtcNow()); }
    TimePoint LocalNow() const { return UtcToLocal(UtcNow()); }

    // Local wall times are time points that read the wall clock's date and time as if they were UTC.
    TimePoint UtcToLocal(TimePoint utc) const { return utc + UtcOffsetAt(utc); }
    // The instant a local wall time names. A time the zone skips (a gap, clocks set forward) gives the
    // first instant after the gap; a time it shows twice (an overlap, clocks set back) the earlier one.
    TimePoint LocalToUtc(TimePoint local) const;

    // The installed clock; the real one until another is installed.
    static std::shared_ptr<DeviceClock> Current();
    // Installs a clock; nullptr puts the real one back.
    static void Install(std::shared_ptr<DeviceClock> clock);
};

// The operating system's clocks and zone (from the zone database, not the process locale).
class RealDeviceClock : public DeviceClock {
public:
    TimePoint UtcNow() const override;
    std::chrono::minutes UtcOffsetAt(TimePoint utc) const override;
    MonotonicPoint MonotonicNow() const override;

    // The system's monotonic clock, whatever clock is installed: for bounds that must end in real time.
    static MonotonicPoint SystemMonotonicNow();
};

// Another clock shifted by a fixed amount (development clock travel); its zone and monotonic clock are the
// other clock's.
class ShiftedDeviceClock : public DeviceClock {
public:
    // A null base is the real clock.
    ShiftedDeviceClock(std::shared_ptr<DeviceClock> base, std::chrono::system_clock::duration shift);

    TimePoint UtcNow() const override;
    std::chrono::minutes UtcOffsetAt(TimePoint utc) const override;
    MonotonicPoint MonotonicNow() const override;

private:
    std::shared_ptr<DeviceClock> base_;
    std::chrono::system_clock::duration shift_;
};

// A fixed zone with at most one daylight-saving period: `daylightShift` is added to the standard offset
// from the UTC instant `daylightStart` (included) to `daylightEnd` (excluded).
struct FakeTimeZone {
    std::chrono::minutes standardOffset{0};
    std::chrono::minutes daylightShift{0};
    std::optional<DeviceClock::TimePoint> daylightStart;
    std::optional<DeviceClock::TimePoint> daylightEnd;

    std::chrono::minutes OffsetAt(DeviceClock::TimePoint utc) const;
};

// A clock that moves only when told to. Its monotonic reading starts at the clock's epoch.
class FakeDeviceClock : public DeviceClock {
public:
    explicit FakeDeviceClock(TimePoint start = TimePoint{},
                             std::chrono::minutes offset = std::chrono::minutes{0})
        : now_(start) {
        zone_.standardOffset = offset;
    }

    TimePoint UtcNow() const override;
    std::chrono::minutes UtcOffsetAt(TimePoint utc) const override;
    MonotonicPoint MonotonicNow() const override;

    // Time passes: both readings move.
    void Step(std::chrono::system_clock::duration step);
    // The device's date is set (by the user or the network): the monotonic reading stays.
    void JumpDevice(std::chrono::system_clock::duration jump);
    void Set(TimePoint utc);
    // The same as JumpDevice.
    void Advance(std::chrono::system_clock::duration step);
    // A fixed zone of this offset.
    void SetUtcOffset(std::chrono::minutes offset);
    void SetZone(FakeTimeZone zone);

private:
    mutable std::mutex mutex_;
    TimePoint now_;
    MonotonicPoint monotonic_{};
    FakeTimeZone zone_;
};

}  // namespace engine
