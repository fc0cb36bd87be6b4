/*
 * Checks the experience needed per level, both inside the configured list and past its end.
 */
#include "config/level_exp_requirement_so.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

TEST(LevelExpRequirementTest, ListedLevelsThenTheLastEntryGrowingPerLevel) {
    struct Row {
        std::vector<float> listed;
        float growth;
        int level;
        float expected;
    };
    // Past the list, the last entry grows once per extra level: level 6 needs 20 + 4 * 5 = 40. An
    // empty list starts from 100, so level 1 needs 105. Levels below 1 need 0.
    for (const Row& row :
         {Row{{10, 20}, 5, 0, 0}, Row{{10, 20}, 5, -3, 0}, Row{{10, 20}, 5, 1, 10}, Row{{10, 20}, 5, 2, 20},
          Row{{10, 20}, 5, 3, 25}, Row{{10, 20}, 5, 6, 40}, Row{{}, 5, 1, 105}, Row{{}, 0, 4, 100}}) {
        LevelExpRequirementSO table{.ExpRequirements = row.listed, .ExpGrowthPerLevel = row.growth};
        EXPECT_EQ(table.GetRequiredExp(row.level), row.expected)
            << row.listed.size() << " listed, level " << row.level;
    }
}

TEST(LevelExpRequirementTest, TheDefaultCurveGrowsByAHundredPastItsFiveLevels) {
    const LevelExpRequirementSO defaults;
    const float expected[] = {0, 100, 150, 220, 320, 450, 550, 650};
    for (int level = 0; level < 8; ++level)
        EXPECT_EQ(defaults.GetRequiredExp(level), expected[level]) << level;
}

}  // namespace
}  // namespace game
