#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/frame_service.h"
#include "engine/frame_time.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/world.h"
#include "engine/tasks/task_scheduler.h"

namespace engine {

// How a host starts. Booting runs, in order: data folder, stored preferences, device clock, random seed,
// then every registered static reset, so each host starts clean.
struct HostOptions {
    // Name of the empty scene that is active until the first load.
    std::string firstSceneName = "Untitled";
    // Frames a scene load takes to reach progress 0.9.
    int sceneLoadFrames = 2;
    float timeScale = 1.0f;
    // Persistent data folder; empty keeps the current root.
    std::filesystem::path dataFolder;
    // Stored preferences; none: a JSON file under dataFolder/"prefs" (memory only without a data folder).
    std::shared_ptr<PreferenceStore> preferences;
    // Device clock; none: the real one.
    std::shared_ptr<DeviceClock> clock;
    // A clock moved by each frame's real seconds as the frame begins (tests, the development clock); it is
    // usually `clock` or the base of it. None: the host moves no clock.
    std::shared_ptr<FakeDeviceClock> steppedClock;
    // Seed of the shared random generator; none: from entropy.
    std::optional<uint64_t> seed;
};

// Runs the frames. One host is current at a time: constructing one makes it current, destroying it
// clears it.
//
// Step(dt) runs, in this order:
//   1 time            FrameTime advances (scaled delta = dt * timeScale; realtimeSinceStartup by the real
//                     seconds, which equal dt unless the caller measured them), and the stepped clock by
//                     the same real seconds; the task scheduler opens the frame, so a wait started
//                     anywhere in it counts from this frame
//   2 input           the input hooks, in the order added
//   3 first frame     Start of behaviours that are live and have not started
//   4 tasks           OnTaskPhase of every frame service, in registration order
//   5 update          Update of live, started behaviours that override it, by update group (ascending),
//                     each group in enable order (scene/update_group.h)
//   6 animation       AdvanceAnimation of animated components on live objects (particle systems,
//                     animators), in creation order; animation events fire here
//   7 late update     LateUpdate of live, started behaviours, by late-update group likewise
//   8 end of frame    delayed destroys that are due, pending destroys, then scene loads and unloads
class Host {
public:
    explicit Host(HostOptions options = {});
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    static Host* Current();

    // One frame of dt unscaled seconds (negative or not finite counts as 0). Ignored while a frame runs.
    // Without realSeconds the frame took dt of real time (a fixed step); a real-time loop passes the
    // measured length, which may exceed a capped dt.
    void Step(float dt);
    void Step(float dt, double realSeconds);
    const FrameTime& frameTime() const { return time_; }
    float timeScale() const { return time_.timeScale; }
    // Negative or not finite values are refused.
    void SetTimeScale(float scale);

    void AddInputHook(std::function<void()> hook);
    // A service is added once; removing one during its phase skips it from then on.
    void AddFrameService(FrameService* service);
    void RemoveFrameService(FrameService* service);

    // Once: OnApplicationQuit of the frame services, then of every live behaviour; then the stored
    // preferences are flushed and QuitRequested turns true.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    // OnApplicationPause / OnApplicationFocus of every live behaviour, when the state changes.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    void SetFocus(bool focused);
    bool focused() const { return focused_; }

    // Destroys every object and scene (callbacks included). Called during a frame, it runs at the frame's
    // end.
    void Shutdown();

    World& world() { return world_; }
    // The task runtime, stepped first in the task phase.
    TaskScheduler& tasks() { return *tasks_; }

private:
    struct Booted {};
    static Booted Boot(HostOptions& options);
    void AdvanceTime(float dt, double realSeconds);

    Booted booted_;                         // first member: boot runs before the world exists
    std::unique_ptr<TaskScheduler> tasks_;  // outlives the world's teardown
    World world_;
    FrameTime time_;
    std::shared_ptr<FakeDeviceClock> steppedClock_;
    std::vector<std::function<void()>> inputHooks_;
    std::vector<FrameService*> services_;
    // The services a frame calls, copied from services_ (a service may add or remove services); kept
    // between frames so that the copy allocates nothing.
    std::vector<FrameService*> servicesRunning_;
    bool stepping_ = false;
    bool shutdownRequested_ = false;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool focused_ = true;
};

}  // namespace engine
