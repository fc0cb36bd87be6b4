/*
 * Queues work under a mutex and runs it in batches on the draining thread.
 */
#include "engine/tasks/main_thread_inbox.h"

#include "engine/tasks/unhandled_task_errors.h"

namespace engine {

void MainThreadInbox::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadInbox::Drain() {
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (pending_.empty()) return;
            pending_.swap(draining_);
        }
        // Runs with the mutex free, so work may Post: its items land in pending_ and run in the
        // loop's next pass.
        for (auto& work : draining_) {
            try {
                work();
            } catch (...) {
                UnhandledTaskErrors::ReportFailure(std::current_exception());
            }
        }
        draining_.clear();
    }
}

void MainThreadInbox::Discard() {
    std::lock_guard lock(mutex_);
    pending_.clear();
}

}  // namespace engine
