#pragma once

#include <chrono>

namespace game {

// The pause before the next upload wave after failed ones: the first delay, doubled per further failure
// up to the ceiling, each time scaled by a jitter in [0.8, 1.2).
class UploadBackoff {
public:
    static constexpr std::chrono::milliseconds DefaultFirstDelay{10'000};
    static constexpr std::chrono::milliseconds DefaultMaxDelay{300'000};

    UploadBackoff(std::chrono::milliseconds firstDelay = DefaultFirstDelay,
                  std::chrono::milliseconds maxDelay = DefaultMaxDelay);

    // The delay after one more failure; unitRandom in [0, 1) picks the jitter.
    std::chrono::milliseconds NextDelay(double unitRandom);
    // A delivery ends the series.
    void Reset() { failures_ = 0; }

private:
    std::chrono::milliseconds firstDelay_;
    std::chrono::milliseconds maxDelay_;
    int failures_ = 0;
};

}  // namespace game
