/*
 * Checks the way from a player's stored creation time to a segment. The text is parsed strictly,
 * the resulting time is tested against the day range of a rule, and the config returns the first
 * rule in list order that contains it, or a reason when there is none. The config tests share a
 * fixture whose rule list mixes unusable rules with overlapping ranges. The remaining tests cover
 * the defaults of new objects and the per-stage overrides.
 */
#include "config/remote_data/user_segment.h"

#include <gtest/gtest.h>

#include "data/records/player_data.h"

namespace game {
namespace {

// The leading true marks the bound as present. A default-constructed date is an absent bound,
// which leaves that side of a range open.
UserSegmentDate On(int year, int month, int day) {
    return {true, year, month, day};
}

UserSegmentRule Rule(std::string name, UserSegmentDate start, UserSegmentDate end) {
    UserSegmentRule rule;
    rule.SegmentName = std::move(name);
    rule.StartDate = start;
    rule.EndDate = end;
    return rule;
}

struct ContainsCase {
    const char* name;
    UserSegmentRule rule;
    const char* createTime;
    bool expected;
};

TEST(UserSegmentRuleTest, ContainsCreationDaysInclusivelyAndNothingForBrokenRanges) {
    const UserSegmentRule january = Rule("jan", On(2025, 1, 1), On(2025, 1, 31));
    // Both bounds are whole days and inclusive: 2025-01-31 23:59:59 is inside, one second later is
    // outside. One missing bound opens that side, but a rule missing both contains nothing. One
    // impossible bound spoils the whole rule, so 2025-03-10 is refused even though it lies before
    // the valid end 2025-03-31.
    const ContainsCase cases[] = {
        {"first day", january, "2025-01-01 00:00:00", true},
        {"last second of the last day", january, "2025-01-31 23:59:59", true},
        {"day after the end", january, "2025-02-01 00:00:00", false},
        {"day before the start", january, "2024-12-31 23:59:59", false},
        {"start only covers later days", Rule("s", On(2025, 1, 1), {}), "2030-05-05 10:00:00", true},
        {"end only covers earlier days", Rule("e", {}, On(2025, 1, 1)), "2001-05-05 10:00:00", true},
        {"no bounds", Rule("none", {}, {}), "2025-01-10 10:00:00", false},
        {"impossible start day", Rule("bad", On(2025, 2, 30), On(2025, 3, 31)), "2025-03-10 10:00:00", false},
        {"month 13", Rule("bad", On(2025, 13, 1), {}), "2026-03-10 10:00:00", false},
        {"start after end", Rule("inv", On(2025, 3, 1), On(2025, 2, 1)), "2025-02-15 10:00:00", false},
        {"leap day", Rule("leap", On(2024, 2, 29), On(2024, 2, 29)), "2024-02-29 12:00:00", true},
    };
    for (const auto& c : cases) {
        const auto time = UserSegmentConfig::TryParseCreateTime(c.createTime);
        // Stops the test before the dereference below if the sample text itself does not parse.
        ASSERT_TRUE(time) << c.name;
        EXPECT_EQ(c.rule.Contains(*time), c.expected) << c.name;
    }
}

TEST(UserSegmentDateTest, TextOfABoundOrOfNoBound) {
    EXPECT_EQ(On(2025, 3, 7).ToString(), "2025-03-07");
    EXPECT_EQ(UserSegmentDate{}.ToString(), "không giới hạn");
    // An absent bound counts as valid, otherwise one-sided rules would be rejected as broken. A
    // present bound must be a real date, and year 0 is not.
    EXPECT_TRUE(UserSegmentDate{}.IsValid());
    EXPECT_FALSE(On(0, 1, 1).IsValid());
}

class UserSegmentConfigTest : public ::testing::Test {
protected:
    // The order carries the test: the null slot and the rule without bounds must be passed over,
    // and January 2025 lies in both "early" and "wide", so the earlier rule has to win.
    UserSegmentConfigTest() {
        config_.Config.Rules = {std::nullopt, Rule("none", {}, {}),
                                Rule("early", On(2025, 1, 1), On(2025, 1, 31)),
                                Rule("wide", On(2024, 1, 1), On(2026, 1, 1))};
    }
    PlayerData Created(const char* text) {
        PlayerData record;
        record.CreateTimeString = text;
        return record;
    }
    UserSegmentConfigSO config_;
};

TEST_F(UserSegmentConfigTest, FirstContainingRuleWinsAndEveryMissReportsWhy) {
    const PlayerData january = Created("2025-01-15 08:00:00");
    ASSERT_TRUE(config_.Resolve(&january));
    EXPECT_EQ(config_.Resolve(&january)->SegmentName, "early");
    const PlayerData march = Created("2025-03-15 08:00:00");
    EXPECT_EQ(config_.Resolve(&march)->SegmentName, "wide");

    const PlayerData later = Created("2027-01-01 00:00:00");
    const PlayerData isoText = Created("2025-01-15T08:00:00");
    // Each row has one cause for its miss. The first record resolved above, so only the
    // switched-off config explains it, and the ISO text names a day inside "early" but has a T
    // where a space is required.
    struct Miss {
        const PlayerData* record;
        bool enabled;
        std::string reason;
    } misses[] = {
        {&january, false, "UserSegmentConfig.Enabled = false"},
        {nullptr, true, "PlayerData is null"},
        {&isoText, true, "CreateTimeString '2025-01-15T08:00:00' is empty or not 'yyyy-MM-dd HH:mm:ss'"},
        {&later, true, "no rule range contains CreateTime"},
    };
    for (const auto& miss : misses) {
        // Set for each row, so the false of the first row does not hide the reasons expected from
        // the later ones.
        config_.Enabled = miss.enabled;
        EXPECT_EQ(config_.Resolve(miss.record), nullptr) << miss.reason;
        EXPECT_EQ(config_.DescribeNoSegment(miss.record), miss.reason);
    }
}

TEST(UserSegmentConfigParseTest, OnlyTheExactCreateTimeFormatParses) {
    struct Case {
        const char* text;
        bool parses;
    };
    // Nothing is trimmed or padded: an extra space, a one-digit month or hour, or a missing time
    // part fails, and so does a well-formed text naming an impossible day.
    const Case cases[] = {{"2025-01-15 08:00:00", true},   {" 2025-01-15 08:00:00", false},
                          {"2025-01-15 08:00:00 ", false}, {"2025-01-15  08:00:00", false},
                          {"2025-1-15 08:00:00", false},   {"2025-01-15 8:00:00", false},
                          {"2025-01-15T08:00:00", false},  {"2025-01-15", false},
                          {"2025-02-30 08:00:00", false},  {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(UserSegmentConfig::TryParseCreateTime(c.text).has_value(), c.parses) << c.text;
    // Hour, minute and second all differ, so fields read in the wrong order would show.
    const auto time = UserSegmentConfig::TryParseCreateTime("2025-01-15 08:09:10");
    ASSERT_TRUE(time);
    EXPECT_EQ(*time, engine::DateTime(2025, 1, 15, 8, 9, 10));
}

TEST(UserSegmentRuleTest, ANewRuleCarriesTheDefaultFactors) {
    // A new rule already owns a data object, so its factors can be read without filling it in
    // first.
    const UserSegmentRule rule;
    ASSERT_TRUE(rule.Data);
    EXPECT_FLOAT_EQ(rule.Data->EnemyHealthStageMultiplier, 1.25f);
    EXPECT_FLOAT_EQ(rule.Data->EnemyHealthWaveMultiplier, 1.1f);
    EXPECT_TRUE(rule.Data->StageMultipliers.empty());
    const UserSegmentConfigSO config;
    EXPECT_TRUE(config.Enabled);
    EXPECT_TRUE(config.Config.Rules.empty());
}

TEST(UserSegmentDataTest, FirstOverrideOfAStageWins) {
    UserSegmentData data;
    data.StageMultipliers = {{4, 2.0f}, {7, 3.0f}, {4, 5.0f}};
    // The -1 start value shows that a miss writes too: stage 4 gives 2 from its first row, not 5
    // from its later one, and the unknown stage 5 resets the variable to 0.
    float multiplier = -1;
    EXPECT_TRUE(data.TryGetStageMultiplier(4, multiplier));
    EXPECT_EQ(multiplier, 2.0f);
    EXPECT_FALSE(data.TryGetStageMultiplier(5, multiplier));
    EXPECT_EQ(multiplier, 0.0f);
}

}  // namespace
}  // namespace game
