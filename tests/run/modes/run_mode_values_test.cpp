/*
 * Checks two small value types: when a pre-run upgrade rule grants picks and how many, and what
 * the neutral and uniform enemy scalings hold.
 */
#include <gtest/gtest.h>

#include "run/modes/enemy_scaling.h"
#include "run/modes/pre_run_upgrade_rule.h"

namespace game {
namespace {

TEST(PreRunUpgradeRuleTest, PicksCountOnlyWhenEveryCountIsAtLeastOne) {
    struct Case {
        PreRunUpgradeRule rule;
        bool enabled;
        int32_t totalPicks;
    };
    // 5 rounds of 2 picks give 10. The 3 cards per round are no factor in that total, yet a 0
    // there still disables the rule and brings the total to 0.
    const Case cases[] = {
        {{5, 3, 2}, true, 10}, {{5, 0, 2}, false, 0},  {{0, 3, 2}, false, 0},
        {{5, 3, 0}, false, 0}, {{-1, 3, 2}, false, 0}, {PreRunUpgradeRule::None, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.rule.Rounds << "/" << c.rule.CardsPerRound << "/" << c.rule.PicksPerRound);
        EXPECT_EQ(c.rule.IsEnabled(), c.enabled);
        EXPECT_EQ(c.rule.TotalPicks(), c.totalPicks);
    }
}

TEST(EnemyScalingTest, NoneAndUniformKeepTheEnemysOwnBases) {
    EXPECT_EQ(EnemyScaling::None, (EnemyScaling{1, 1, 0, 0}));
    EXPECT_EQ(EnemyScaling::Uniform(2.5f), (EnemyScaling{2.5f, 2.5f, 0, 0}));
}

}  // namespace
}  // namespace game
