/*
 * Covers a shaman that calls in other enemies and a witch that heals them, both as replacements
 * for a normal attack. The shaman's summons are checked in parts: how many are counted, where each
 * would stand, and when in a life the summoning attack is used. The rig has no run manager, so no
 * enemy is really called in. The witch is checked against wounded allies spawned in the same rig,
 * by reading their health after a heal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/states/base_enemy_attack_state.h"
#include "enemies/states/enemy_approach_states.h"
#include "enemies/unique/enemy_elite_goblin_witch.h"
#include "enemies/unique/enemy_elite_shaman.h"
#include "unique_enemy_rig.h"

namespace game {
namespace {

using testing::EnemyRig;
using testing::SpawnUnique;
using SummonEntry = EnemyEliteShaman::SummonEntry;

struct SlotCase {
    const char* name;
    std::vector<SummonEntry> entries;
    engine::Vector3 hero;
    // Each slot as (side, back) from the shaman at the origin facing +z.
    std::vector<std::pair<float, float>> slots;
};

class SummonSlotTest : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SummonSlotTest, SummonsStandInRowsBehindTheShamanAwayFromTheHero) {
    EnemyRig rig;
    rig.heroPosition = GetParam().hero;
    auto* shaman = SpawnUnique<EnemyEliteShaman>(
        rig, EnemyRig::Config(100, 1, 6.0f),
        [entries = GetParam().entries](EnemyEliteShaman& self) { self.summonEnemies = entries; });
    // A position depends on the total as well as on the slot, because a row is centred on the
    // number standing in it: one summon stands at 0, two at -0.425 and 0.425.
    const int total = shaman->CountSummons();
    ASSERT_EQ(total, static_cast<int>(GetParam().slots.size()));
    for (int slot = 0; slot < total; ++slot) {
        const engine::Vector3 at = shaman->GetSummonPosition(slot, total);
        const auto [side, back] = GetParam().slots[static_cast<size_t>(slot)];
        EXPECT_NEAR(at.x, side, 1e-4f) << slot;
        // The shaman faces +z, so a distance behind it is a negative z.
        EXPECT_NEAR(at.z, -back, 1e-4f) << slot;
    }
}

// Rows hold three, 0.85 apart, and begin 1.5 behind the shaman, so the second row lies at 1.5 +
// 0.85 = 2.35. Entries share one run of slots: 4 + 2 fill two rows. A hero on the same spot gives
// no direction, and the shaman's facing is used. An entry with id 0 or quantity 0 takes no slot.
INSTANTIATE_TEST_SUITE_P(
    Groups, SummonSlotTest,
    ::testing::Values(
        SlotCase{"SixInTwoRows",
                 {{.EnemyID = 5, .Quantity = 4}, {.EnemyID = 7, .Quantity = 2}},
                 {0, 0, 5},
                 {{-0.85f, 1.5f}, {0, 1.5f}, {0.85f, 1.5f}, {-0.85f, 2.35f}, {0, 2.35f}, {0.85f, 2.35f}}},
        SlotCase{"One", {{.EnemyID = 5, .Quantity = 1}}, {0, 0, 5}, {{0, 1.5f}}},
        SlotCase{"Two", {{.EnemyID = 5, .Quantity = 2}}, {0, 0, 5}, {{-0.425f, 1.5f}, {0.425f, 1.5f}}},
        SlotCase{"HeroOnTheShaman", {{.EnemyID = 5, .Quantity = 1}}, {0, 0, 0}, {{0, 1.5f}}},
        SlotCase{
            "InvalidEntriesCountForNothing",
            {{.EnemyID = 0, .Quantity = 3}, {.EnemyID = 5, .Quantity = 0}, {.EnemyID = 6, .Quantity = 1}},
            {0, 0, 5},
            {{0, 1.5f}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ShamanTest, OneCastCallsInAtMostAThousand) {
    EnemyRig rig;
    auto* shaman = SpawnUnique<EnemyEliteShaman>(rig, EnemyRig::Config(100), [](EnemyEliteShaman& self) {
        self.summonEnemies = {{.EnemyID = 5, .Quantity = 600}, {.EnemyID = 6, .Quantity = 600}};
    });
    // The entries add up to 1200, so the limit applies to their sum; neither entry reaches it
    // alone.
    EXPECT_EQ(shaman->CountSummons(), EnemyEliteShaman::MaxSummonsPerCast);
}

TEST(ShamanTest, TheFirstAttackOfALifeIsASummonAndIsSpentEvenWithoutASpawner) {
    EnemyRig rig;
    auto* shaman = SpawnUnique<EnemyEliteShaman>(
        rig, EnemyRig::Config(100, 1, 6.0f),
        [](EnemyEliteShaman& self) { self.summonEnemies = {{.EnemyID = 5, .Quantity = 2}}; });
    shaman->ChangeState(shaman->AttackState());
    EXPECT_TRUE(shaman->IsSummonPending());
    EXPECT_FALSE(shaman->TryLaunchProjectile()) << "no run manager: nobody is called in";
    EXPECT_TRUE(shaman->HasSummoned());
    shaman->ChangeState(shaman->IdleState());
    // The attack state has to be left and entered again, since entering it is what chooses between
    // a summon and a shot.
    shaman->ChangeState(shaman->AttackState());
    EXPECT_FALSE(shaman->IsSummonPending()) << "later attacks of the life shoot";
    EXPECT_TRUE(shaman->RangedAttack().IsLaunchArmed());
    // A reset begins a new life, which gives the summon back.
    shaman->ResetToBase();
    EXPECT_FALSE(shaman->HasSummoned());
}

class WitchTest : public ::testing::Test {
protected:
    BaseEnemyControl* Ally(float healthLost) {
        BasicEnemy* ally = rig.Spawn(EnemyRig::Config(100));
        // An ally that lost nothing is never hit at all, so it stays at its full 100 health.
        if (healthLost > 0) ally->TakeDamage({.Damage = healthLost});
        return ally;
    }
    EnemyRig rig;
    // This initialiser uses the rig, and members are initialised in the order of declaration, so
    // it must stay below it.
    EnemyEliteGoblinWitch* witch = SpawnUnique<EnemyEliteGoblinWitch>(rig, EnemyRig::Config(100));
};

TEST_F(WitchTest, HealsTheLowestShareFirstFoundOnTies) {
    BaseEnemyControl* light = Ally(10);
    BaseEnemyControl* first = Ally(60);
    BaseEnemyControl* second = Ally(60);
    EXPECT_TRUE(witch->TryHealMostWoundedEnemy());
    // One heal restores 7, so 40 becomes 47. The equally wounded second ally gets nothing, and
    // neither does the one at 90, though it was spawned first.
    EXPECT_FLOAT_EQ(first->Stats().Health, 47.0f);
    EXPECT_FLOAT_EQ(second->Stats().Health, 40.0f);
    EXPECT_FLOAT_EQ(light->Stats().Health, 90.0f);
}

TEST_F(WitchTest, WithNobodyWoundedItHealsItselfOrNobody) {
    Ally(0);
    EXPECT_FALSE(witch->TryHealMostWoundedEnemy());
    witch->TakeDamage({.Damage = 30});
    EXPECT_TRUE(witch->TryHealMostWoundedEnemy());
    // The unhurt ally is passed over and the witch heals itself: 100 - 30 + 7 = 77.
    EXPECT_FLOAT_EQ(witch->Stats().Health, 77.0f);
}

TEST_F(WitchTest, OneHealPerAttackAndNeverAHitOnTheHero) {
    BaseEnemyControl* ally = Ally(50);
    witch->ChangeState(witch->AttackState());
    rig.Run(witch, 1.0f);  // the timed release at 0.5 s, and the clip's end
    witch->OnAnimationAttackHit();
    witch->PerformAttack();
    // Only the timed release heals, from 50 to 57; if the two direct calls healed as well, the
    // ally would stand at 71.
    EXPECT_FLOAT_EQ(ally->Stats().Health, 57.0f);
    EXPECT_TRUE(rig.heroHits.empty());
}

}  // namespace
}  // namespace game
