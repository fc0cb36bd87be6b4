/*
 * Runs a loop that wakes once per real second, compares the UTC and local dates with the last ones
 * seen and raises events. Init records the starting dates and launches the loop with a
 * cancellation token; Dispose cancels that token. The loop and each wake-up go by their own token
 * rather than the shared state, so a stopped loop stays stopped even if the clock is started
 * again.
 */
#include "core/time/time_service.h"

#include <memory>

#include "core/time/time_remaining.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task_scheduler.h"

namespace game {

namespace {

constexpr double kTickSeconds = 1.0;

struct ClockState {
    // Set exactly while the clock runs; IsRunning, Init and Dispose all go by it.
    std::unique_ptr<engine::CancellationTokenSource> running;
    int64_t lastUtcDay = 0;
    engine::DateTime lastLocalDate;
};

ClockState& State() {
    static ClockState state;
    return state;
}

// Each boot starts with the clock stopped and no subscribers.
const engine::StaticResetRegistration kTimeServiceReset{"TimeService", [] {
                                                            TimeService::Dispose();
                                                            TimeService::OnSecondTick.Clear();
                                                            TimeService::OnDayChanged.Clear();
                                                            TimeService::OnLocalDayChanged.Clear();
                                                        }};

}  // namespace

void TimeService::Init() {
    ClockState& state = State();
    if (state.running) return;
    if (engine::TaskScheduler::Current() == nullptr) {
        engine::Log::Error("TimeService::Init: no task runtime; the clock stays stopped");
        return;
    }
    // The baselines must be in place before the loop starts, or its first wake-up would compare
    // against stale dates.
    state.lastUtcDay = TodayUtcSeconds();
    state.lastLocalDate = LocalNow().Date();
    state.running = std::make_unique<engine::CancellationTokenSource>();
    RunAsync(state.running->Token()).Forget();
}

void TimeService::Dispose() {
    ClockState& state = State();
    if (!state.running) return;
    // Taken out of the state before canceling, so anything that runs during Cancel already sees
    // the clock stopped, while the local pointer keeps the source alive until the call returns.
    std::unique_ptr<engine::CancellationTokenSource> running = std::move(state.running);
    running->Cancel();
}

bool TimeService::IsRunning() {
    return State().running != nullptr;
}

engine::DateTime TimeService::LocalNow() {
    return engine::DateTime::Now();
}

engine::DateTime TimeService::LocalToUniversal(engine::DateTime local) {
    // Relabels the wall time as UTC without shifting it, so its digits reach the device clock
    // unchanged and the zone offset is applied once, there.
    const auto wall = engine::DateTime::SpecifyKind(local, engine::DateTimeKind::Utc).ToTimePoint();
    return engine::DateTime::FromTimePoint(engine::DeviceClock::Current()->LocalToUtc(wall));
}

int64_t TimeService::NowSeconds() {
    return engine::DateTime::UtcNow().ToUnixSeconds();
}

int64_t TimeService::TodayUtcSeconds() {
    return engine::DateTime::UtcNow().Date().ToUnixSeconds();
}

std::string TimeService::TimeRemaining(int64_t endUtcSeconds) {
    return game::TimeRemaining(endUtcSeconds, NowSeconds());
}

engine::Task<> TimeService::RunAsync(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // The wait comes before the wake-up, so the first tick falls about a second after Init,
        // not inside it.
        const bool waited =
            co_await engine::Delay(kTickSeconds, engine::DelayType::Realtime, token).SuppressCancellation();
        if (!waited) co_return;
        Wake(token);
    }
}

void TimeService::Wake(const engine::CancellationToken& token) {
    ClockState& state = State();
    const int64_t utcDay = TodayUtcSeconds();
    // Any difference counts, so a clock set back across midnight raises the event too, and a
    // wake-up that comes several days late raises it once.
    if (utcDay != state.lastUtcDay) {
        // Stored before the raise, so the same change is not reported again at the next wake-up.
        state.lastUtcDay = utcDay;
        OnDayChanged.Invoke();
    }
    // A subscriber may have called Dispose, and perhaps Init after it. The token still belongs to
    // the old loop, so this wake-up stops, whereas IsRunning would report the new clock.
    if (token.IsCancellationRequested()) return;
    const engine::DateTime localDate = LocalNow().Date();
    if (localDate != state.lastLocalDate) {
        state.lastLocalDate = localDate;
        OnLocalDayChanged.Invoke();
    }
    if (token.IsCancellationRequested()) return;
    // Comes last, so tick subscribers run after the day events of the same wake-up.
    OnSecondTick.Invoke();
}

}  // namespace game
