/*
 * Measures how fast the scheduler resumes coroutines that wait for the next frame. The tasks are
 * started before timing and share one step counter, which becomes the items processed, so the
 * reported rate is per resume, not per frame.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/frame_time.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_scheduler.h"

namespace {

engine::Task<void> StepEveryFrame(engine::CancellationToken token, int64_t* steps) {
    for (;;) {
        // Suppressed cancellation arrives as false instead of an exception; the coroutine then
        // ends without counting a step.
        bool stepped = co_await engine::NextFrame(token).SuppressCancellation();
        if (!stepped) co_return;
        ++*steps;
    }
}

// One frame in which every waiting task resumes once and waits again.
void BM_TaskPhaseResumesWaitingTasks(benchmark::State& state) {
    engine::TaskScheduler scheduler;
    engine::CancellationTokenSource stop;
    int64_t steps = 0;
    // Every coroutine keeps a pointer to steps, which must therefore outlive their last resume.
    for (int64_t i = 0; i < state.range(0); ++i) StepEveryFrame(stop.Token(), &steps).Forget();
    engine::FrameTime time;
    for (auto _ : state) {
        time.frameCount += 1;
        scheduler.OnTaskPhase(time);
    }
    stop.Cancel();
    benchmark::DoNotOptimize(steps);
    state.SetItemsProcessed(steps);
}
BENCHMARK(BM_TaskPhaseResumesWaitingTasks)->Arg(1000);

}  // namespace
