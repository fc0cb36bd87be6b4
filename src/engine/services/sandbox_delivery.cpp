#include "engine/services/sandbox_delivery.h"

#include <thread>
#include <utility>

#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"

namespace engine {

namespace {

Task<void> AnswerAfter(int frames, bool offMainThread, std::function<void()> answer) {
    std::function<void()> run = std::move(answer);
    co_await DelayFrame(frames);
    if (offMainThread) {
        std::thread worker(run);
        worker.join();
    } else {
        run();
    }
}

}  // namespace

void DeliverLater(const SandboxOptions& options, std::function<void()> answer) {
    AnswerAfter(options.answerFrames, options.answerOffMainThread, std::move(answer)).Forget();
}

}  // namespace engine
