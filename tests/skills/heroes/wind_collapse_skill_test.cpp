/*
 * Checks a skill that charges while pulling enemies round and toward the hero, then bursts,
 * damaging those in range and throwing the survivors outward. Cast starts the charge, Frame moves
 * it on in steps of 1/16 s, and the release comes by itself unless the cast state is left first.
 * The last test calls OnCastStart and Activate directly, in that order, because the burst needs a
 * running charge. Results are read from enemy positions and health and from the effect pool.
 */
#include "skills/heroes/wind_collapse_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/transform.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/skill_cast_test_hero.h"

namespace game {
namespace {

engine::Vector3 At(const BaseEnemyControl* enemy) {
    return enemy->transform()->position();
}

// Measured from the origin, where the hero stands, with height left out.
float GroundDistance(const BaseEnemyControl* enemy) {
    const engine::Vector3 at = At(enemy);
    return glm::length(engine::Vector3(at.x, 0.0f, at.z));
}

// The wind hero's collapse cast through his skill-cast state, with an effective attack range of 6: the
// defaults charge for 1.5 s, then hit for 20.
class WindCollapseSkillTest : public testing::SkillCastTestHero {
protected:
    void SetUp() override {
        WithSound();
        MakeHero({.attackRange = 6});
        skill->SkillCoolDown = 100;  // cast once
        skill->drawDebugArea = false;
        collapse = AddSkill<WindCollapseSkillLogic>(skill);
    }

    std::shared_ptr<WindCollapseSkill> skill = std::make_shared<WindCollapseSkill>();
    WindCollapseSkillLogic* collapse = nullptr;
};

TEST_F(WindCollapseSkillTest,
       TheChargeDrawsEnemiesInCounterClockwiseDownToTheClosestDistanceAndSparesBosses) {
    ASSERT_NE(collapse, nullptr) << "the factory makes the collapse's logic";
    skill->chargeDuration = 2;  // the pull is watched for 1.5 s before the burst
    BaseEnemyControl* far = Spawn({5, 0, 0});
    BaseEnemyControl* close = Spawn({0.4f, 0, 0});
    BaseEnemyControl* boss = Spawn({0, 0, -4}, "BossOgre");
    BaseEnemyControl* outside = Spawn({0, 0, 6.5f});
    hero->SetCurrentTarget(far);
    Cast();
    EXPECT_TRUE(collapse->IsCharging());
    // Twelve frames are 0.75 s: the distance falls from 5 to 5 - 3 × 0.75 = 2.75 while the enemy
    // turns 90 degrees, or 120 a second.
    Frame(12);
    EXPECT_NEAR(At(far).x, 0, 1e-3f) << "a quarter turn in 0.75 s, from +x toward +z";
    EXPECT_NEAR(At(far).z, 2.75f, 1e-3f) << "3 units a second closer";
    EXPECT_NEAR(At(close).z, 0.4f, 1e-3f) << "already within 0.6: only turned";
    EXPECT_TRUE(far->IsStunned());
    EXPECT_FALSE(boss->IsStunned()) << "bosses are never stunned";
    Frame(12);
    EXPECT_NEAR(GroundDistance(far), 0.6f, 1e-3f) << "it would reach 0.5; 0.6 stops it";
    EXPECT_NEAR(At(far).x, -0.6f, 1e-3f) << "half a turn in 1.5 s";
    // The closest distance only stops the pull; an enemy that starts inside it isn't pushed out to
    // 0.6.
    EXPECT_NEAR(GroundDistance(close), 0.4f, 1e-3f);
    EXPECT_NEAR(At(outside).z, 6.5f, 1e-6f) << "out of range, untouched";
    EXPECT_TRUE(Casting()) << "still charging at 1.5 s of 2";
}

TEST_F(WindCollapseSkillTest, TheReleaseHitsTheRangeAndThrowsSurvivorsJustBeyondItTheKilledStay) {
    ASSERT_NE(collapse, nullptr);
    BaseEnemyControl* onHero = Spawn({0, 0, 0});
    BaseEnemyControl* near = Spawn({2, 0, 1});
    BaseEnemyControl* doomed = Spawn({-3, 0, 0});
    BaseEnemyControl* outside = Spawn({0, 0, 7});
    // Leaves 10 health, less than the burst's 20, so this enemy dies at the release.
    doomed->TakeDamage({.Damage = 90});
    // An enemy standing on the hero has no outward direction of its own, so the aim decides where
    // it is thrown.
    hero->SetCurrentTarget(Spawn({0, 0, -3}));  // the cast locks its aim along -z
    Cast();
    EXPECT_EQ(FramesUntil([&] { return !collapse->IsCharging(); }), 24) << "released at 1.5 s";
    EXPECT_FALSE(doomed->IsActiveState()) << "killed by the burst";
    // Taken in the frame of the release, since the charge may have moved the enemy from where it
    // spawned.
    const engine::Vector3 doomedAt = At(doomed);
    Frame(8);  // the throws take 0.25 s
    EXPECT_FLOAT_EQ(Health(onHero), 80);
    EXPECT_FLOAT_EQ(Health(near), 80);
    EXPECT_FLOAT_EQ(Health(outside), 100);
    EXPECT_NEAR(At(onHero).z, -6.5f, 1e-3f) << "thrown along the locked aim";
    EXPECT_NEAR(At(onHero).x, 0, 1e-3f);
    // The throw ends 0.5 beyond the range of 6, however near the charge had drawn the enemy.
    EXPECT_NEAR(GroundDistance(near), 6.5f, 1e-3f);
    EXPECT_NEAR(At(outside).z, 7, 1e-6f);
    EXPECT_NEAR(glm::length(At(doomed) - doomedAt), 0, 1e-6f) << "the killed are not thrown";
}

TEST_F(WindCollapseSkillTest, AnInterruptedChargeNeverReleases) {
    ASSERT_NE(collapse, nullptr);
    skill->chargeVfxPrefab = engine::GameObject::Create("chargeTemplate");
    BaseEnemyControl* enemy = Spawn({2, 0, 0});
    hero->SetCurrentTarget(enemy);
    Cast();
    ASSERT_TRUE(collapse->ChargeEffect());
    // Holding the effect here lets the test ask about it after the interrupted charge has dropped
    // it.
    const std::shared_ptr<SkillVfxInstance> effect = collapse->ChargeEffect();
    Frame(5);
    hero->ChangeState(hero->IdleState());
    EXPECT_FALSE(collapse->IsCharging());
    EXPECT_TRUE(effect->IsReleased()) << "the charge effect goes at once";
    instance->ForceReady();
    // Triggers the logic outside a cast: with the charge gone, this must not burst either.
    instance->Trigger();
    Frame(8);
    EXPECT_FLOAT_EQ(Health(enemy), 100) << "no burst without a running charge";
}

TEST_F(WindCollapseSkillTest, TheEffectsScaleWithTheRangeAndABurstWithoutLifetimeIsStillReleased) {
    ASSERT_NE(collapse, nullptr);
    struct Case {
        float referenceRange;
        float scale;
    };
    // The scale is 1.5 × range / reference: 6 / 6 keeps 1.5 and 6 / 3 doubles it to 3. A reference
    // of 0 or less leaves the range out.
    for (const Case c : std::vector<Case>{{6, 1.5f}, {3, 3}, {0, 1.5f}, {-2, 1.5f}}) {
        skill->vfxScale = 1.5f;
        skill->vfxReferenceRange = c.referenceRange;
        EXPECT_FLOAT_EQ(skill->GetVfxScale(6), c.scale) << c.referenceRange;
    }
    // 1.5 - 1.49 would leave a charge of 0.01 s.
    instance->AddSpecialStatBonus(WindCollapseSkill::KeyChargeDuration, -1.49f);
    EXPECT_FLOAT_EQ(collapse->CastWindupDuration(), 0.05f) << "never below 0.05 s";

    engine::GameObject* burst = engine::GameObject::Create("burstTemplate");
    skill->burstVfxPrefab = burst;
    skill->burstVfxLifetime = 0;
    collapse->OnCastStart();
    collapse->Activate();
    EXPECT_EQ(SkillVfxInstance::PooledCount(burst), 0u);
    // Two frames are 0.125 s, just past the 0.1 s that stands in for a lifetime of 0.
    Frame(2);
    EXPECT_EQ(SkillVfxInstance::PooledCount(burst), 1u) << "released after 0.1 s";
}

}  // namespace
}  // namespace game
