#pragma once

#include <string>

#include "engine/tasks/task.h"

namespace engine {

struct ServicesCoreOptions {
    std::string environmentName;
};

// The engine's shared services core that other outside services sit on.
class ServicesCore {
public:
    virtual ~ServicesCore() = default;
    // May throw before it starts; the task fails when initialisation does.
    virtual Task<void> InitializeAsync(ServicesCoreOptions options) = 0;
};

}  // namespace engine
