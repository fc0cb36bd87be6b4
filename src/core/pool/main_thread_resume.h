#pragma once

#include <coroutine>

#include "engine/tasks/task_scheduler.h"

namespace game {

// Awaitable that goes on at once on the main thread and otherwise resumes there in the next task phase.
class MainThreadResume {
public:
    MainThreadResume() : scheduler_(engine::TaskScheduler::RequireCurrent()) {}

    bool await_ready() const { return scheduler_.IsMainThread(); }
    void await_suspend(std::coroutine_handle<> handle) {
        scheduler_.Post([handle] { handle.resume(); });
    }
    void await_resume() const {}

private:
    engine::TaskScheduler& scheduler_;
};

}  // namespace game
