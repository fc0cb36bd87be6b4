#pragma once

#include <any>

#include "engine/tasks/task.h"

namespace game {

// Binds an entry's data to a pooled list item. The list starts the task and never waits for it; a
// failure stays inside the task.
class IDataLoader {
public:
    virtual ~IDataLoader() = default;
    virtual engine::Task<void> SetupData(std::any data) = 0;
};

}  // namespace game
