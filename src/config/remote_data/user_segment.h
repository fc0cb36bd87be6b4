#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/date_time.h"

namespace game {

struct PlayerData;

// One bound of a segment's creation-date range, at day precision.
struct UserSegmentDate {
    bool Enabled = false;
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;

    // The date at midnight when enabled and a real calendar date.
    std::optional<engine::DateTime> TryGetDate() const;
    bool IsValid() const;
    // "yyyy-MM-dd", or "không giới hạn" when the bound is not used.
    std::string ToString() const;

    bool operator==(const UserSegmentDate&) const = default;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Enabled", self.Enabled);
        v.Member("Year", self.Year);
        v.Member("Month", self.Month);
        v.Member("Day", self.Day);
    }
};

// Replaces one stage's own StageMultiplier for the players of a segment.
struct StageMultiplierOverride {
    int32_t StageID = 0;
    float StageMultiplier = 1.5f;

    bool operator==(const StageMultiplierOverride&) const = default;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("StageID", self.StageID);
        v.Member("StageMultiplier", self.StageMultiplier);
    }
};

struct UserSegmentData {
    float EnemyHealthStageMultiplier = 1.25f;
    float EnemyHealthWaveMultiplier = 1.1f;
    std::vector<StageMultiplierOverride> StageMultipliers;

    // The first override of that stage; false and 0 when there is none.
    bool TryGetStageMultiplier(int32_t stageId, float& multiplier) const;

    bool operator==(const UserSegmentData&) const = default;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("EnemyHealthStageMultiplier", self.EnemyHealthStageMultiplier);
        v.Member("EnemyHealthWaveMultiplier", self.EnemyHealthWaveMultiplier);
        v.Member("StageMultipliers", self.StageMultipliers);
    }
};

struct UserSegmentRule {
    std::string SegmentName;
    UserSegmentDate StartDate;
    UserSegmentDate EndDate;
    std::optional<UserSegmentData> Data = UserSegmentData{};

    bool HasRange() const { return StartDate.Enabled || EndDate.Enabled; }
    // Every enabled bound is a real date and an enabled start is not after an enabled end.
    bool IsValid() const;
    // Whether the creation day lies in the range, both ends included; a rule without bounds holds nothing.
    bool Contains(const engine::DateTime& createTime) const;

    bool operator==(const UserSegmentRule&) const = default;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("SegmentName", self.SegmentName);
        v.Member("StartDate", self.StartDate);
        v.Member("EndDate", self.EndDate);
        v.Member("Data", self.Data);
    }
};

struct UserSegmentConfig {
    static constexpr const char* CreateTimeFormat = "yyyy-MM-dd HH:mm:ss";

    // In priority order; an entry may be missing.
    std::vector<std::optional<UserSegmentRule>> Rules;

    static std::optional<engine::DateTime> TryParseCreateTime(std::string_view text);
    // The first rule containing the creation time; none when the text does not parse or no rule holds it.
    const UserSegmentRule* Resolve(std::string_view createTimeString) const;

    bool operator==(const UserSegmentConfig&) const = default;
};

// Built-in (or downloaded) segment rules.
class UserSegmentConfigSO {
public:
    std::string name = "UserSegmentConfig";
    bool Enabled = true;
    UserSegmentConfig Config;

    // None without a save record or when switched off; else the rule for its account creation time.
    const UserSegmentRule* Resolve(const PlayerData* playerData) const;
    // Why Resolve found no segment.
    std::string DescribeNoSegment(const PlayerData* playerData) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("name", self.name);
        v.Member("Enabled", self.Enabled);
        v.Member("Rules", self.Config.Rules);
    }
};

}  // namespace game
