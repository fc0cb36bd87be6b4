#pragma once

#include <string>

#include "core/fortune_type.h"

namespace game::FortuneBannerDay {

// The local day on which each fortune's banner last showed, kept in the stored preferences, so the main
// menu introduces a running fortune once a local day. A day counts only once it is later than the one
// stored: a clock set back shows no banner twice on one day. Main thread only.

// "FortuneBanner.LastShownLocalDay." followed by the type's name.
std::string LastShownDayKey(FortuneType type);
// Today's local date, "yyyy-MM-dd".
std::string LocalDay();
// True when today is a later local day than the one stored for the type, or none (or nothing readable)
// is stored.
bool CanShowToday(FortuneType type);
// Stores today for the type and writes the preferences at once.
void MarkShownToday(FortuneType type);

}  // namespace game::FortuneBannerDay
