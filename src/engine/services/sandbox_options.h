#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// Where a sandbox's answers arrive.
enum class SandboxDelivery {
    // On the main thread, answerFrames task phases after the request.
    MainThread,
    // On a worker thread, answerFrames task phases after the request, as a real service answers.
    WorkerThread,
    // On the main thread in the task phase of frame answerAtFrame (the next one when it has passed).
    AtFrame,
};

// What a sandbox was asked and how it answered: each entry with its thread and the frame it was in.
class SandboxCallLog {
public:
    struct Call {
        std::string name;
        std::thread::id thread;
        int64_t frame = 0;
    };

    // Any thread.
    void Record(std::string_view name, int64_t frame);
    std::vector<Call> Calls() const;

private:
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
};

// How a local sandbox of an outside service behaves.
struct SandboxOptions {
    // Task phases between a request and its answer.
    int answerFrames = 2;
    // Every request fails (once the scripted outcomes are used up).
    bool fail = false;
    SandboxDelivery delivery = SandboxDelivery::MainThread;
    // The frame of SandboxDelivery::AtFrame.
    int64_t answerAtFrame = 0;
    // The outcomes of the next requests in order, true succeeding and false failing.
    std::deque<bool> scriptedOutcomes = {};
    // When set, every request and answer is noted.
    std::shared_ptr<SandboxCallLog> callLog = nullptr;
    std::string failureMessage = "sandbox: service unavailable";

    // Whether the request `call`, made now, fails: the next scripted outcome, else `fail`. Main thread.
    bool NextRequestFails(std::string_view call);
};

}  // namespace engine
