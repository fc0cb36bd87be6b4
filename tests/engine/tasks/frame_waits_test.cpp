/*
 * Checks in which phase each kind of frame wait ends. The table test starts a wait through
 * RecordEnd, steps the scheduler a quarter second at a time and compares the recorded phase with
 * the row. Separate tests cover waits begun inside a phase, a delay begun on a clock that has
 * already advanced, and a predicate that throws.
 */
#include "engine/tasks/frame_waits.h"

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/tasks/task.h"
#include "task_test_fixture.h"

namespace engine {
namespace {

// Cannot be mistaken for a phase, since those count up from 0. The test loop also reads it as "not
// ended yet".
constexpr int64_t kNever = -1;

struct WaitCase {
    std::string name;
    // Takes the flag as a pointer because the row is built long before the test body that owns the
    // flag runs.
    std::function<Task<void>(const bool* flag)> wait;
    float timeScale;
    int64_t endPhase;  // phase in which the wait ends (0 = before the first phase, at once)

    // GoogleTest finds this through argument-dependent lookup and prints the row's name instead of
    // its bytes.
    friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

// Records the phase in which the wait ended.
Task<void> RecordEnd(std::function<Task<void>(const bool*)> wait, const bool* flag,
                     const TaskScheduler* scheduler, int64_t* endPhase) {
    Task<void> waiting = wait(flag);
    co_await std::move(waiting);
    *endPhase = scheduler->PhaseCount();
}

template <class MakeWait>
std::function<Task<void>(const bool*)> Awaiting(MakeWait make) {
    // The coroutine wrapper gives waits of different types the one function type that WaitCase
    // holds. make lives in the closure and not in the coroutine's frame; RecordEnd keeps a copy of
    // the closure in its own frame while it waits.
    return [make](const bool* flag) -> Task<void> { co_await make(*flag); };
}

class FrameWaitsTest : public testing::TaskTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(FrameWaitsTest, EndsInTheExpectedPhase) {
    const WaitCase& c = GetParam();
    bool flag = false;
    int64_t endPhase = kNever;
    RecordEnd(c.wait, &flag, &scheduler_, &endPhase).Forget();
    for (int i = 0; i < 8 && endPhase == kNever; ++i) {
        // Set after phase 2 and before phase 3 runs, which is why WaitUntilFlag ends in phase 3.
        if (Phase() == 2) flag = true;
        // At scale 0.5 the scaled clock gains 0.125 per phase, so a delay of 0.5 ends in phase 4.
        // At scale 0 it stands still, and the loop gives up after eight phases.
        Step(0.25, c.timeScale);
    }
    EXPECT_EQ(endPhase, c.endPhase);
}

// Each phase advances the clocks by 0.25 s (the scaled clock times the time scale).
INSTANTIATE_TEST_SUITE_P(
    Waits, FrameWaitsTest,
    ::testing::Values(
        WaitCase{"NextFrame", Awaiting([](const bool&) { return NextFrame(); }), 1, 1},
        WaitCase{"DelayFrame3", Awaiting([](const bool&) { return DelayFrame(3); }), 1, 3},
        WaitCase{"DelayFrame0IsImmediate", Awaiting([](const bool&) { return DelayFrame(0); }), 1, 0},
        WaitCase{"ScaledDelay", Awaiting([](const bool&) { return Delay(0.5); }), 1, 2},
        WaitCase{"ScaledDelayAtHalfSpeed", Awaiting([](const bool&) { return Delay(0.5); }), 0.5f, 4},
        WaitCase{"ScaledDelayAtScaleZeroNeverEnds", Awaiting([](const bool&) { return Delay(0.5); }), 0,
                 kNever},
        WaitCase{"UnscaledDelayAtScaleZero",
                 Awaiting([](const bool&) { return Delay(0.5, DelayType::Unscaled); }), 0, 2},
        WaitCase{"RealtimeDelayAtScaleZero",
                 Awaiting([](const bool&) { return Delay(0.5, DelayType::Realtime); }), 0, 2},
        WaitCase{"ZeroDelayEndsNextPhase", Awaiting([](const bool&) { return Delay(0); }), 1, 1},
        WaitCase{"NaNDelayEndsNextPhase", Awaiting([](const bool&) { return Delay(std::nan("")); }), 1, 1},
        WaitCase{"WaitUntilFlag",
                 Awaiting([](const bool& flag) { return WaitUntil([&flag] { return flag; }); }), 1, 3},
        WaitCase{"WaitUntilTrueIsImmediate",
                 Awaiting([](const bool&) { return WaitUntil([] { return true; }); }), 1, 0}),
    [](const ::testing::TestParamInfo<WaitCase>& row) { return row.param.name; });

using FrameWaitsPhaseTest = testing::TaskTest;

TEST_F(FrameWaitsPhaseTest, WaitStartedDuringAPhaseNeverEndsInThatPhase) {
    std::vector<int64_t> phases;
    // Kept in a named variable because the coroutine reads its captures from the closure each time
    // it resumes.
    auto loop = [&]() -> Task<void> {
        for (int i = 0; i < 3; ++i) {
            // From the second round on, this wait starts inside the phase that ended the one
            // before; if it could end there too, phase numbers would repeat.
            co_await NextFrame();
            phases.push_back(Phase());
        }
        co_await Delay(0);
        phases.push_back(Phase());
    };
    loop().Forget();
    Steps(6);
    EXPECT_EQ(phases, (std::vector<int64_t>{1, 2, 3, 4}));
}

TEST_F(FrameWaitsPhaseTest, DelayCountsFromTheLatestPhaseClock) {
    Steps(3);  // scaled clock at 0.75
    int64_t endPhase = kNever;
    auto wait = [&]() -> Task<void> {
        co_await Delay(0.5);
        endPhase = Phase();
    };
    wait().Forget();
    Steps(3);
    // The delay starts at 0.75 and is due at 1.25, which the clock reaches in phase 5 (5 x 0.25).
    EXPECT_EQ(endPhase, 5);
}

TEST_F(FrameWaitsPhaseTest, FailingPredicateReachesTheAwaiter) {
    int calls = 0;
    std::string caught;
    auto wait = [&]() -> Task<void> {
        try {
            co_await WaitUntil([&] {
                // The first call happens when the wait begins, the second in the next Step. So the
                // exception is thrown while the scheduler is running and must still end up in the
                // awaiter's catch.
                if (++calls == 2) throw std::runtime_error("broken predicate");
                return false;
            });
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    wait().Forget();
    Step();
    EXPECT_EQ(caught, "broken predicate");
}

}  // namespace
}  // namespace engine
