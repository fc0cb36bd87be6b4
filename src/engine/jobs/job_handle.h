#pragma once

#include <cstdint>
#include <memory>

namespace engine::jobs {

class JobCore;

// One scheduled job. Complete and IsCompleted are for the thread that schedules (the main thread). A
// default handle, and a handle whose job has finished, read as completed; a handle may outlive its
// JobSystem (whose shutdown completes every job).
class [[nodiscard]] JobHandle {
public:
    JobHandle() = default;

    // Returns once every batch has run, running the batches no worker has taken on this thread (all of
    // them without workers). A second call returns at once.
    void Complete() const;
    bool IsCompleted() const;

private:
    friend class JobSystem;
    JobHandle(std::shared_ptr<JobCore> core, int slot, std::uint32_t generation)
        : core_(std::move(core)), slot_(slot), generation_(generation) {}

    std::shared_ptr<JobCore> core_;
    int slot_ = -1;
    std::uint32_t generation_ = 0;
};

}  // namespace engine::jobs
