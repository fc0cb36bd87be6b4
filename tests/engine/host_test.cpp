/*
 * Steps a Host by hand and compares a log of strings with the exact order of its phases and
 * events. Recording services and behaviours append to one shared log, so a wrong order, a repeated
 * call or a missed one shows up as a difference. The last test builds its own host outside the
 * fixture to check what remains once a host has ended.
 */
#include "engine/host.h"

#include <gtest/gtest.h>

#include "engine/scene/destroy.h"
#include "engine/scene/scene_manager.h"
#include "engine/time.h"
#include "scene/lifecycle_recorder.h"

namespace engine::testing {
namespace {

// Records its phase and the frame it saw.
struct RecordingService : FrameService {
    // The log is borrowed and has to outlive the service.
    explicit RecordingService(Log* into) : log(into) {}
    void OnTaskPhase(const FrameTime& time) override {
        log->push_back("tasks@" + std::to_string(time.frameCount));
    }
    void OnApplicationQuit() override { log->push_back("service:Quit"); }
    Log* log;
};

struct Phases : Behaviour {
    explicit Phases(Log* into) : log(into) {}
    void Start() override { log->push_back("start"); }
    void Update() override { log->push_back("update"); }
    void LateUpdate() override { log->push_back("late"); }
    void OnDestroy() override { log->push_back("destroy"); }
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "paused" : "resumed"); }
    void OnApplicationFocus(bool focused) override { log->push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { log->push_back("behaviour:Quit"); }
    Log* log;
};

using HostTest = SceneTest;

TEST_F(HostTest, OneStepRunsItsPhasesInOrder) {
    RecordingService service(&log);
    host.AddFrameService(&service);
    // Input hooks already see the new frame number, so the first step logs input@1.
    host.AddInputHook([&] { log.push_back("input@" + std::to_string(Time::frameCount())); });
    SceneManager::RegisterSceneBuilder("S_Main", [&](Scene&) { log.push_back("scene"); });
    // Requested before the first step, yet the builder runs at the end of the second, after
    // OnDestroy.
    SceneManager::LoadSceneAsync("S_Main", LoadSceneMode::Additive);
    GameObject* object = GameObject::Create("phases");
    object->AddComponent<Phases>(&log);
    host.Step(0.1f);
    // Destroy takes effect late: frame 2 still gives the object Update and LateUpdate before
    // OnDestroy.
    Destroy(object);
    host.Step(0.1f);
    EXPECT_EQ(log, (Log{"input@1", "start", "tasks@1", "update", "late",  //
                        "input@2", "tasks@2", "update", "late", "destroy", "scene"}));
}

TEST_F(HostTest, TimeAdvancesScaledAndUnscaled) {
    struct Step {
        float dt;
        float scale;
        float delta;
        double time;
        double unscaled;
    };
    // The rows share one clock, so each builds on the last. In the second, 0.5 * 2 gives a delta
    // of 1.0, and scaled time goes from 0.5 to 1.5. Scale 0 halts scaled time while unscaled time
    // goes on. A negative step adds no time but still counts as a frame.
    const Step steps[] = {{0.5f, 1.0f, 0.5f, 0.5, 0.5},
                          {0.5f, 2.0f, 1.0f, 1.5, 1.0},
                          {0.5f, 0.0f, 0.0f, 1.5, 1.5},
                          {-1.0f, 1.0f, 0.0f, 1.5, 1.5}};
    int64_t frame = 0;
    for (const Step& step : steps) {
        Time::SetTimeScale(step.scale);
        host.Step(step.dt);
        EXPECT_FLOAT_EQ(Time::deltaTime(), step.delta);
        EXPECT_DOUBLE_EQ(Time::time(), step.time);
        EXPECT_DOUBLE_EQ(Time::unscaledTime(), step.unscaled);
        EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), step.unscaled);
        EXPECT_EQ(Time::frameCount(), ++frame);
    }
    // A negative scale isn't taken: the scale still reads 1, as the fourth row set it.
    Time::SetTimeScale(-2.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(HostTest, ApplicationEventsReachLiveBehaviours) {
    RecordingService service(&log);
    host.AddFrameService(&service);
    GameObject::Create("live")->AddComponent<Phases>(&log);
    GameObject* asleep = GameObject::Create("asleep");
    // An inactive object gets none of the events, so each appears once in the log and not twice.
    asleep->SetActive(false);
    asleep->AddComponent<Phases>(&log);

    host.SetPaused(true);
    // Repeating the current state sends nothing, so three calls log one pause and one resume. A
    // second Quit is silent in the same way.
    host.SetPaused(true);
    host.SetPaused(false);
    host.SetFocus(false);
    host.Quit();
    host.Quit();
    EXPECT_TRUE(host.QuitRequested());
    EXPECT_EQ(log, (Log{"paused", "resumed", "blur", "service:Quit", "behaviour:Quit"}));
}

// Removes the other service during its own phase.
struct RemovingService : FrameService {
    void OnTaskPhase(const FrameTime&) override { Host::Current()->RemoveFrameService(other); }
    FrameService* other = nullptr;
};

TEST_F(HostTest, ServiceRemovedDuringThePhaseIsSkipped) {
    RemovingService remover;
    RecordingService removed(&log);
    remover.other = &removed;
    // The remover has to be added first, so that its turn comes before that of the service it
    // removes.
    host.AddFrameService(&remover);
    host.AddFrameService(&removed);
    // Added a second time: one removal must leave no entry behind that could still log.
    host.AddFrameService(&removed);
    host.Step(0.1f);
    // Here the remover asks for the removal of a service that is already gone.
    host.Step(0.1f);
    EXPECT_TRUE(log.empty());
}

TEST_F(HostTest, AnInputHookMayAddHooksWhichRunFromThatFrameOn) {
    // Enough added hooks to move the hooks' storage while the adding one runs.
    host.AddInputHook([this] {
        // Without this check every step would add eight more hooks.
        if (Time::frameCount() != 1) return;
        for (int i = 0; i < 8; ++i)
            host.AddInputHook(
                [this, i] { log.push_back(std::to_string(i) + "@" + std::to_string(Time::frameCount())); });
    });
    host.Step(0.1f);
    // Eight entries after frame 1 show that the new hooks ran in the frame that added them.
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log.front(), "0@1");
    host.Step(0.1f);
    EXPECT_EQ(log.size(), 16u);
}

TEST(HostLifetimeTest, HostIsCurrentWhileItLivesAndShutdownEndsEverything) {
    EXPECT_EQ(Host::Current(), nullptr);
    Log log;
    {
        Host host;
        EXPECT_EQ(Host::Current(), &host);
        GameObject* object = GameObject::Create("phases");
        object->AddComponent<Phases>(&log);
        SceneManager::DontDestroyOnLoad(object);
        host.Shutdown();
        EXPECT_EQ(host.world().objectCount(), 0u);
        // OnDestroy comes though no step ever ran Start, and DontDestroyOnLoad doesn't keep the
        // object through a shutdown.
        EXPECT_EQ(log, (Log{"destroy"}));
    }
    EXPECT_EQ(Host::Current(), nullptr);
    EXPECT_DOUBLE_EQ(Time::time(), 0.0);
    EXPECT_THROW(GameObject::Create("orphan"), std::logic_error);
}

}  // namespace
}  // namespace engine::testing
