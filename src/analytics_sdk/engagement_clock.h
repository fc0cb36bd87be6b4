#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/platform/device_clock.h"

namespace game {

// Foreground time since the SDK started: stopped while the application is paused.
class IEngagementClock {
public:
    virtual ~IEngagementClock() = default;
    virtual int64_t ElapsedMilliseconds() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

// Over the monotonic reading of the device clock installed at its creation; runs from then. Not locked: the
// tracker calls it under its own lock.
class StopwatchEngagementClock : public IEngagementClock {
public:
    StopwatchEngagementClock() : clock_(engine::DeviceClock::Current()), runningSince_(Now()) {}

    int64_t ElapsedMilliseconds() const override {
        std::chrono::steady_clock::duration total = accumulated_;
        if (running_) total += Now() - runningSince_;
        return std::chrono::duration_cast<std::chrono::milliseconds>(total).count();
    }
    void Start() override {
        if (running_) return;
        running_ = true;
        runningSince_ = Now();
    }
    void Stop() override {
        if (!running_) return;
        accumulated_ += Now() - runningSince_;
        running_ = false;
    }

private:
    std::chrono::steady_clock::time_point Now() const { return clock_->MonotonicNow(); }

    std::shared_ptr<engine::DeviceClock> clock_;

    bool running_ = true;
    std::chrono::steady_clock::time_point runningSince_;
    std::chrono::steady_clock::duration accumulated_{0};
};

}  // namespace game
