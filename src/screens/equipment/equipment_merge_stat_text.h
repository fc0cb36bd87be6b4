#pragma once

#include <string>
#include <string_view>

#include "equipment/stats_type.h"

namespace game {

// How the merge tab and the merge result popup name and write a stat. Main thread only (the names are
// looked up in the current language).
class EquipmentMergeStatText {
public:
    EquipmentMergeStatText() = delete;

    // The localised name of the stat's key when it has a text other than the key; else "Life Steal" for
    // LifeSteal and the member's name split into words for the rest.
    static std::string GetStatDisplayName(StatsType statsType);
    // A blank before every capital that follows a letter that is not one ("MaxEnemiesHitLeft" -> "Max
    // Enemies Hit Left").
    static std::string SplitStatTypeName(std::string_view name);
    // The sign ("-" below 0; for RatePunch, a shorter interval being the gain, "-" above 0), then the
    // magnitude in the stat's form: "4.5m", "0.2s", "5%" (a share of at most 1 counted in hundredths),
    // whole counts rounded half to even, else up to three decimals.
    static std::string FormatSignedStatValue(StatsType statsType, float value);
};

}  // namespace game
