/*
 * Records the environment and can fail in two ways: InitializeAsync is no coroutine, so
 * throwOnStart throws out of the call itself, before anything is recorded, while options.fail
 * throws inside the returned task after the delay.
 */
#include "engine/services/sandbox_services_core.h"

#include <stdexcept>
#include <utility>

#include "engine/tasks/frame_waits.h"

namespace engine {

namespace {

Task<void> FinishAfter(int frames, bool fail, std::string message) {
    std::string failure = std::move(message);
    co_await DelayFrame(frames);
    if (fail) throw std::runtime_error(failure);
}

}  // namespace

Task<void> SandboxServicesCore::InitializeAsync(ServicesCoreOptions coreOptions) {
    if (throwOnStart) throw std::runtime_error(options.failureMessage);
    environments_->push_back(std::move(coreOptions.environmentName));
    return FinishAfter(options.answerFrames, options.fail, options.failureMessage);
}

}  // namespace engine
