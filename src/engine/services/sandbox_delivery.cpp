/*
 * Runs a sandbox's answer some task phases after its request, through a detached coroutine.
 * DeliverLater turns the options into a frame count and copies what the coroutine needs, so the
 * caller may change its options before the answer.
 */
#include "engine/services/sandbox_delivery.h"

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_scheduler.h"

namespace engine {

namespace {

Task<void> AnswerAfter(int64_t frames, SandboxDelivery delivery, std::shared_ptr<SandboxCallLog> callLog,
                       std::string call, std::function<void()> answer) {
    std::function<void()> run = std::move(answer);
    co_await DelayFrame(frames);
    // The frame is read here, on the main thread, for an answer of either thread.
    const TaskScheduler* scheduler = TaskScheduler::Current();
    const int64_t frame = scheduler ? scheduler->FrameCount() : 0;
    const auto noted = [&] {
        if (callLog) callLog->Record(call + " answer", frame);
        run();
    };
    if (delivery == SandboxDelivery::WorkerThread) {
        std::thread worker(noted);
        // Joining keeps the references held by noted valid and blocks the main thread until the
        // answer returns, so an answer must not wait for the main thread.
        worker.join();
    } else {
        noted();
    }
}

}  // namespace

void DeliverLater(const SandboxOptions& options, std::function<void()> answer, std::string_view call) {
    int64_t frames = options.answerFrames;
    if (options.delivery == SandboxDelivery::AtFrame) {
        const TaskScheduler* scheduler = TaskScheduler::Current();
        const int64_t now = scheduler ? scheduler->FrameCount() : 0;
        // At frame 10, answerAtFrame 15 gives 5, while answerAtFrame 8 gives -2, which is raised
        // to 1.
        frames = std::max<int64_t>(1, options.answerAtFrame - now);
    }
    AnswerAfter(frames, options.delivery, options.callLog, std::string(call), std::move(answer)).Forget();
}

}  // namespace engine
