/*
 * Collects actions from any thread in one locked queue and runs them in the manager's update.
 * Delayed actions and the periodic routine event enter the same queue, so they share its order and
 * its handling of failures. Each update first advances the routine timer, then drains the queue.
 */
#include "core/time/game_time_manager.h"

#include <deque>
#include <iterator>
#include <mutex>
#include <utility>

#include "engine/platform/static_resets.h"
#include "engine/scene/guarded_call.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"
#include "engine/time.h"

namespace game {

namespace {

using ActionQueue = std::deque<engine::Action>;

struct MainThreadQueue {
    std::mutex mutex;
    ActionQueue actions;
};

// Built on first use, so code that runs during static initialisation finds a ready queue.
MainThreadQueue& Queue() {
    static MainThreadQueue queue;
    return queue;
}

// Work queued before this boot belongs to objects that are gone.
const engine::StaticResetRegistration kGameTimeManagerReset{"GameTimeManager", [] {
                                                                std::lock_guard lock(Queue().mutex);
                                                                Queue().actions.clear();
                                                            }};

engine::Task<> QueueAfter(engine::Action action, float delaySeconds) {
    co_await engine::Delay(delaySeconds, engine::DelayType::Scaled);
    // Queued rather than called here, so the action takes its turn behind work already waiting.
    GameTimeManager::ExecuteOnMainThread(std::move(action));
}

}  // namespace

void GameTimeManager::ExecuteOnMainThread(engine::Action action) {
    if (action.IsEmpty()) return;
    MainThreadQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    queue.actions.push_back(std::move(action));
}

void GameTimeManager::DispatchDelayedOnMainThread(engine::Action action, float delaySeconds) {
    if (!Instance()) return;
    QueueAfter(std::move(action), delaySeconds).Forget();
}

void GameTimeManager::Update() {
    elapsed_ += engine::Time::deltaTime();
    // The comparison is strict and the timer restarts from zero: with 0.5 s frames and a 2 s
    // period, the fourth frame reaches 2.0 and does nothing, the fifth raises. One long frame
    // causes a single raise.
    if (TimeUpdateRoutine < elapsed_) {
        elapsed_ = 0;
        // Queued before the drain below, so it runs in this same update after earlier work, unless
        // an action ahead of it fails.
        ExecuteOnMainThread(engine::Action::Closure(this, [this] { OnUpdateRoutine.Invoke(); }));
    }
    RunQueuedActions();
}

void GameTimeManager::RunQueuedActions() {
    MainThreadQueue& queue = Queue();
    ActionQueue batch;
    for (;;) {
        {
            std::lock_guard lock(queue.mutex);
            if (queue.actions.empty()) return;
            // Takes the whole queue in one step under the lock. The actions then run unlocked,
            // because one that calls ExecuteOnMainThread would otherwise lock a mutex its own
            // thread holds. The outer loop picks up what they add.
            batch.swap(queue.actions);
        }
        while (!batch.empty()) {
            const engine::Action action = std::move(batch.front());
            // Removed before the call, so an action that throws is not put back with the rest.
            batch.pop_front();
            if (action.IsTargetDestroyed()) continue;
            try {
                action();
            } catch (...) {
                engine::LogCaughtFailure(
                    "GameTimeManager: a queued main-thread action (the rest wait for the next frame)");
                std::lock_guard lock(queue.mutex);
                // The unrun rest goes ahead of newer work: if A of A, B, C queues D and then
                // throws, the next frame runs B, C, D.
                batch.insert(batch.end(), std::make_move_iterator(queue.actions.begin()),
                             std::make_move_iterator(queue.actions.end()));
                queue.actions.swap(batch);
                return;
            }
        }
    }
}

}  // namespace game
