#pragma once

#include <coroutine>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
class TaskScheduler;
}

namespace engine::detail {

// A coroutine suspended on something its scheduler does not step (a completion that any thread may set).
// Exactly one side ends it, whichever takes it off its scheduler's list first: a wake resumes it, the
// scheduler's end destroys it.
struct ParkedCoroutine {
    std::coroutine_handle<> handle;
};

// The coroutines one scheduler has parked. Shared by the scheduler and by whatever will wake them, so a wake
// that comes after the scheduler ended finds it gone instead of following a dangling pointer. Thread-safe.
class ParkedCoroutines : public std::enable_shared_from_this<ParkedCoroutines> {
public:
    explicit ParkedCoroutines(TaskScheduler& scheduler);
    ParkedCoroutines(const ParkedCoroutines&) = delete;
    ParkedCoroutines& operator=(const ParkedCoroutines&) = delete;

    // Main thread.
    void Park(std::shared_ptr<ParkedCoroutine> parked);
    // Resumes the coroutine on the scheduler's main thread: at once when called there, else in its next task
    // phase. Nothing when it was claimed already or the scheduler has ended (which destroyed it).
    void Wake(const std::shared_ptr<ParkedCoroutine>& parked);

    // For the ending scheduler, on the main thread: destroys the coroutines parked now; false when there
    // were none. Destroying one may park or wake others, so the scheduler repeats until this is false.
    bool DestroyParked();
    // For the ending scheduler, last: later wakes do nothing.
    void End();

private:
    // True when `parked` was still listed (and is now not).
    bool Unlist(const std::shared_ptr<ParkedCoroutine>& parked);
    void ResumeOnMainThread(const std::shared_ptr<ParkedCoroutine>& parked);

    const std::thread::id mainThread_;
    std::mutex mutex_;
    TaskScheduler* scheduler_;  // nullptr once ended
    std::vector<std::shared_ptr<ParkedCoroutine>> parked_;
};

}  // namespace engine::detail
