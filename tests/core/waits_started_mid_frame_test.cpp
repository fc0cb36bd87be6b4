/*
 * Checks how many frames a wait lasts when it begins partway through a frame. Each row names a
 * phase, and BeginInNextFrame arranges for a callback to run in that phase of frame 3, after the
 * fixture has stepped two frames. The callback starts waits or a pool prewarm, and the test then
 * steps the host and compares frame numbers or child counts. The expected numbers are the same for
 * every phase.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "core/action_sealed.h"
#include "core/pool/pool_holder.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/frame_waits.h"
#include "engine/test_host.h"
#include "engine/time.h"

namespace game {
namespace {

// Where in frame S the wait is started.
enum class StartPhase { Start, InputHook, Task, Update };

struct Row {
    const char* name;
    StartPhase phase;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// Behaviours that run `begin` once, in their Start or in their first Update.
class StartsInStart : public engine::Behaviour {
public:
    // Must be set before the first Start, since an empty std::function throws when called.
    std::function<void()> begin;
    void Start() override { begin(); }
};

class StartsInUpdate : public engine::Behaviour {
public:
    std::function<void()> begin;
    void Update() override {
        // Emptying begin before the call makes later Updates do nothing. The null check also lets
        // the pool test use this behaviour as a plain prefab with no begin.
        if (begin) std::exchange(begin, nullptr)();
    }
};

constexpr int64_t kStartFrame = 3;

class WaitsStartedMidFrameTest : public ::testing::TestWithParam<Row> {
protected:
    // Steps frames 1 and 2, so the next Step is frame 3.
    WaitsStartedMidFrameTest() { test.Step(static_cast<int>(kStartFrame) - 1); }

    static int64_t Frame() { return engine::Time::frameCount(); }

    // Runs `begin` in frame kStartFrame (the next one), in the row's phase.
    void BeginInNextFrame(std::function<void()> begin) {
        switch (GetParam().phase) {
            case StartPhase::Start:
                engine::GameObject::Create("starter")->AddComponent<StartsInStart>()->begin =
                    std::move(begin);
                break;
            case StartPhase::InputHook:
                test.host().AddInputHook([begin = std::move(begin)] {
                    // Nothing here removes the hook, so the frame check keeps begin out of later
                    // frames.
                    if (Frame() == kStartFrame) begin();
                });
                break;
            case StartPhase::Task:
                // The task starts waiting while frame 2 is current, so it resumes and calls begin
                // in frame 3.
                RunAfterNextFrame(std::move(begin)).Forget();
                break;
            case StartPhase::Update:
                engine::GameObject::Create("starter")->AddComponent<StartsInUpdate>()->begin =
                    std::move(begin);
                break;
        }
    }

    static engine::Task<> RunAfterNextFrame(std::function<void()> begin) {
        co_await engine::NextFrame();
        begin();
    }

    // The result goes through a raw pointer, so endFrame must outlive the wait.
    static engine::Task<> NoteEnd(engine::Task<> wait, int64_t* endFrame) {
        co_await std::move(wait);
        *endFrame = Frame();
    }

    engine::TestHost test;
};

engine::Task<> AwaitNextFrame() {
    co_await engine::NextFrame();
}

engine::Task<> AwaitOneSecond() {
    co_await engine::Delay(1.0);
}

TEST_P(WaitsStartedMidFrameTest, WaitEndsCountedFromTheFrameThatStartsIt) {
    int64_t startFrame = -1;
    int64_t nextFrameEnd = -1, delayEnd = -1, invokeEnd = -1;
    ActionSealed<> registry;
    registry.Register(ActionSealed<>::Handler::Closure([&invokeEnd] { invokeEnd = Frame(); }));
    BeginInNextFrame([&] {
        startFrame = Frame();
        NoteEnd(AwaitNextFrame(), &nextFrameEnd).Forget();
        NoteEnd(AwaitOneSecond(), &delayEnd).Forget();
        registry.InvokeAsync().Forget();
    });
    // Runs frames 3 to 72. The longest wait ends in frame 63, while the locals captured by
    // reference still exist.
    test.Step(70);

    ASSERT_EQ(startFrame, kStartFrame);
    EXPECT_EQ(nextFrameEnd - startFrame, 1) << "NextFrame";
    EXPECT_EQ(delayEnd - startFrame, 60) << "Delay(1 s) at 60 frames a second";
    EXPECT_EQ(invokeEnd - startFrame, 1) << "InvokeAsync";
}

TEST_P(WaitsStartedMidFrameTest, PrewarmMakesOneFullBatchInEachFrame) {
    auto* holder = engine::GameObject::Create("PoolHolder")->AddComponent<PoolHolder>();
    auto* shot = engine::GameObject::Create("Shot")->AddComponent<StartsInUpdate>();
    BeginInNextFrame([holder, shot] { holder->PrewarmAsync(shot, 12, "Shot", 4).Forget(); });

    std::vector<int> madeByFrame;
    // Counted before the first step, so the batch made in the starting frame shows up as a
    // difference.
    int before = holder->transform()->childCount();
    for (int frame = 0; frame < 4; ++frame) {
        test.Step();
        const int now = holder->transform()->childCount();
        madeByFrame.push_back(now - before);
        before = now;
    }
    // 12 objects in batches of 4 take frames 3, 4 and 5, the starting frame included, and frame 6
    // adds none.
    EXPECT_EQ(madeByFrame, (std::vector<int>{4, 4, 4, 0}));
}

INSTANTIATE_TEST_SUITE_P(EveryPhase, WaitsStartedMidFrameTest,
                         ::testing::Values(Row{"Start", StartPhase::Start},
                                           Row{"InputHook", StartPhase::InputHook},
                                           Row{"Task", StartPhase::Task}, Row{"Update", StartPhase::Update}),
                         [](const ::testing::TestParamInfo<Row>& row) { return row.param.name; });

}  // namespace
}  // namespace game
