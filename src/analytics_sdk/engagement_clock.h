#pragma once

#include <chrono>
#include <cstdint>

namespace game {

// Foreground time since the SDK started: stopped while the application is paused.
class IEngagementClock {
public:
    virtual ~IEngagementClock() = default;
    virtual int64_t ElapsedMilliseconds() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

// Over the monotonic clock; runs from its creation. Not locked: the tracker calls it under its own lock.
class StopwatchEngagementClock : public IEngagementClock {
public:
    StopwatchEngagementClock() : runningSince_(std::chrono::steady_clock::now()) {}

    int64_t ElapsedMilliseconds() const override {
        std::chrono::steady_clock::duration total = accumulated_;
        if (running_) total += std::chrono::steady_clock::now() - runningSince_;
        return std::chrono::duration_cast<std::chrono::milliseconds>(total).count();
    }
    void Start() override {
        if (running_) return;
        running_ = true;
        runningSince_ = std::chrono::steady_clock::now();
    }
    void Stop() override {
        if (!running_) return;
        accumulated_ += std::chrono::steady_clock::now() - runningSince_;
        running_ = false;
    }

private:
    bool running_ = true;
    std::chrono::steady_clock::time_point runningSince_;
    std::chrono::steady_clock::duration accumulated_{0};
};

}  // namespace game
