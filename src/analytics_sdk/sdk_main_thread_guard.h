#pragma once

#include <atomic>
#include <cstdint>

namespace game {

// Which thread is the engine's main thread, recorded at boot before the first scene loads. Until then no
// thread counts as the main one.
class SdkMainThreadGuard {
public:
    static void CaptureCurrentThread() { mainThreadId_.store(CurrentThreadId(), std::memory_order_release); }
    static bool IsCurrentThread() {
        return mainThreadId_.load(std::memory_order_acquire) == CurrentThreadId();
    }

private:
    // A number of this process's own per thread, from 1 up; 0 is no thread's.
    static int32_t CurrentThreadId() {
        static std::atomic<int32_t> nextId{1};
        thread_local const int32_t id = nextId.fetch_add(1, std::memory_order_relaxed);
        return id;
    }

    static inline std::atomic<int32_t> mainThreadId_{0};
};

}  // namespace game
