#pragma once

#include <functional>

#include "engine/services/sandbox_options.h"

namespace engine {

// Runs `answer` after options.answerFrames task phases of the current scheduler, on the main thread or,
// with answerOffMainThread, on a worker thread that the main thread joins. Dropped when the scheduler goes.
void DeliverLater(const SandboxOptions& options, std::function<void()> answer);

}  // namespace engine
