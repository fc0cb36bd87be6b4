/*
 * Pins a table of animation state ids to the ids the engine computes from their exact,
 * case-sensitive names, so a changed spelling in the table fails here.
 */
#include "ui/widgets/animation_lib_hash.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(AnimationLibHashTest, NamesAreKeptExactlyAndSharedNamesShareTheirId) {
    EXPECT_EQ(AnimationLibHash::EnemyNormal_TakeDamage, engine::StateNameToId("Take Damage"));
    EXPECT_NE(AnimationLibHash::EnemyNormal_TakeDamage, engine::StateNameToId("take damage"));
    EXPECT_EQ(AnimationLibHash::Vel, engine::StateNameToId("vel"));
    EXPECT_NE(AnimationLibHash::Vel, engine::StateNameToId("Vel"));
    EXPECT_EQ(AnimationLibHash::AttackSpeed, engine::StateNameToId("attackspeed"));
    // The constant and the hashed text differ because a C++ identifier cannot begin with a digit.
    EXPECT_EQ(AnimationLibHash::Shoot360_execute, engine::StateNameToId("360Shoot_execute"));

    // Constants listed for different characters are interchangeable when their state names match;
    // the two inequalities at the end keep similar-sounding states apart.
    EXPECT_EQ(AnimationLibHash::Die, AnimationLibHash::EnemyNormal_Die);
    EXPECT_EQ(AnimationLibHash::Die, AnimationLibHash::BossKingSlime_Die);
    EXPECT_EQ(AnimationLibHash::EnemyNormal_TakeDamage, AnimationLibHash::BossKingSlime_TakeDamage);
    EXPECT_EQ(AnimationLibHash::Idle, AnimationLibHash::BossLionAnt_Idle);
    EXPECT_EQ(AnimationLibHash::EnemyNormal_Attack, AnimationLibHash::BossLionAnt_Attack);
    EXPECT_NE(AnimationLibHash::Dead, AnimationLibHash::Die);
    EXPECT_NE(AnimationLibHash::BossLionAnt_MoveLoop, AnimationLibHash::EnemyNormal_Movement);
}

}  // namespace
}  // namespace game
