#pragma once

#include <string>

#include "engine/text/date_time.h"

namespace game {

// When the main menu's remove-ads popup opens by itself after a run: at most once per configured number
// of days, once the first end-of-run interstitial was shown, for a player without remove-ads.
class RemoveAdsOfferRules {
public:
    RemoveAdsOfferRules() = delete;

    static constexpr const char* kDateFormat = "yyyy-MM-dd";

    // Due when intervalDays is 1 or more and lastShownDate is empty, not a "yyyy-MM-dd" date, or at least
    // intervalDays days before the date of localNow.
    static bool ShouldShowDailyPopup(const std::string& lastShownDate, engine::DateTime localNow,
                                     int intervalDays);
    // Opens the popup when every rule holds, noting today's date and saving; true when it opened.
    static bool TryShowDailyPopup();
};

}  // namespace game
