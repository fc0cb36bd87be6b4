#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "engine/frame_service.h"
#include "engine/frame_time.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/frame_wait_node.h"
#include "engine/tasks/intrusive_list.h"
#include "engine/tasks/main_thread_inbox.h"
#include "engine/tasks/parked_coroutines.h"

namespace engine {

// Resumes waiting tasks on the main thread, once per frame in the task phase. The thread that
// constructs it is the main thread. Construction makes it the current scheduler; destruction
// restores the previous one and destroys the coroutines still waiting on it, on frames or on
// completions (a completion set later resumes nothing).
class TaskScheduler final : public FrameService {
public:
    TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler() override;

    static TaskScheduler* Current();
    // The current scheduler; throws std::logic_error when there is none.
    static TaskScheduler& RequireCurrent();

    // The host announces each frame before its input hooks, so that waits started in them, in Start or
    // in a task count from this frame. Without it (a scheduler stepped by hand) the task phase opens
    // the frame.
    void OnFrameBegin(const FrameTime& time);
    // Drains the inbox, then resumes the waits that were pending when the phase began and are due.
    void OnTaskPhase(const FrameTime& time) override;
    void OnApplicationQuit() override;

    CancellationToken ApplicationQuitToken() const { return applicationQuit_.Token(); }

    // Thread-safe; `work` runs on the main thread in the next task phase (or the current one when
    // posted from work of the running drain).
    void Post(std::function<void()> work) { inbox_.Post(std::move(work)); }

    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    // The time of the frame under way (all zero before the first).
    const FrameTime& Time() const { return time_; }
    // Frames begun so far, the one under way included.
    int64_t FrameCount() const { return frameCount_; }
    // Task phases begun so far.
    int64_t PhaseCount() const { return phaseCount_; }

    void AddWait(detail::FrameWaitNode& wait);
    // The coroutines parked on completions; it outlives this scheduler for late wakes.
    const std::shared_ptr<detail::ParkedCoroutines>& Parked() const { return parked_; }

private:
    TaskScheduler* previous_;
    std::thread::id mainThread_;
    FrameTime time_;
    int64_t frameCount_ = 0;
    int64_t phaseCount_ = 0;
    bool frameAnnounced_ = false;  // OnFrameBegin opened the frame whose task phase is next
    MainThreadInbox inbox_;
    detail::IntrusiveList<detail::FrameWaitNode> waiting_;
    detail::IntrusiveList<detail::FrameWaitNode> due_;
    CancellationTokenSource applicationQuit_;
    std::shared_ptr<detail::ParkedCoroutines> parked_;
};

}  // namespace engine
