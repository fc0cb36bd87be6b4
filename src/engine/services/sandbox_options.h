#pragma once

#include <string>

namespace engine {

// How a local sandbox of an outside service behaves.
struct SandboxOptions {
    // Task phases between a request and its answer.
    int answerFrames = 2;
    // Every request fails.
    bool fail = false;
    // Answers arrive on a worker thread instead of the main thread.
    bool answerOffMainThread = false;
    std::string failureMessage = "sandbox: service unavailable";
};

}  // namespace engine
