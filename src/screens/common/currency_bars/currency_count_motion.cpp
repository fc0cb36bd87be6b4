/*
 * Turns a balance change into a timed wait and then a ramp of rounded figures, which the owner
 * writes to its text as Step returns them.
 */
#include "screens/common/currency_bars/currency_count_motion.h"

#include <cmath>

namespace game {

void CurrencyCountMotion::Show(int value) {
    Cancel();
    shownValue_ = value;
}

void CurrencyCountMotion::Schedule() {
    waiting_ = true;
    waitLeft_ = kCountDelaySeconds;
    countFrom_ = shownValue_;
}

void CurrencyCountMotion::Cancel() {
    waiting_ = false;
    count_.Stop();
}

std::optional<int> CurrencyCountMotion::Step(float seconds, const std::function<int()>& readBalance) {
    if (waiting_) {
        // With steps of 0.2 s the 0.3 s wait goes to 0.1, then to -0.1: the second step reads the
        // balance and starts the ramp, and the third asks it for the first figure.
        waitLeft_ -= seconds;
        if (waitLeft_ > 0) return std::nullopt;
        waiting_ = false;
        const int target = readBalance ? readBalance() : shownValue_;
        count_.Start(static_cast<float>(countFrom_), static_cast<float>(target), kCountSeconds);
        shownValue_ = target;
        return std::nullopt;
    }
    const std::optional<float> value = count_.Step(seconds);
    if (!value) return std::nullopt;
    return static_cast<int>(std::lround(*value));
}

}  // namespace game
