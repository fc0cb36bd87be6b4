/*
 * Drives a countdown as a loop that reports the time left, waits one step and looks again. Each
 * pass works the remainder out afresh from the UTC clock, so waits that run long shift single
 * reports but add up to no error.
 */
#include "core/time/count_down_task.h"

#include "engine/tasks/frame_waits.h"

namespace game {

namespace {

constexpr double kStepSeconds = 1.0;
const std::string kFinishedText = "00:00";

template <class... Args>
bool Callable(const engine::Delegate<Args...>& callback) {
    return !callback.IsEmpty() && !callback.IsTargetDestroyed();
}

}  // namespace

engine::Task<> CountDownTask(engine::DateTime nextTime, engine::Delegate<const std::string&> countDown,
                             engine::Action action, engine::CancellationToken cancellationToken,
                             TimeDisplayFormat displayFormat) {
    // Taken from the callbacks as given: with both empty the task still waits until the end time
    // instead of leaving at the check below.
    const bool anyCallback = !countDown.IsEmpty() || !action.IsEmpty();
    while (!cancellationToken.IsCancellationRequested()) {
        if (anyCallback && !Callable(countDown) && !Callable(action)) co_return;
        const engine::DateTime now = engine::DateTime::UtcNow();
        if (now >= nextTime) {
            if (Callable(countDown)) countDown(kFinishedText);
            // Tested again here because the final countdown call may have destroyed the action's
            // target.
            if (Callable(action)) action();
            co_return;
        }
        if (Callable(countDown)) countDown(DateTimeHelper::FormatTime(nextTime - now, displayFormat));
        const bool waited = co_await engine::Delay(kStepSeconds, engine::DelayType::Scaled, cancellationToken)
                                .SuppressCancellation();
        // False means the wait was canceled, so neither callback runs again.
        if (!waited) co_return;
    }
}

}  // namespace game
