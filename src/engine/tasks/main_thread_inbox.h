#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread from any thread; drained once per task phase.
class MainThreadInbox {
public:
    void Post(std::function<void()> work);

    // Runs everything posted so far, and whatever that work posts, on the calling thread. A failing
    // item is reported to UnhandledTaskErrors and the rest still run.
    void Drain();

    // Drops pending work without running it.
    void Discard();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> draining_;
};

}  // namespace engine
