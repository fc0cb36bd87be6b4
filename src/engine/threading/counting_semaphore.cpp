/*
 * Counts permits under a mutex and wakes one waiter per accepted release.
 */
#include "engine/threading/counting_semaphore.h"

#include <algorithm>

namespace engine {

// The ceiling is at least 1 and the start is clamped to it: (5, 0) gives 1 of 1.
CountingSemaphore::CountingSemaphore(int initialCount, int maxCount)
    : count_(std::clamp(initialCount, 0, std::max(maxCount, 1))), maxCount_(std::max(maxCount, 1)) {}

void CountingSemaphore::Release() {
    {
        std::lock_guard lock(mutex_);
        if (count_ >= maxCount_) return;
        ++count_;
    }
    released_.notify_one();
}

bool CountingSemaphore::TryAcquireUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    // The predicate is tested before waiting, so a past deadline still takes an available count.
    if (!released_.wait_until(lock, deadline, [this] { return count_ > 0; })) return false;
    --count_;
    return true;
}

}  // namespace engine
