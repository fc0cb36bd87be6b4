/*
 * Pins the texts of the merge tab's stat changes: the sign, unit and rounding that each stat gets,
 * and the name built from the enum member when no text exists for it.
 */
#include "screens/equipment/equipment_merge_stat_text.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// RatePunch turns its sign round, so 0.2 reads "-0.2s". CriticalChange takes 0.05 as a fraction
// and 5.0 as a percentage, and both read "+5%". Whole-number stats round a half to the even
// neighbour: 2.5 gives "+2", 3.5 gives "+4".
TEST(EquipmentMergeStatTextTest, SignedValuesFollowTheirStatsForm) {
    const struct {
        StatsType stat;
        float value;
        const char* shown;
    } rows[] = {
        {StatsType::RatePunch, 0.2f, "-0.2s"},
        {StatsType::RatePunch, -0.1f, "+0.1s"},
        {StatsType::CriticalChange, 0.05f, "+5%"},
        {StatsType::CriticalChange, 5.0f, "+5%"},
        {StatsType::LifeSteal, -0.125f, "-12.5%"},
        {StatsType::SkillDamageBonus, 0.5f, "+0.5%"},
        {StatsType::Health, 120.0f, "+120"},
        {StatsType::DamagePunch, 12.3456f, "+12.346"},
        {StatsType::RangePunch, -1.5f, "-1.5m"},
        {StatsType::Level, 2.5f, "+2"},
        {StatsType::Level, 3.5f, "+4"},
        {StatsType::MaxEnemiesHitLeft, 1.4f, "+1"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(EquipmentMergeStatText::FormatSignedStatValue(row.stat, row.value), row.shown)
            << StatsTypeName(row.stat) << " " << row.value;
}

TEST(EquipmentMergeStatTextTest, NamesWithoutATextAreTheMembersNameInWords) {
    // A space goes before each capital except the first.
    EXPECT_EQ(EquipmentMergeStatText::SplitStatTypeName("MaxEnemiesHitLeft"), "Max Enemies Hit Left");
    EXPECT_EQ(EquipmentMergeStatText::GetStatDisplayName(StatsType::LifeSteal), "Life Steal");
    EXPECT_EQ(EquipmentMergeStatText::GetStatDisplayName(StatsType::GoldEarn), "Gold Earn");
    EXPECT_EQ(EquipmentMergeStatText::GetStatDisplayName(StatsType::ExpMul), "Exp Mul");
}

}  // namespace
}  // namespace game
