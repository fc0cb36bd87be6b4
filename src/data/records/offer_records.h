/*
 * Defines two plain-form records, the booster stock and the login calendar position, which also
 * carry their type name as a string beside the form.
 */
#pragma once

#include <cstdint>

#include "data/records/record_types.h"

namespace game {

// Booster stock.
struct BoosterData {
    int32_t SampleBooster = 0;

    static constexpr RecordForm kForm = RecordForm::Plain;
    // Written out by hand, so renaming the struct does not change this string.
    static constexpr const char* kTypeName = "BoosterData";
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("SampleBooster", self.SampleBooster);
    }
    bool operator==(const BoosterData&) const = default;
};

// Position in the seven-day login calendar.
struct DailyGiftSaveData {
    int32_t WeekId = 0;
    // Starts at 1 while DayClaimed starts at 0, so a new record stands on the first day with
    // nothing claimed.
    int32_t DayProcess = 1;
    int32_t DayClaimed = 0;
    Text LastClaimDailyGiftTimeString = "";

    static constexpr RecordForm kForm = RecordForm::Plain;
    static constexpr const char* kTypeName = "DailyGiftSaveData";
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("WeekId", self.WeekId);
        v.Member("DayProcess", self.DayProcess);
        v.Member("DayClaimed", self.DayClaimed);
        v.Member("LastClaimDailyGiftTimeString", self.LastClaimDailyGiftTimeString);
    }
    bool operator==(const DailyGiftSaveData&) const = default;
};

}  // namespace game
