/*
 * Keeps, per fortune type, the local date its banner was last marked as shown and compares it with
 * today's. CanShowToday stores nothing, so the caller must call MarkShownToday once the banner
 * shows, or the banner stays due.
 */
#include "events/fortune/fortune_banner_day.h"

#include "core/fortune_type_name.h"
#include "core/time/clock_rules.h"
#include "core/time/energy_system_rules.h"
#include "core/time/time_service.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"

namespace game::FortuneBannerDay {

std::string LastShownDayKey(FortuneType type) {
    return "FortuneBanner.LastShownLocalDay." + FortuneTypeName(type);
}

std::string LocalDay() {
    return EnergySystemRules::GetDateKey(TimeService::LocalNow());
}

bool CanShowToday(FortuneType type) {
    return ClockRules::IsDailyResetDue(engine::PlayerPrefs::GetString(LastShownDayKey(type)), LocalDay());
}

void MarkShownToday(FortuneType type) {
    engine::PlayerPrefs::SetString(LastShownDayKey(type), LocalDay());
    // A failed write is only logged; the day set above is not undone.
    if (!engine::PlayerPrefs::Save())
        engine::Log::Warning("FortuneBanner: the day the {} banner showed could not be written now",
                             FortuneTypeName(type));
}

}  // namespace game::FortuneBannerDay
