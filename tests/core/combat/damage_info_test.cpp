/*
 * Pins down the defaults of a hit record, and that a target called through the base interface
 * holds its own copy of the hit.
 */
#include "core/combat/damage_info.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/combat/i_damageable.h"

namespace game {
namespace {

TEST(DamageInfoTest, AZeroRecordIsAPlainHitAndAnUnsetStatusDurationTakesTheDotDuration) {
    DamageInfo info;
    EXPECT_EQ(info.Damage, 0);
    EXPECT_EQ(info.Source, DamageSource::Unknown);
    EXPECT_EQ(info.StatusEffect, PlayerStatusEffectType::None);
    info.DotDuration = 3;
    // StatusDuration is still unset, so the 3 from DotDuration comes back; once it is 1.5, it wins
    // over the 3.
    EXPECT_EQ(info.EffectiveStatusDuration(), 3);
    info.StatusDuration = 1.5f;
    EXPECT_EQ(info.EffectiveStatusDuration(), 1.5f);
}

// Keeps every hit it takes.
class RecordingTarget : public IDamageable {
public:
    void TakeDamage(DamageInfo info) override { taken.push_back(info); }
    std::vector<DamageInfo> taken;
};

TEST(DamageInfoTest, ATargetKeepsTheHitAsDealtWhateverTheDealerDoesAfterwards) {
    RecordingTarget target;
    IDamageable& damageable = target;
    DamageInfo hit;
    hit.Damage = 12;
    hit.Source = DamageSource::Unknown;
    damageable.TakeDamage(hit);
    // TakeDamage receives the record by value, so 99 changes the dealer's copy while the stored
    // one still reads 12.
    hit.Damage = 99;
    ASSERT_EQ(target.taken.size(), 1u);
    EXPECT_EQ(target.taken[0].Damage, 12);
}

}  // namespace
}  // namespace game
