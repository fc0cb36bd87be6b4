/*
 * Records the order in which a frame calls its participants and compares it with a fixed list.
 * Probes, animators, an input hook, a run mode, an event listener and two tasks write their tags
 * to one shared log while the host steps two frames. The update groups are template arguments of
 * the probes, so the expected order rests on the groups and not on the order of creation. The
 * whole recording is made twice to show that it repeats.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/animated_component.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"
#include "engine/test_host.h"
#include "recording_run_mode.h"
#include "run/gameplay_manager.h"
#include "run/run_update_groups.h"

namespace game {
namespace {

using Log = std::vector<std::string>;

// Writes its tag in update or late update; its groups are the run's.
template <int Group, int LateGroup, bool Late>
struct Probe : engine::Behaviour {
    // The groups are constants of the type, so each group needs its own instantiation, while the
    // tag is given to each object.
    static constexpr int kUpdateGroup = Group;
    static constexpr int kLateUpdateGroup = LateGroup;
    Probe(Log* logTo, std::string name) : log(logTo), tag(std::move(name)) {}
    // Logged whatever Late says, so each probe adds one start line, and only in the first frame.
    void Start() override { log->push_back(tag + ":start"); }
    void Update() override {
        if (!Late) log->push_back(tag);
    }
    void LateUpdate() override {
        if (Late) log->push_back(tag);
    }
    Log* log;
    std::string tag;
};

// The phase that is not under test gets the default group and stays silent, so a probe appears
// once per frame.
template <int Group>
using UpdateProbe = Probe<Group, engine::kDefaultUpdateGroup, false>;
template <int LateGroup>
using LateProbe = Probe<engine::kDefaultUpdateGroup, LateGroup, true>;

// Logs no start, which is why the expected list has start lines for the six probes but none for
// the animators.
struct AnimatorProbe : engine::AnimatedComponent {
    AnimatorProbe(Log* logTo, std::string name) : log(logTo), tag(std::move(name)) {}
    void AdvanceAnimation(const engine::FrameTime&) override { log->push_back(tag); }
    Log* log;
    std::string tag;
};

// Waits before its first write, so calling it logs nothing until a frame resumes it. It never
// returns and keeps the pointer, so the log must outlive it.
engine::Task<> EveryFrame(Log* log, std::string tag) {
    for (;;) {
        co_await engine::NextFrame();
        log->push_back(tag);
    }
}

// Builds a run in Loop with one of each kind of frame participant, made in an order unlike the frame's,
// and records two frames.
Log RecordTwoFrames() {
    // Declared before the host and therefore destroyed after it, because hooks, components and
    // tasks hold its address.
    Log log;
    // The frame length shows up in the log as the 0.250000 of OnRunUpdate, so the two must change
    // together.
    engine::TestHost host{{.frameSeconds = 0.25f}};
    host.host().AddInputHook([&log] { log.push_back("input"); });
    engine::GameObject* scene = engine::GameObject::Create("scene");
    scene->AddComponent<LateProbe<engine::kDefaultUpdateGroup>>(&log, "presentation");
    scene->AddComponent<UpdateProbe<engine::kDefaultUpdateGroup>>(&log, "other");
    scene->AddComponent<AnimatorProbe>(&log, "animator 1");
    scene->AddComponent<UpdateProbe<kEnemyProjectileUpdateGroup>>(&log, "enemy projectile");
    scene->AddComponent<LateProbe<kCollisionLateUpdateGroup>>(&log, "collision");
    scene->AddComponent<UpdateProbe<kHeroProjectileUpdateGroup>>(&log, "hero projectile");
    scene->AddComponent<AnimatorProbe>(&log, "animator 2");
    scene->AddComponent<UpdateProbe<kPlayerGameplayStatsUpdateGroup>>(&log, "stats");
    auto* gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
    gameplay->SetRunMode(std::make_unique<testing::RecordingRunMode>(&log));
    gameplay->ChangeState(GameplayState::Ready);
    GameplayManager::OnUpdateEvent += MulticastDelegate<float>::Handler::Closure(
        [&log](float) { log.emplace_back("OnUpdateEvent listener"); });
    EveryFrame(&log, "task A").Forget();
    EveryFrame(&log, "task B").Forget();
    host.Step(2);
    return log;
}

TEST(FrameOrderTest, ARecordedFrameListsItsCallsInTheDocumentedOrderTheSameInTwoRuns) {
    const Log frame = {"mode:OnRunUpdate 0.250000",
                       "mode:TryGetForcedOutcome",
                       "OnUpdateEvent listener",
                       "stats",
                       "hero projectile",
                       "enemy projectile",
                       "other",
                       "animator 1",
                       "animator 2",
                       "collision",
                       "presentation"};
    // Starts come in order of creation, after input and before the tasks, and only once. The first
    // frame thus has 9 + 11 lines and the second 3 + 11, which makes 34.
    Log expected = {"input",           "presentation:start",    "other:start", "enemy projectile:start",
                    "collision:start", "hero projectile:start", "stats:start", "task A",
                    "task B"};
    expected.insert(expected.end(), frame.begin(), frame.end());
    expected.insert(expected.end(), {"input", "task A", "task B"});
    expected.insert(expected.end(), frame.begin(), frame.end());

    const Log first = RecordTwoFrames();
    EXPECT_EQ(first, expected);
    EXPECT_EQ(RecordTwoFrames(), first);
}

}  // namespace
}  // namespace game
