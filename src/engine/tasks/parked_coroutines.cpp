#include "engine/tasks/parked_coroutines.h"

#include <algorithm>

#include "engine/tasks/task_scheduler.h"

namespace engine::detail {

ParkedCoroutines::ParkedCoroutines(TaskScheduler& scheduler)
    : mainThread_(std::this_thread::get_id()), scheduler_(&scheduler) {}

void ParkedCoroutines::Park(std::shared_ptr<ParkedCoroutine> parked) {
    std::lock_guard lock(mutex_);
    parked_.push_back(std::move(parked));
}

void ParkedCoroutines::Wake(const std::shared_ptr<ParkedCoroutine>& parked) {
    if (std::this_thread::get_id() == mainThread_) {
        // Only this thread ends the scheduler, so it cannot end while the coroutine resumes.
        ResumeOnMainThread(parked);
        return;
    }
    std::lock_guard lock(mutex_);
    if (scheduler_ == nullptr) return;
    // Posted under the lock: the scheduler cannot end between the test and the post. Work it discards
    // unrun leaves the coroutine listed, and so destroyed with the others.
    scheduler_->Post([self = shared_from_this(), parked] { self->ResumeOnMainThread(parked); });
}

void ParkedCoroutines::ResumeOnMainThread(const std::shared_ptr<ParkedCoroutine>& parked) {
    if (Unlist(parked)) parked->handle.resume();
}

bool ParkedCoroutines::Unlist(const std::shared_ptr<ParkedCoroutine>& parked) {
    std::lock_guard lock(mutex_);
    auto found = std::find(parked_.begin(), parked_.end(), parked);
    if (found == parked_.end()) return false;
    parked_.erase(found);
    return true;
}

bool ParkedCoroutines::DestroyParked() {
    std::vector<std::shared_ptr<ParkedCoroutine>> ending;
    {
        std::lock_guard lock(mutex_);
        ending.swap(parked_);
    }
    for (const auto& parked : ending) parked->handle.destroy();
    return !ending.empty();
}

void ParkedCoroutines::End() {
    std::lock_guard lock(mutex_);
    scheduler_ = nullptr;
    parked_.clear();
}

}  // namespace engine::detail
