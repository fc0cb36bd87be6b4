#pragma once

#include <functional>

namespace game {

// The points of a set install at which a process may be killed, in order: before each file is staged,
// before the marker, before each rename, before the marker goes.
enum class InstallStep { Staging, Marking, Renaming, Unmarking };

// Called at each point of a set install; does nothing unless a test sets it (to stop the process there).
std::function<void(InstallStep)>& InstallStepHook();

}  // namespace game
