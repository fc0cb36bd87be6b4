/*
 * Gives each carnival outcome a fixed number and turns that number back into text by using it as
 * an index into a table of names. The enumerators and the table therefore have to change together
 * and in the same order.
 */
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

namespace game {

// The outcome of a carnival claim or purchase. The screen shows the name of a failure as its toast.
enum class CarnivalError : int32_t {
    None = 0,
    FeatureUnavailable = 1,
    DayLocked = 2,
    TaskNotFound = 3,
    TaskNotReady = 4,
    TaskAlreadyClaimed = 5,
    MilestoneNotFound = 6,
    MilestoneNotReady = 7,
    MilestoneAlreadyClaimed = 8,
    PackNotFound = 9,
    PackLimitReached = 10,
    NotEnoughGem = 11,
    EventEnded = 12,
};

// The member's name ("DayLocked", ...); "Unknown" outside the enumeration.
constexpr std::string_view CarnivalErrorName(CarnivalError error) {
    // Relies on the values running from 0 to 12 without a gap: PackNotFound is 9 and reads
    // kNames[9]. A name left out in the middle would shift all later ones.
    constexpr std::string_view kNames[] = {"None",
                                           "FeatureUnavailable",
                                           "DayLocked",
                                           "TaskNotFound",
                                           "TaskNotReady",
                                           "TaskAlreadyClaimed",
                                           "MilestoneNotFound",
                                           "MilestoneNotReady",
                                           "MilestoneAlreadyClaimed",
                                           "PackNotFound",
                                           "PackLimitReached",
                                           "NotEnoughGem",
                                           "EventEnded"};
    const auto index = static_cast<int32_t>(error);
    // Both ends are tested before the array is read, so a number cast to the enum, such as -1 or
    // 13, gives "Unknown".
    return index >= 0 && index < static_cast<int32_t>(std::size(kNames)) ? kNames[index] : "Unknown";
}

}  // namespace game
