/*
 * Decides whether a sandbox request fails and keeps a log of requests and answers behind a mutex.
 */
#include "engine/services/sandbox_options.h"

#include "engine/tasks/task_scheduler.h"

namespace engine {

void SandboxCallLog::Record(std::string_view name, int64_t frame) {
    std::lock_guard lock(mutex_);
    // Takes the calling thread's id, so Record has to run on the thread being noted.
    calls_.push_back({std::string(name), std::this_thread::get_id(), frame});
}

std::vector<SandboxCallLog::Call> SandboxCallLog::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

bool SandboxOptions::NextRequestFails(std::string_view call) {
    if (callLog) {
        const TaskScheduler* scheduler = TaskScheduler::Current();
        callLog->Record(call, scheduler ? scheduler->FrameCount() : 0);
    }
    if (scriptedOutcomes.empty()) return fail;
    // With true and false scripted and fail off, three requests succeed, fail and succeed.
    const bool succeeds = scriptedOutcomes.front();
    scriptedOutcomes.pop_front();
    return !succeeds;
}

}  // namespace engine
