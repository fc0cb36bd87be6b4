#pragma once

#include <string>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace game::testing {

// Records how a task ended: "done" or "canceled" (any other failure reaches the caller).
inline engine::Task<void> Watch(engine::Task<void> task, std::string* outcome) {
    try {
        co_await std::move(task);
        *outcome = "done";
    } catch (const engine::OperationCanceledException&) {
        *outcome = "canceled";
    }
}

}  // namespace game::testing
