/*
 * Turns the number of failures in a row into a jittered wait; each NextDelay call counts one more
 * failure.
 */
#include "analytics_sdk/upload_backoff.h"

#include <algorithm>

namespace game {

UploadBackoff::UploadBackoff(std::chrono::milliseconds firstDelay, std::chrono::milliseconds maxDelay)
    : firstDelay_(firstDelay), maxDelay_(std::max(firstDelay, maxDelay)) {}

std::chrono::milliseconds UploadBackoff::NextDelay(double unitRandom) {
    std::chrono::milliseconds delay = firstDelay_;
    // With the defaults the calls give 10, 20, 40, 80, 160 and then 300 s before jitter; 320 is
    // cut to the ceiling.
    for (int doubling = 0; doubling < failures_ && delay < maxDelay_; ++doubling) delay *= 2;
    delay = std::min(delay, maxDelay_);
    failures_ = std::min(failures_ + 1, 32);
    const double jitter = 0.8 + 0.4 * std::clamp(unitRandom, 0.0, 0.999999);
    return std::chrono::milliseconds(static_cast<int64_t>(static_cast<double>(delay.count()) * jitter));
}

}  // namespace game
