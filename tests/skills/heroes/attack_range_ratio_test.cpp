/*
 * Checks how a base ratio, raised by the bonus a runtime holds under the same key, turns an attack
 * range into a scaled one, and which inputs end at the floor of 0.01.
 */
#include "skills/heroes/attack_range_ratio.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/test_host.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/base_abilities.h"

namespace game {
namespace {

constexpr const char* kKey = "RangeRatio";

TEST(AttackRangeRatioTest, TheUpgradedRatioScalesTheAttackRangeAndNeverFallsBelowTheFloor) {
    engine::TestHost host;
    AbilityRuntimeInstance runtime(std::make_shared<BaseAbilities>(), nullptr);
    runtime.AddSpecialStatBonus(kKey, 0.5f);
    EXPECT_FLOAT_EQ(UpgradedRangeFromRatio(nullptr, kKey, 1.5f, 4), 6) << "the base ratio without a runtime";
    // The stored bonus adds to the ratio before the range is scaled: (1.5 + 0.5) × 4 = 8.
    EXPECT_FLOAT_EQ(UpgradedRangeFromRatio(&runtime, kKey, 1.5f, 4), 8);
    struct Case {
        float ratio;
        float attackRange;
    };
    // NaN compares false with everything, so the floor has to catch it as well as zero and
    // negative products.
    for (const Case& low :
         {Case{0, 4}, Case{-1, 4}, Case{1, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 4}}) {
        SCOPED_TRACE(low.ratio);
        EXPECT_FLOAT_EQ(UpgradedRangeFromRatio(nullptr, kKey, low.ratio, low.attackRange), 0.01f);
    }
    EXPECT_FLOAT_EQ(AttackRangeRatioInMetres(&runtime, 2), 2) << "no hero owns the runtime";
}

}  // namespace
}  // namespace game
