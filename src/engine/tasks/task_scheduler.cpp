/*
 * Steps suspended coroutines once per task phase. Waits enter waiting_, move to due_ when a phase
 * opens, and return to waiting_ if they must go on. The inbox runs between the move and the tests,
 * so waits its work starts are first tested next phase.
 */
#include "engine/tasks/task_scheduler.h"

#include <atomic>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

std::atomic<TaskScheduler*> current{nullptr};

}  // namespace

TaskScheduler::TaskScheduler()
    : previous_(current.exchange(this)),
      mainThread_(std::this_thread::get_id()),
      parked_(std::make_shared<detail::ParkedCoroutines>(*this)) {}

TaskScheduler::~TaskScheduler() {
    // Destroying a coroutine may destroy the ones awaiting it, and their destructors may add waits, park
    // or post resumes.
    do {
        // Queued resumes may refer to waits destroyed below, so they are dropped first in each
        // pass.
        inbox_.Discard();
        for (;;) {
            detail::FrameWaitNode* wait = due_.PopFront();
            if (wait == nullptr) wait = waiting_.PopFront();
            if (wait == nullptr) break;
            wait->Handle().destroy();
        }
    } while (parked_->DestroyParked());
    parked_->End();
    TaskScheduler* self = this;
    // Restores the previous scheduler if this one is still current; one installed later stays.
    current.compare_exchange_strong(self, previous_);
}

TaskScheduler* TaskScheduler::Current() {
    return current.load();
}

TaskScheduler& TaskScheduler::RequireCurrent() {
    TaskScheduler* scheduler = Current();
    if (scheduler == nullptr) throw std::logic_error("No task scheduler is current");
    return *scheduler;
}

void TaskScheduler::OnFrameBegin(const FrameTime& time) {
    ++frameCount_;
    frameAnnounced_ = true;
    time_ = time;
}

void TaskScheduler::OnTaskPhase(const FrameTime& time) {
    ++phaseCount_;
    // With 4 frames counted, OnFrameBegin makes it 5 and the phase keeps 5; without that call the
    // phase itself counts 5.
    if (!std::exchange(frameAnnounced_, false)) ++frameCount_;
    time_ = time;
    // Only waits that began before this phase may end in it.
    due_.TakeAll(waiting_);
    inbox_.Drain();
    while (detail::FrameWaitNode* wait = due_.PopFront()) {
        if (!wait->ResumeIfDue(time_, frameCount_)) waiting_.PushBack(*wait);
    }
}

void TaskScheduler::OnApplicationQuit() {
    applicationQuit_.Cancel();
}

void TaskScheduler::AddWait(detail::FrameWaitNode& wait) {
    waiting_.PushBack(wait);
}

}  // namespace engine
