#pragma once

#include <functional>
#include <string_view>

#include "engine/services/sandbox_options.h"

namespace engine {

// Runs `answer` where options.delivery says: after options.answerFrames task phases of the current
// scheduler on the main thread or on a worker thread that the main thread joins, or at frame
// options.answerAtFrame. Noted in the call log as `call` with " answer". Dropped when the scheduler goes.
void DeliverLater(const SandboxOptions& options, std::function<void()> answer,
                  std::string_view call = "request");

}  // namespace engine
