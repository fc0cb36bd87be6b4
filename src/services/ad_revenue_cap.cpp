#include "services/ad_revenue_cap.h"

#include <mutex>
#include <utility>

#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"

namespace game {

namespace {

struct CapState {
    std::mutex mutex;
    bool loaded = false;
    std::string highDay;
    int highCount = 0;
};

CapState& State() {
    static CapState state;
    return state;
}

const engine::StaticResetRegistration kAdRevenueCapReset{"AdRevenueCap", &AdRevenueCap::ResetOnPlay};

}  // namespace

void AdRevenueCap::LoadDailyState() {
    CapState& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (state.loaded) return;
    }
    const std::string storedDay = engine::PlayerPrefs::GetString(kHighDayKey, "");
    const int storedCount = engine::PlayerPrefs::GetInt(kHighCountKey, 0);

    std::lock_guard lock(state.mutex);
    if (state.loaded) return;
    if (state.highDay == storedDay) {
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

void AdRevenueCap::ResetOnPlay() {
    std::lock_guard lock(State().mutex);
    State().loaded = false;
    State().highDay.clear();
    State().highCount = 0;
}

}  // namespace game
