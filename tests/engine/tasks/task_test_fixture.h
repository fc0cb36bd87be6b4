#pragma once

#include <gtest/gtest.h>

#include "engine/frame_time.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/tasks/unhandled_task_errors.h"

namespace engine::testing {

// A current scheduler stepped by hand, with the unhandled-error record checked after each test.
class TaskTest : public ::testing::Test {
protected:
    void SetUp() override { UnhandledTaskErrors::Clear(); }
    void TearDown() override {
        EXPECT_TRUE(UnhandledTaskErrors::IsEmpty());
        UnhandledTaskErrors::Clear();
    }

    // Advances every clock by `seconds` (the scaled one by `seconds` * `timeScale`), then runs the task
    // phase.
    void Step(double seconds = 0.25, float timeScale = 1) {
        time_.frameCount += 1;
        time_.timeScale = timeScale;
        time_.unscaledDeltaTime = static_cast<float>(seconds);
        time_.deltaTime = static_cast<float>(seconds * timeScale);
        time_.time += seconds * timeScale;
        time_.unscaledTime += seconds;
        time_.realtimeSinceStartup += seconds;
        scheduler_.OnTaskPhase(time_);
    }

    void Steps(int count, float timeScale = 1) {
        for (int i = 0; i < count; ++i) Step(0.25, timeScale);
    }

    int64_t Phase() const { return scheduler_.PhaseCount(); }

    TaskScheduler scheduler_;
    FrameTime time_;
};

}  // namespace engine::testing
