/*
 * Boots the engine's shared state, then drives the world frame by frame. The constructor boots,
 * builds the scheduler and world, and makes itself the current host; after that each Step advances
 * time and runs the phases in a fixed order. The stepping flag spans the frame: a nested Step is
 * refused and a Shutdown is held until the frame ends. Quit, pause and focus are delivered at the
 * moment of the call.
 */
#include "engine/host.h"

#include "engine/platform/log.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/json_file_preference_store.h"
#include "engine/platform/memory_preference_store.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/random.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/guarded_call.h"
#include "engine/text/date_time.h"

namespace engine {

namespace {
Host* current = nullptr;
}

// Fills in options.preferences when it is null, and must run before the constructor moves anything
// out of options. The data folder comes first because the default JSON store takes its path from
// PersistentFiles::Root().
Host::Booted Host::Boot(HostOptions& options) {
    if (!options.dataFolder.empty()) {
        PersistentFiles::SetRoot(options.dataFolder);
        PersistentFiles::CreateDirectory(PersistentFiles::Root());
    }
    if (!options.preferences) {
        if (options.dataFolder.empty())
            options.preferences = std::make_shared<MemoryPreferenceStore>();
        else
            options.preferences =
                std::make_shared<JsonFilePreferenceStore>(PersistentFiles::Root() / "prefs");
    }
    PlayerPrefs::SetStore(options.preferences);
    DeviceClock::Install(options.clock);
    DateTime::SetNowProvider(nullptr, nullptr);
    Random::Seed(options.seed ? *options.seed : RandomSource::FromEntropy().NextUInt64());
    // The resets come last, so they run with the new store, clock and seed in place.
    StaticResets::RunAll();
    return {};
}

Host::Host(HostOptions options)
    : booted_(Boot(options)),
      tasks_(std::make_unique<TaskScheduler>()),
      world_(std::move(options.firstSceneName), options.sceneLoadFrames),
      steppedClock_(std::move(options.steppedClock)) {
    current = this;
    // The scheduler is the first service registered, so its OnTaskPhase runs before that of
    // services added later.
    AddFrameService(tasks_.get());
    SetTimeScale(options.timeScale);
}

Host::~Host() {
    // Teardown callbacks still find this host through Current(), since the pointer is cleared only
    // afterwards; the check then leaves a newer host in place.
    world_.DestroyEverything();
    if (current == this) current = nullptr;
}

Host* Host::Current() {
    return current;
}

void Host::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Warning("timeScale {} refused", scale);
        return;
    }
    time_.timeScale = scale;
}

void Host::AdvanceTime(float dt, double realSeconds) {
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    if (!std::isfinite(realSeconds) || realSeconds < 0.0) realSeconds = 0.0;
    time_.unscaledDeltaTime = dt;
    // Only the scaled values follow timeScale: dt 0.02 at scale 0.5 adds 0.01 to time and 0.02 to
    // unscaledTime.
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    // The clock moves by the difference of the rounded totals, so many short steps lose no time.
    const auto total = [this] {
        return std::chrono::nanoseconds(std::llround(time_.realtimeSinceStartup * 1e9));
    };
    // Three steps of 0.4 ns give rounded totals of 0, 1 and 1, so the clock moves 0, 1 and 0 ns;
    // rounding each step alone would give 0.
    const std::chrono::nanoseconds before = total();
    time_.realtimeSinceStartup += realSeconds;
    if (steppedClock_) steppedClock_->Step(total() - before);
    ++time_.frameCount;
    world_.BeginFrame(time_.time);
}

void Host::Step(float dt) {
    Step(dt, dt);
}

void Host::Step(float dt, double realSeconds) {
    if (stepping_) {
        Log::Error("Host::Step called during a frame");
        return;
    }
    stepping_ = true;
    AdvanceTime(dt, realSeconds);
    tasks_->OnFrameBegin(time_);
    // A hook may add hooks (a subsystem made on first use), which run from this frame on. Each runs moved
    // out of the vector, which may grow and move while it runs; moving a function allocates nothing.
    for (size_t i = 0; i < inputHooks_.size(); ++i) {
        std::function<void()> running = std::move(inputHooks_[i]);
        GuardedCall("input hook", running);
        inputHooks_[i] = std::move(running);
    }
    world_.RunStarts();
    servicesRunning_.assign(services_.begin(), services_.end());
    for (FrameService* service : servicesRunning_) {
        // A service removed earlier in this phase may already be destroyed, so the pointer is
        // looked up in services_ before it is used. One added during the phase is not in the copy
        // and starts next frame.
        if (std::find(services_.begin(), services_.end(), service) == services_.end()) continue;
        GuardedCall("OnTaskPhase", [&] { service->OnTaskPhase(time_); });
    }
    world_.RunUpdates();
    world_.RunAnimations(time_);
    world_.RunLateUpdates();
    world_.RunEndOfFrame();
    // Cleared before Shutdown, which would otherwise only set the request again.
    stepping_ = false;
    if (shutdownRequested_) Shutdown();
}

void Host::AddInputHook(std::function<void()> hook) {
    if (hook) inputHooks_.push_back(std::move(hook));
}

void Host::AddFrameService(FrameService* service) {
    if (service == nullptr || std::find(services_.begin(), services_.end(), service) != services_.end())
        return;
    services_.push_back(service);
}

void Host::RemoveFrameService(FrameService* service) {
    services_.erase(std::remove(services_.begin(), services_.end(), service), services_.end());
}

void Host::Quit() {
    if (quitRequested_) return;
    const std::vector<FrameService*> services = services_;
    for (FrameService* service : services) {
        GuardedCall("FrameService::OnApplicationQuit", [service] { service->OnApplicationQuit(); });
    }
    world_.ForEachLiveBehaviour([](Behaviour& behaviour) {
        GuardedCall("OnApplicationQuit", [&] { behaviour.OnApplicationQuit(); });
    });
    // Saved after the quit callbacks, so preferences they set are included.
    PlayerPrefs::Save();
    quitRequested_ = true;
}

void Host::SetPaused(bool paused) {
    if (paused_ == paused) return;
    // Set before the callbacks, so paused() already gives the new state inside them and a repeated
    // call with that state does nothing.
    paused_ = paused;
    world_.ForEachLiveBehaviour([paused](Behaviour& behaviour) {
        GuardedCall("OnApplicationPause", [&] { behaviour.OnApplicationPause(paused); });
    });
}

void Host::SetFocus(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    world_.ForEachLiveBehaviour([focused](Behaviour& behaviour) {
        GuardedCall("OnApplicationFocus", [&] { behaviour.OnApplicationFocus(focused); });
    });
}

void Host::Shutdown() {
    if (stepping_) {
        shutdownRequested_ = true;
        return;
    }
    shutdownRequested_ = false;
    world_.DestroyEverything();
}

}  // namespace engine
