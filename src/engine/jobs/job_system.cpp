#include "engine/jobs/job_system.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

#include "engine/jobs/job_data_guard.h"

namespace engine::jobs {

namespace {
thread_local int insideJobDepth = 0;
}

bool IsInsideJob() {
    return insideJobDepth > 0;
}

int UsableCpuCount() {
#ifdef __linux__
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// One job's description and progress. The scheduling thread writes the description before the job is
// queued (under the queue lock) and reuses a slot only once all its batches are done. Workers take batches
// through `claims`, which holds the generation in its high half and the next batch in its low half, so a
// worker still holding an old generation never takes a batch of the slot's next job.
struct JobSlot {
    void* job = nullptr;
    void (*run)(void*, int, int) = nullptr;
    int count = 0;
    int batchSize = 1;
    int batchCount = 0;
    std::uint32_t generation = 0;  // written under the queue lock
    std::atomic<std::uint64_t> claims{0};
    std::atomic<int> doneBatches{0};
};

class JobCore {
public:
    struct Entry {
        int slot;
        std::uint32_t generation;
    };

    std::array<JobSlot, JobSystem::kMaxPendingJobs> slots;
    int nextSlot = 0;

    std::mutex mutex;
    std::condition_variable workAvailable;
    int sleepers = 0;  // workers waiting on workAvailable
    // Queued jobs, oldest first; a fixed ring so that scheduling allocates nothing.
    std::array<Entry, JobSystem::kMaxPendingJobs> queue{};
    int queueStart = 0;
    int queueSize = 0;
    bool stopping = false;

    static std::uint64_t Claims(std::uint32_t generation, int batch) {
        return (std::uint64_t{generation} << 32) | static_cast<std::uint32_t>(batch);
    }

    bool IsDone(const JobSlot& slot, std::uint32_t generation) const {
        return slot.generation != generation ||
               slot.doneBatches.load(std::memory_order_acquire) >= slot.batchCount;
    }

    // Runs batches of the slot's job of that generation until none is left to take.
    static void RunBatches(JobSlot& slot, std::uint32_t generation, void* job, void (*run)(void*, int, int),
                           int count, int batchSize, int batchCount) {
        std::uint64_t claim = slot.claims.load(std::memory_order_relaxed);
        for (;;) {
            if (static_cast<std::uint32_t>(claim >> 32) != generation) return;
            const int batch = static_cast<int>(claim & 0xffffffffu);
            if (batch >= batchCount) return;
            if (!slot.claims.compare_exchange_weak(claim, claim + 1, std::memory_order_acq_rel)) continue;
            const int begin = batch * batchSize;
            ++insideJobDepth;
            run(job, begin, std::min(count, begin + batchSize));
            --insideJobDepth;
            if (slot.doneBatches.fetch_add(1, std::memory_order_acq_rel) + 1 == batchCount) {
                slot.doneBatches.notify_all();
            }
            claim = slot.claims.load(std::memory_order_relaxed);
        }
    }

    void Complete(int index, std::uint32_t generation) {
        JobSlot& slot = slots[static_cast<std::size_t>(index)];
        if (IsDone(slot, generation)) return;
        RunBatches(slot, generation, slot.job, slot.run, slot.count, slot.batchSize, slot.batchCount);
        for (int done = slot.doneBatches.load(std::memory_order_acquire); done < slot.batchCount;
             done = slot.doneBatches.load(std::memory_order_acquire)) {
            slot.doneBatches.wait(done, std::memory_order_acquire);
        }
    }

    void CompleteAll() {
        for (int i = 0; i < JobSystem::kMaxPendingJobs; ++i) {
            Complete(i, slots[static_cast<std::size_t>(i)].generation);
        }
    }

    void WorkerLoop() {
        for (;;) {
            Entry entry{};
            void* job = nullptr;
            void (*run)(void*, int, int) = nullptr;
            int count = 0;
            int batchSize = 1;
            int batchCount = 0;
            bool wakeAnother = false;
            {
                std::unique_lock lock(mutex);
                while (!stopping && queueSize == 0) {
                    ++sleepers;
                    workAvailable.wait(lock);
                    --sleepers;
                }
                if (queueSize == 0) return;
                entry = queue[static_cast<std::size_t>(queueStart)];
                const JobSlot& slot = slots[static_cast<std::size_t>(entry.slot)];
                if (slot.generation != entry.generation) {
                    PopFront();
                    continue;
                }
                job = slot.job;
                run = slot.run;
                count = slot.count;
                batchSize = slot.batchSize;
                batchCount = slot.batchCount;
                const int taken = static_cast<int>(slot.claims.load(std::memory_order_relaxed) & 0xffffffffu);
                wakeAnother = sleepers > 0 && (batchCount - taken > 1 || queueSize > 1);
            }
            // Wake-ups cascade: each worker that finds more than one batch left wakes one more, so the
            // scheduling thread pays for a single wake-up and no worker wakes to find nothing.
            if (wakeAnother) workAvailable.notify_one();
            RunBatches(slots[static_cast<std::size_t>(entry.slot)], entry.generation, job, run, count,
                       batchSize, batchCount);
            std::lock_guard lock(mutex);
            // Every batch is taken: the job leaves the queue (unless another worker removed it already).
            if (queueSize > 0) {
                const Entry& front = queue[static_cast<std::size_t>(queueStart)];
                if (front.slot == entry.slot && front.generation == entry.generation) PopFront();
            }
        }
    }

    // Appends under the lock. A full ring holds entries of jobs that the scheduling thread completed itself
    // before any worker came to them; those are dropped first.
    void Push(Entry entry) {
        if (queueSize == JobSystem::kMaxPendingJobs) {
            int kept = 0;
            for (int i = 0; i < queueSize; ++i) {
                const Entry queued =
                    queue[static_cast<std::size_t>((queueStart + i) % JobSystem::kMaxPendingJobs)];
                if (!IsDone(slots[static_cast<std::size_t>(queued.slot)], queued.generation)) {
                    queue[static_cast<std::size_t>((queueStart + kept) % JobSystem::kMaxPendingJobs)] =
                        queued;
                    ++kept;
                }
            }
            queueSize = kept;
        }
        queue[static_cast<std::size_t>((queueStart + queueSize) % JobSystem::kMaxPendingJobs)] = entry;
        ++queueSize;
    }

    void PopFront() {
        queueStart = (queueStart + 1) % JobSystem::kMaxPendingJobs;
        --queueSize;
    }
};

void JobHandle::Complete() const {
    if (core_) core_->Complete(slot_, generation_);
}

bool JobHandle::IsCompleted() const {
    return !core_ || core_->IsDone(core_->slots[static_cast<std::size_t>(slot_)], generation_);
}

JobSystem::JobSystem(int workerCount) : core_(std::make_shared<JobCore>()) {
    const int count = std::max(0, workerCount);
    workers_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) workers_.emplace_back([core = core_.get()] { core->WorkerLoop(); });
}

JobSystem::~JobSystem() {
    core_->CompleteAll();
    {
        std::lock_guard lock(core_->mutex);
        core_->stopping = true;
    }
    core_->workAvailable.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

JobHandle JobSystem::Schedule(void* job, BatchFunction run, int count, int batchSize, int inlineBelow) {
    if (count <= 0) return {};
    JobCore& core = *core_;
    const int index = core.nextSlot;
    core.nextSlot = (index + 1) % kMaxPendingJobs;
    JobSlot& slot = core.slots[static_cast<std::size_t>(index)];
    // The ring has come round to a job still pending: that job is the oldest, finish it first.
    core.Complete(index, slot.generation);

    const int size = std::max(1, batchSize);
    const bool toWorkers = !workers_.empty() && count >= inlineBelow;
    std::uint32_t generation = 0;
    {
        std::lock_guard lock(core.mutex);
        generation = ++slot.generation;
        slot.job = job;
        slot.run = run;
        slot.count = count;
        slot.batchSize = size;
        slot.batchCount = (count - 1) / size + 1;
        slot.doneBatches.store(0, std::memory_order_relaxed);
        slot.claims.store(JobCore::Claims(generation, 0), std::memory_order_release);
        if (toWorkers) core.Push({index, generation});
    }
    // One worker; it wakes more while batches are left for them.
    if (toWorkers) core.workAvailable.notify_one();
    return JobHandle(core_, index, generation);
}

}  // namespace engine::jobs
