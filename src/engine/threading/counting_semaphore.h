#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {

// A semaphore with a ceiling: a release at the ceiling is ignored (std::counting_semaphore makes that
// undefined). Any thread may release or acquire.
class CountingSemaphore {
public:
    CountingSemaphore(int initialCount, int maxCount);
    CountingSemaphore(const CountingSemaphore&) = delete;
    CountingSemaphore& operator=(const CountingSemaphore&) = delete;

    void Release();
    // Takes one count, waiting until deadline at most; false when the deadline passed first.
    bool TryAcquireUntil(std::chrono::steady_clock::time_point deadline);
    bool TryAcquire() { return TryAcquireUntil(std::chrono::steady_clock::time_point::min()); }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    int count_;
    const int maxCount_;
};

}  // namespace engine
