#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/haptics/device_vibrator.h"

namespace engine {

// Desktop back-end: feels nothing and keeps every accepted request in order.
class RecordingVibrator final : public DeviceVibrator {
public:
    enum class Kind { OneShot, Pattern, Cancel };

    struct Call {
        Kind kind = Kind::OneShot;
        std::vector<int64_t> timings;  // one entry for a one-shot
        std::vector<int> amplitudes;   // one entry for a one-shot
        int repeat = -1;

        friend bool operator==(const Call&, const Call&) = default;
    };

    explicit RecordingVibrator(bool hasVibrator = true) : hasVibrator_(hasVibrator) {}

    bool HasVibrator() const override { return hasVibrator_; }
    void SetHasVibrator(bool hasVibrator) { hasVibrator_ = hasVibrator; }

    const std::vector<Call>& calls() const { return calls_; }
    void Clear() { calls_.clear(); }

protected:
    void DoVibrate(int64_t milliseconds, int amplitude) override;
    void DoVibratePattern(std::span<const int64_t> timings, std::span<const int> amplitudes,
                          int repeat) override;
    void DoCancel() override;

private:
    bool hasVibrator_;
    std::vector<Call> calls_;
};

}  // namespace engine
