#pragma once

#include <memory>
#include <thread>
#include <vector>

#include "engine/jobs/job_handle.h"

namespace engine::jobs {

// Our own small thread pool for parallel-for jobs over fixed arrays.
//
// Thread contract: ScheduleParallelFor, Complete and IsCompleted are called on one thread (the main
// thread); workers only run batches. A job's Execute(int index) must touch only the entries of its own
// index (and read shared inputs), so its results are the same for any worker count, 0 included: with no
// worker nothing runs until Complete, which runs every batch inline. Define Execute in a source file named
// "*_job.cpp" (or under a jobs/ folder): those are built without floating-point contraction, so the
// arithmetic is the same however the caller's file is built. Jobs do not schedule jobs.
//
// Lifetime: the job object and its data must stay alive and unmoved until the job is completed. The
// system's destruction completes every job still pending (never-completed ones included), then joins the
// workers.
// The CPUs this process may run on (its affinity where the platform tells), at least 1.
int UsableCpuCount();

class JobSystem {
public:
    // Most jobs that may be pending at once; scheduling one more first completes the oldest.
    static constexpr int kMaxPendingJobs = 64;

    explicit JobSystem(int workerCount);
    JobSystem(const JobSystem&) = delete;
    JobSystem& operator=(const JobSystem&) = delete;
    ~JobSystem();

    int WorkerCount() const { return static_cast<int>(workers_.size()); }

    // Runs job.Execute(i) for every i in [0, count), in batches of batchSize consecutive indices (at least
    // 1). Allocates nothing. A count of 0 or less gives a completed handle. A count below inlineBelow is
    // not handed to the workers (waking one costs more than a small job): it runs in Complete, on the
    // calling thread, as with no worker.
    template <class Job>
    JobHandle ScheduleParallelFor(Job& job, int count, int batchSize, int inlineBelow = 0) {
        return Schedule(&job, &RunBatch<Job>, count, batchSize, inlineBelow);
    }

private:
    using BatchFunction = void (*)(void* job, int begin, int end);

    template <class Job>
    static void RunBatch(void* job, int begin, int end) {
        Job& typed = *static_cast<Job*>(job);
        for (int index = begin; index < end; ++index) typed.Execute(index);
    }

    JobHandle Schedule(void* job, BatchFunction run, int count, int batchSize, int inlineBelow);

    std::shared_ptr<JobCore> core_;
    std::vector<std::thread> workers_;
};

}  // namespace engine::jobs
