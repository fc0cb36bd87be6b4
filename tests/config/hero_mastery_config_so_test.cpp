/*
 * Checks the lookup of a mastery level in a list holding a null entry and a repeated level.
 */
#include "config/hero_mastery_config_so.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

TEST(HeroMasteryConfigTest, TheFirstStepOfALevelIsFound) {
    HeroMasteryConfigSO table;
    auto step = [](int32_t level, float value) {
        return std::make_shared<HeroMasteryLevelConfig>(
            HeroMasteryLevelConfig{.MasterLevel = level, .Value = value});
    };
    // Level 3 appears twice, with 5 before 7, so the lookup must return 5.
    table.MasteryLevels = {nullptr, step(2, 1), step(3, 5), step(3, 7)};
    ASSERT_NE(table.TryGetLevel(3), nullptr);
    EXPECT_EQ(table.TryGetLevel(3)->Value, 5);
    EXPECT_EQ(table.TryGetLevel(2)->Value, 1);
    EXPECT_EQ(table.TryGetLevel(4), nullptr);
    EXPECT_EQ(table.TryGetLevel(1), nullptr);
}

}  // namespace
}  // namespace game
