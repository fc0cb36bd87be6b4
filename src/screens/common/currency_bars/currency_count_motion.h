#pragma once

#include <functional>
#include <optional>

#include "engine/tween/ramp.h"

namespace game {

// A bar's figure counting to a new balance. A change waits kCountDelaySeconds and then counts linearly,
// over kCountSeconds, from the figure shown at the change to the balance read when the wait ends; a later
// change or Show supersedes the wait and the count before it. It lives inside its bar and is stepped by
// the bar's frame update, so a bar that is disabled (Cancel) or destroyed is never written afterwards.
// Main thread only.
class CurrencyCountMotion {
public:
    static constexpr float kCountDelaySeconds = 0.3f;
    static constexpr float kCountSeconds = 0.5f;

    // The figure written last (or the one a started count ends on).
    int shownValue() const { return shownValue_; }
    // True while a change waits or a count runs.
    bool busy() const { return waiting_ || count_.running(); }

    // The figure is written at once: drops any wait or count.
    void Show(int value);
    // The balance changed: (re)starts the wait, counting later from the figure shown now.
    void Schedule();
    // Drops any wait or count; the figure stays as written.
    void Cancel();
    // Advances by seconds of game time; readBalance gives the target when the wait ends. Returns the
    // figure to write in this step, or none.
    std::optional<int> Step(float seconds, const std::function<int()>& readBalance);

private:
    int shownValue_ = 0;
    int countFrom_ = 0;
    bool waiting_ = false;
    float waitLeft_ = 0;
    engine::Ramp count_;
};

}  // namespace game
