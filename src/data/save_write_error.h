#pragma once

#include <string>

#include "engine/tasks/unhandled_task_errors.h"

namespace game {

// The save file could not be written; the previous save is still in place. It is logged before it leaves
// the save store's saves and the data manager's replace, so a save nobody awaits is not reported again as
// an unhandled failure.
class SaveWriteError : public engine::LoggedFailure {
public:
    explicit SaveWriteError(const std::string& what) : engine::LoggedFailure(what) {}
};

}  // namespace game
