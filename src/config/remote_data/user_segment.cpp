/*
 * Finds the segment rule a player falls in from the creation date. UserSegmentConfigSO checks its
 * switch and the player, the config parses the date text and asks its rules in order, and each
 * rule compares the day with its two bounds. A disabled bound sets no limit on its side.
 */
#include "config/remote_data/user_segment.h"

#include <fmt/format.h>

#include "data/records/player_data.h"
#include "engine/text/culture.h"

namespace game {

std::optional<engine::DateTime> UserSegmentDate::TryGetDate() const {
    if (!Enabled || Year < 1 || Year > 9999 || Month < 1 || Month > 12) return std::nullopt;
    // Comes after the year and month checks, so DaysInMonth gets values in range; 2023-02-29 is
    // turned away here.
    if (Day < 1 || Day > engine::DateTime::DaysInMonth(Year, Month)) return std::nullopt;
    return engine::DateTime(Year, Month, Day);
}

bool UserSegmentDate::IsValid() const {
    // A disabled date is valid whatever its numbers, although TryGetDate gives none for it.
    return !Enabled || TryGetDate().has_value();
}

std::string UserSegmentDate::ToString() const {
    if (!Enabled) return "không giới hạn";
    return fmt::format("{:04}-{:02}-{:02}", Year, Month, Day);
}

bool UserSegmentData::TryGetStageMultiplier(int32_t stageId, float& multiplier) const {
    for (const auto& entry : StageMultipliers) {
        if (entry.StageID == stageId) {
            multiplier = entry.StageMultiplier;
            return true;
        }
    }
    // Overwrites the caller's value even on failure, so the return value must be checked before
    // the multiplier is used.
    multiplier = 0;
    return false;
}

bool UserSegmentRule::IsValid() const {
    if (!StartDate.IsValid() || !EndDate.IsValid()) return false;
    const auto start = StartDate.TryGetDate();
    const auto end = EndDate.TryGetDate();
    // Only two present bounds can contradict each other; equal ones are allowed and make a range
    // of one day.
    return !(start && end) || *start <= *end;
}

bool UserSegmentRule::Contains(const engine::DateTime& createTime) const {
    if (!HasRange() || !IsValid()) return false;
    // Dropping the time of day makes the end date count in full: a player created at 18:00 on that
    // day still matches.
    const engine::DateTime day(createTime.Year(), createTime.Month(), createTime.Day());
    if (const auto start = StartDate.TryGetDate(); start && day < *start) return false;
    if (const auto end = EndDate.TryGetDate(); end && day > *end) return false;
    return true;
}

std::optional<engine::DateTime> UserSegmentConfig::TryParseCreateTime(std::string_view text) {
    return engine::DateTime::TryParseExact(text, CreateTimeFormat, engine::Culture::Invariant());
}

const UserSegmentRule* UserSegmentConfig::Resolve(std::string_view createTimeString) const {
    const auto createTime = TryParseCreateTime(createTimeString);
    if (!createTime) return nullptr;
    // Where ranges overlap, the earlier rule wins. The pointer returned refers to the rule held by
    // this config, so it must not outlive it.
    for (const auto& rule : Rules)
        if (rule && rule->Contains(*createTime)) return &*rule;
    return nullptr;
}

const UserSegmentRule* UserSegmentConfigSO::Resolve(const PlayerData* playerData) const {
    if (!playerData || !Enabled) return nullptr;
    return Config.Resolve(playerData->CreateTimeString.value_or(""));
}

// Meant for use after Resolve gave null: it does not test the rules, so it returns the last text
// even when one matches.
std::string UserSegmentConfigSO::DescribeNoSegment(const PlayerData* playerData) const {
    if (!Enabled) return "UserSegmentConfig.Enabled = false";
    if (!playerData) return "PlayerData is null";
    const std::string text = playerData->CreateTimeString.value_or("");
    if (!UserSegmentConfig::TryParseCreateTime(text))
        return "CreateTimeString '" + text + "' is empty or not '" + UserSegmentConfig::CreateTimeFormat +
               "'";
    return "no rule range contains CreateTime";
}

}  // namespace game
