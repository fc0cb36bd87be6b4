#pragma once

#include <chrono>
#include <memory>
#include <mutex>

namespace engine {

// The device's wall clock and time zone. All game time of day comes through the installed clock.
class DeviceClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~DeviceClock() = default;
    virtual TimePoint UtcNow() const = 0;
    // Offset of the device's local zone from UTC at the current time.
    virtual std::chrono::minutes UtcOffset() const = 0;
    TimePoint LocalNow() const { return UtcNow() + UtcOffset(); }

    // The installed clock; the real one until another is installed.
    static std::shared_ptr<DeviceClock> Current();
    // Installs a clock; nullptr puts the real one back.
    static void Install(std::shared_ptr<DeviceClock> clock);
};

// The operating system's clock and zone (from the zone database, not the process locale).
class RealDeviceClock : public DeviceClock {
public:
    TimePoint UtcNow() const override;
    std::chrono::minutes UtcOffset() const override;
};

// Another clock shifted by a fixed amount (development clock travel); its zone is the other clock's.
class ShiftedDeviceClock : public DeviceClock {
public:
    // A null base is the real clock.
    ShiftedDeviceClock(std::shared_ptr<DeviceClock> base, std::chrono::system_clock::duration shift);

    TimePoint UtcNow() const override;
    std::chrono::minutes UtcOffset() const override;

private:
    std::shared_ptr<DeviceClock> base_;
    std::chrono::system_clock::duration shift_;
};

// A clock that moves only when told to.
class FakeDeviceClock : public DeviceClock {
public:
    explicit FakeDeviceClock(TimePoint start = TimePoint{},
                             std::chrono::minutes offset = std::chrono::minutes{0})
        : now_(start), offset_(offset) {}

    TimePoint UtcNow() const override;
    std::chrono::minutes UtcOffset() const override;

    void Set(TimePoint utc);
    void Advance(std::chrono::system_clock::duration step);
    void SetUtcOffset(std::chrono::minutes offset);

private:
    mutable std::mutex mutex_;
    TimePoint now_;
    std::chrono::minutes offset_;
};

}  // namespace engine
