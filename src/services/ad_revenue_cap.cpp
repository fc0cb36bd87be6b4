/*
 * Keeps one mutex-guarded state for the process, holding the cap and the count of high impressions
 * on the current day. Process counts an impression under the lock through ProcessCore, then queues
 * the preference write after releasing it. LoadDailyState merges the stored count into memory;
 * until it has run, counts stay in memory and are not written, so they cannot overwrite the stored
 * ones.
 */
#include "services/ad_revenue_cap.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

#include "core/time/game_time_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"
#include "engine/text/date_time.h"

namespace game {

namespace {

// Every field is read and written under `mutex`. `loaded` turns true when the stored day has been
// merged and is what allows Process to write.
struct CapState {
    std::mutex mutex;
    double cap = AdRevenueCap::kDefaultCap;
    bool loaded = false;
    std::string highDay;
    int highCount = 0;
};

CapState& State() {
    // Built on first use, so the state is ready even for a caller that runs during static
    // initialization.
    static CapState state;
    return state;
}

const engine::StaticResetRegistration kAdRevenueCapReset{"AdRevenueCap", &AdRevenueCap::ResetStatics};

std::string TodayUtcForRevenueCap() {
    return engine::DateTime::UtcNow().Format("yyyyMMdd", engine::Culture::Invariant());
}

}  // namespace

double AdRevenueCap::Cap() {
    std::lock_guard lock(State().mutex);
    return State().cap;
}

void AdRevenueCap::SetCap(double cap) {
    std::lock_guard lock(State().mutex);
    State().cap = std::isfinite(cap) ? cap : kDefaultCap;
}

double AdRevenueCap::Apply(double revenue) {
    return Apply(revenue, Cap());
}

double AdRevenueCap::Apply(double revenue, double cap) {
    if (cap <= 0 || std::isnan(revenue)) return revenue;
    return std::min(revenue, cap);
}

// Takes no lock itself; Process calls it with the mutex held. With the default cap, a first
// impression of 3.0 is counted and reported as 2.5. Five of 1.2 pass unchanged, the sixth becomes
// 0.5, and one of 0.8 is neither counted nor lowered.
double AdRevenueCap::ProcessCore(double revenue, double cap, const std::string& today, std::string& highDay,
                                 int& highCount, bool& changed) {
    changed = false;
    if (cap <= 0 || std::isnan(revenue)) return revenue;
    if (revenue >= kHighRevenue) {
        // Year-first, fixed-width days compare as text in date order. If the clock goes back to an
        // earlier day, counting continues on the later one instead of starting over.
        if (highDay.empty() || today > highDay) {
            highDay = today;
            highCount = 1;
        } else {
            ++highCount;
        }
        changed = true;
        if (highCount > kHighCountLimit) revenue = kRevenueOverLimit;
    }
    // The cap also applies to the over-limit value: with a cap of 0.3 the sixth high impression
    // reports 0.3, not 0.5.
    return std::min(revenue, cap);
}

double AdRevenueCap::Process(double revenue) {
    const std::string today = TodayUtcForRevenueCap();
    CapState& state = State();
    double reported = revenue;
    bool changed = false;
    bool loaded = false;
    std::string highDay;
    int highCount = 0;
    {
        std::lock_guard lock(state.mutex);
        reported = ProcessCore(revenue, state.cap, today, state.highDay, state.highCount, changed);
        // Copied under the lock, so the queued write stores a day and a count that belong
        // together.
        highDay = state.highDay;
        highCount = state.highCount;
        loaded = state.loaded;
    }
    if (changed && loaded) {
        GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([highDay, highCount] {
            engine::PlayerPrefs::SetString(kHighDayKey, highDay);
            engine::PlayerPrefs::SetInt(kHighCountKey, highCount);
        }));
    }
    return reported;
}

void AdRevenueCap::LoadDailyState() {
    CapState& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (state.loaded) return;
    }
    const std::string storedDay = engine::PlayerPrefs::GetString(kHighDayKey, "");
    const int storedCount = engine::PlayerPrefs::GetInt(kHighCountKey, 0);

    std::lock_guard lock(state.mutex);
    // Checked again because the lock was released while the preferences were read; a second merge
    // would add the stored count twice.
    if (state.loaded) return;
    if (state.highDay == storedDay) {
        // With 3 stored and 2 counted in memory on the same day the count becomes 5, so the next
        // high impression is the sixth and is lowered.
        state.highCount += storedCount;
    } else if (state.highDay.empty() || state.highDay < storedDay) {
        state.highDay = storedDay;
        state.highCount = storedCount;
    }
    state.loaded = true;
}

bool AdRevenueCap::IsLoaded() {
    std::lock_guard lock(State().mutex);
    return State().loaded;
}

std::string AdRevenueCap::HighDay() {
    std::lock_guard lock(State().mutex);
    return State().highDay;
}

int AdRevenueCap::HighCount() {
    std::lock_guard lock(State().mutex);
    return State().highCount;
}

void AdRevenueCap::SetInMemoryState(std::string highDay, int highCount) {
    std::lock_guard lock(State().mutex);
    State().highDay = std::move(highDay);
    State().highCount = highCount;
}

void AdRevenueCap::ResetStatics() {
    std::lock_guard lock(State().mutex);
    State().cap = kDefaultCap;
    State().loaded = false;
    State().highDay.clear();
    State().highCount = 0;
}

}  // namespace game
