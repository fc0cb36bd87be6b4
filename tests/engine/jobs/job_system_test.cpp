/*
 * Runs parallel jobs with different numbers of workers and checks that each index runs once, that
 * results don't depend on the worker count, and that touching a job's arrays too early is
 * reported. A job struct refers to arrays owned by the test, is scheduled in batches and is joined
 * through Complete on its handle, so the arrays have to live until then. With zero workers nothing
 * runs before Complete, which gives the tests a predictable state to check.
 */
#include "engine/jobs/job_system.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

#include "engine/jobs/fixed_array.h"
#include "engine/jobs/wave_job.h"

namespace engine::jobs {
namespace {

constexpr int kCount = 1000;  // not a multiple of the batch size
// 1000 items make 15 full batches, 960 items, and a last one of 40, so the short tail is covered
// too.
constexpr int kBatch = 64;

struct CountingJob {
    FixedArray<int>& hits;
    // The plain increment needs no lock as long as no index is given to two threads.
    void Execute(int index) { ++hits[index]; }
};

void ExpectEachIndexRanOnce(FixedArray<int>& hits, int count) {
    // ASSERT leaves this helper at the first wrong index instead of printing up to 1000 failures;
    // the calling test goes on.
    for (int i = 0; i < count; ++i) ASSERT_EQ(hits[i], 1) << "index " << i;
}

// Builds the same starting values on each call, so that runs with different worker counts can be
// compared byte for byte.
std::vector<float> RunWaves(int workers) {
    FixedArray<float> positions(kCount);
    FixedArray<float> speeds(kCount);
    for (int i = 0; i < kCount; ++i) {
        positions[i] = static_cast<float>(i) * 0.37f;
        // The speeds cycle through seven values from 1.0 to 2.5, so neighbouring entries differ.
        speeds[i] = 1.f + static_cast<float>(i % 7) * 0.25f;
    }
    JobSystem system(workers);
    WaveJob job{positions, speeds, 0.016f};
    // Each round reads the positions the last one wrote, so it must be complete before the next is
    // scheduled. A difference in one bit would carry on into later rounds.
    for (int frame = 0; frame < 20; ++frame) {
        JobHandle handle = system.ScheduleParallelFor(job, kCount, kBatch);
        SetJobDataOwner(handle, positions, speeds);  // workers' own accesses pass the check
        handle.Complete();
    }
    std::vector<float> result(kCount);
    for (int i = 0; i < kCount; ++i) result[static_cast<size_t>(i)] = positions[i];
    return result;
}

TEST(JobSystemTest, ResultsAreBitIdenticalForAnyWorkerCount) {
    // With zero workers all the work is done on the calling thread, which serves as the reference.
    const std::vector<float> inline_ = RunWaves(0);
    for (int workers : {1, 2, 7}) {
        const std::vector<float> parallel = RunWaves(workers);
        // Comparing bytes is stricter than comparing floats: even 0.0 against -0.0 would count as
        // a difference.
        EXPECT_EQ(std::memcmp(inline_.data(), parallel.data(), inline_.size() * sizeof(float)), 0)
            << workers << " workers";
    }
}

TEST(JobSystemTest, EveryIndexRunsExactlyOnceAndCompleteMayBeCalledTwice) {
    for (int workers : {0, 1, 2, 7}) {
        SCOPED_TRACE(::testing::Message() << workers << " workers");
        JobSystem system(workers);
        FixedArray<int> hits(kCount);
        CountingJob job{hits};
        JobHandle handle = system.ScheduleParallelFor(job, kCount, kBatch);
        if (workers == 0) {
            EXPECT_FALSE(handle.IsCompleted()) << "without workers nothing runs before Complete";
        }
        handle.Complete();
        EXPECT_TRUE(handle.IsCompleted());
        // The second call must not run the batches again, or the counts below would read 2.
        handle.Complete();
        ExpectEachIndexRanOnce(hits, kCount);
    }
}

// The scheduling thread wakes one worker and each woken worker the next while batches are left: a job of
// one batch per worker, whose batches wait for one another, is met by all of them before the caller joins
// in. The waits are bounded in wall time, so a lost wake-up fails instead of hanging.
TEST(JobSystemTest, EveryWorkerWakesForAJobWithABatchForEach) {
    using Clock = std::chrono::steady_clock;
    // Execute holds its thread until all expected arrivals are in or the deadline passes, so one
    // quick worker can't take the batches of the others.
    struct MeetingJob {
        std::atomic<int>& arrived;
        int expected;
        Clock::time_point deadline;
        void Execute(int) {
            arrived.fetch_add(1);
            while (arrived.load() < expected && Clock::now() < deadline) std::this_thread::yield();
        }
    };
    constexpr int kWorkers = 3;
    JobSystem system(kWorkers);
    // In the later rounds the workers may have gone idle after a job, so waking them again is
    // tested as well.
    for (int round = 0; round < 3; ++round) {
        std::atomic<int> arrived{0};
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
        MeetingJob job{arrived, kWorkers, deadline};
        JobHandle handle = system.ScheduleParallelFor(job, kWorkers, 1);
        while (arrived.load() < kWorkers && Clock::now() < deadline) std::this_thread::yield();
        // Checked before Complete, because the caller joins in there and could stand in for a
        // worker that never woke.
        EXPECT_EQ(arrived.load(), kWorkers) << "round " << round;
        // Has to come before the round ends: the job refers to arrived, which is destroyed there.
        handle.Complete();
    }
}

// Below the inline count no worker takes a batch: the job waits for Complete and runs on its caller.
TEST(JobSystemTest, AJobBelowTheInlineCountRunsOnTheCallerInComplete) {
    struct ThreadRecordingJob {
        std::vector<std::thread::id>& threads;
        // Each index writes its own slot, so no lock is needed even if several threads take part.
        void Execute(int index) { threads[static_cast<size_t>(index)] = std::this_thread::get_id(); }
    };
    JobSystem system(2);
    // The inline count is 4 * 64 = 256. The sizes give one batch, two batches (65 items) and four
    // batches (255 items, one below the limit), so having several batches isn't enough to bring in
    // the workers.
    for (const int count : {1, kBatch + 1, 4 * kBatch - 1}) {
        SCOPED_TRACE(::testing::Message() << count << " items");
        std::vector<std::thread::id> threads(static_cast<size_t>(count));
        ThreadRecordingJob job{threads};
        JobHandle handle = system.ScheduleParallelFor(job, count, kBatch, 4 * kBatch);
        EXPECT_FALSE(handle.IsCompleted());
        handle.Complete();
        for (const std::thread::id thread : threads) ASSERT_EQ(thread, std::this_thread::get_id());
    }
    // At the inline count the workers take part again; every index still runs once.
    FixedArray<int> hits(4 * kBatch);
    CountingJob job{hits};
    system.ScheduleParallelFor(job, 4 * kBatch, kBatch, 4 * kBatch).Complete();
    ExpectEachIndexRanOnce(hits, 4 * kBatch);
}

#ifdef __linux__
// A process held to one CPU (taskset) counts one, however many the machine has.
TEST(JobSystemTest, UsableCpuCountFollowsTheAffinity) {
    cpu_set_t original;
    ASSERT_EQ(sched_getaffinity(0, sizeof(original), &original), 0);
    // Ends because a running thread has at least one CPU it is allowed to use.
    size_t first = 0;
    while (!CPU_ISSET(first, &original)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    // Counted under the narrow mask but compared after the full one is back, so a failed check
    // doesn't leave the thread on one CPU for later tests.
    const int counted = UsableCpuCount();
    ASSERT_EQ(sched_setaffinity(0, sizeof(original), &original), 0);
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(UsableCpuCount(), CPU_COUNT(&original));
}
#endif

TEST(JobSystemTest, EmptyJobsAndDefaultHandlesAreCompleted) {
    JobSystem system(2);
    FixedArray<int> hits(1);
    CountingJob job{hits};
    EXPECT_TRUE(system.ScheduleParallelFor(job, 0, kBatch).IsCompleted());
    EXPECT_TRUE(JobHandle().IsCompleted());
    JobHandle().Complete();
    EXPECT_EQ(hits[0], 0);
}

TEST(JobSystemTest, ShutdownCompletesAJobThatWasNeverCompleted) {
    for (int workers : {0, 2}) {
        SCOPED_TRACE(::testing::Message() << workers << " workers");
        FixedArray<int> hits(kCount);
        CountingJob job{hits};
        // The handle, the array and the job all live outside the inner scope, because the system
        // finishes the job while it is being destroyed.
        JobHandle handle;
        {
            JobSystem system(workers);
            handle = system.ScheduleParallelFor(job, kCount, kBatch);
        }
        EXPECT_TRUE(handle.IsCompleted());
        handle.Complete();  // the system is gone: returns at once
        ExpectEachIndexRanOnce(hits, kCount);
    }
}

TEST(JobSystemTest, SchedulingPastThePendingLimitCompletesTheOldestJob) {
    // Without workers a job stays pending until something completes it, so the number of pending
    // jobs is known exactly.
    JobSystem system(0);
    std::vector<std::unique_ptr<FixedArray<int>>> hits;
    std::vector<CountingJob> jobs;
    std::vector<JobHandle> handles;
    // The <= makes one job more than the limit, so the last one scheduled forces out the first and
    // no other.
    for (int i = 0; i <= JobSystem::kMaxPendingJobs; ++i)
        hits.push_back(std::make_unique<FixedArray<int>>(1));
    jobs.reserve(hits.size());
    for (auto& array : hits) jobs.push_back(CountingJob{*array});
    // Starts only when the vector of jobs is full, so no job is moved after it has been scheduled.
    for (CountingJob& job : jobs) handles.push_back(system.ScheduleParallelFor(job, 1, kBatch));
    EXPECT_TRUE(handles.front().IsCompleted());
    EXPECT_FALSE(handles[1].IsCompleted());
    for (const JobHandle& handle : handles) handle.Complete();
    for (auto& array : hits) EXPECT_EQ((*array)[0], 1);
}

class JobDataCheckTest : public ::testing::Test {
protected:
    // Static because the handler is a lambda without captures. It keeps its value between tests,
    // so SetUp clears it.
    static inline int violations = 0;
    void SetUp() override {
        if (!kJobDataChecks) GTEST_SKIP() << "job data checks are off in this build";
        violations = 0;
        SetJobDataViolationHandler([](const char*) { ++violations; });
    }
    // gtest calls this even after SetUp has skipped, so it may run when no handler was set.
    void TearDown() override { ResetJobDataViolationHandler(); }
};

TEST_F(JobDataCheckTest, TouchingJobDataBeforeTheJobIsCompletedIsReported) {
    JobSystem system(0);
    FixedArray<int> hits(kCount);
    // The job never uses this array, but it is marked as owned below: access is judged by the
    // mark, not by what the job really touches.
    FixedArray<float> unused(1);
    CountingJob job{hits};
    JobHandle handle = system.ScheduleParallelFor(job, kCount, kBatch);
    SetJobDataOwner(handle, hits, unused);

    static_cast<void>(hits[3]);
    EXPECT_EQ(violations, 1) << "main thread read during the job";
    unused[0] = 1.f;
    EXPECT_EQ(violations, 2) << "main thread write during the job";

    handle.Complete();  // the job's own accesses are not reported
    EXPECT_EQ(violations, 2);
    EXPECT_EQ(hits[3], 1);
    EXPECT_EQ(violations, 2) << "reading after Complete is allowed";

    // Valid indexes end at 999, so this is one past the last.
    static_cast<void>(hits[kCount]);
    EXPECT_EQ(violations, 3) << "index out of range";
}

}  // namespace
}  // namespace engine::jobs
