#include "core/combat/damage_info.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(DamageInfoTest, AZeroRecordIsAPlainHitAndAnUnsetStatusDurationTakesTheDotDuration) {
    DamageInfo info;
    EXPECT_EQ(info.Damage, 0);
    EXPECT_EQ(info.Source, DamageSource::Unknown);
    EXPECT_EQ(info.StatusEffect, PlayerStatusEffectType::None);
    info.DotDuration = 3;
    EXPECT_EQ(info.EffectiveStatusDuration(), 3);
    info.StatusDuration = 1.5f;
    EXPECT_EQ(info.EffectiveStatusDuration(), 1.5f);
}

}  // namespace
}  // namespace game
