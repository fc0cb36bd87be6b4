/*
 * Fires basic attacks at a skill that lets every third one explode, and checks the counting, the
 * blast, its effects and the limits of its stats. A triggering attack gets a callback from
 * OnBasicAttackFired, and the explosion comes only when that callback is run with an enemy; the
 * tests of the blast itself call Explode directly and skip the counting. The effect pool is static
 * and would carry over between tests, so the fixture resets it before and after each one. The last
 * test needs no hero and reads the skill's numbers alone.
 */
#include "skills/heroes/static_field_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemies/enemy_health.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/skill_test_hero.h"

namespace game {
namespace {

// A hero of attack 10 with the default field: every third attack explodes for 15 within 2.5 and stuns for
// 1.5 s, bosses spared the stun.
class StaticFieldSkillTest : public testing::SkillTestHero {
protected:
    // The base class goes first because Attach needs its hero and ability manager. The aura
    // prefabs are set before Attach, since both auras are already up once the skill is registered.
    void SetUp() override {
        SkillTestHero::SetUp();
        SkillVfxInstance::ResetStatics();
        skill->SkillCoolDown = 5;
        skill->auraVfx.Prefab = engine::GameObject::Create("auraTemplate");
        skill->weaponAuraVfx.Prefab = engine::GameObject::Create("weaponAuraTemplate");
        logic = Attach<StaticFieldSkillLogic>(skill, instance);
    }
    void TearDown() override { SkillVfxInstance::ResetStatics(); }

    BaseEnemyControl* Spawn(engine::Vector3 at, const std::string& name = "enemy") {
        BaseEnemyControl* enemy = testing::SpawnTestEnemy(at, {}, name);
        // Syncs the registry at once, so that an explosion right after the spawn finds the enemy
        // at his place.
        enemies->CompleteJobsAndSync(0.1f);
        return enemy;
    }
    // Fires attacks until one hands out its callback; the attacks that did not.
    int FireUntilTriggered(SkillBaseLogic::BasicAttackHitCallback& callback) {
        int quiet = 0;
        // The attack that hands out the callback is not counted, so a trigger count of 3 returns
        // 2. The limit of 100 ends the loop if none triggers; the callback is then empty, which
        // callers assert before running it.
        for (callback = logic->OnBasicAttackFired(); !callback && quiet < 100;
             callback = logic->OnBasicAttackFired())
            ++quiet;
        return quiet;
    }
    static engine::GameObject* Effect(const char* name) {
        engine::GameObject* prefab = engine::GameObject::Create(name);
        prefab->AddComponent<engine::ParticleSystem>()->startLifetime = 0.2f;
        // A scale other than 1 shows whether the ring's size multiplies the template's own scale
        // or replaces it.
        prefab->transform()->SetLocalScale({2, 2, 2});
        return prefab;
    }

    std::shared_ptr<StaticFieldSkill> skill = std::make_shared<StaticFieldSkill>();
    AbilityRuntimeInstance* instance = nullptr;
    StaticFieldSkillLogic* logic = nullptr;
};

TEST_F(StaticFieldSkillTest, EveryTriggerCountthAttackExplodesAndAStatBelowOneAndAHalfMakesEveryOneExplode) {
    ASSERT_NE(logic, nullptr) << "the factory makes the field's logic";
    EXPECT_EQ(logic->SpawnedVfxCount(), 2u) << "both auras are up while the skill is held";
    struct Case {
        float bonus;
        std::string exploding;  // which of attacks 1 to 9 hand out a callback
    };
    // The count is 3 plus the bonus, rounded, and at least 1. Both 1.5 and 2.5 give 2, so halves
    // go to the even number; 1.4 gives 1, and 3 - 5 = -2 is raised to 1.
    const std::vector<Case> cases = {{0, "001001001"},
                                     {-1.5f, "010101010"},
                                     {-0.5f, "010101010"},
                                     {-1.6f, "111111111"},
                                     {-5, "111111111"}};
    for (const Case& c : cases) {
        AbilityRuntimeInstance* upgraded = nullptr;
        // A new skill for each case starts with its own count and no bonus from the case before.
        StaticFieldSkillLogic* field =
            Attach<StaticFieldSkillLogic>(std::make_shared<StaticFieldSkill>(), upgraded);
        ASSERT_NE(field, nullptr);
        upgraded->AddSpecialStatBonus(StaticFieldSkill::KeyTriggerCount, c.bonus);
        std::string exploding;
        for (int attack = 1; attack <= 9; ++attack) exploding += field->OnBasicAttackFired() ? '1' : '0';
        EXPECT_EQ(exploding, c.exploding) << "bonus " << c.bonus;
    }
    // Two quiet attacks bring the count to 2. Without the reset in Stop, the attack after it would
    // be the third and would explode.
    logic->OnBasicAttackFired();
    logic->OnBasicAttackFired();
    logic->Stop();
    EXPECT_EQ(logic->AttackCount(), 0);
    EXPECT_FALSE(logic->OnBasicAttackFired()) << "Stop starts the count again";
}

TEST_F(StaticFieldSkillTest, APiercingShotExplodesOnceAtItsFirstHitAndAMissSpendsTheCount) {
    ASSERT_NE(logic, nullptr);
    // The two stand 5 apart, twice the radius of 2.5, so the blast at the first cannot reach the
    // second; damage there could only come from a second explosion.
    BaseEnemyControl* first = Spawn({0, 0, 5});
    BaseEnemyControl* second = Spawn({0, 0, 10});
    SkillBaseLogic::BasicAttackHitCallback callback;
    EXPECT_EQ(FireUntilTriggered(callback), 2);
    ASSERT_TRUE(callback);
    callback(first, first->transform()->position());
    callback(second, second->transform()->position());
    EXPECT_FLOAT_EQ(testing::EnemyHealth(first), 85);
    EXPECT_FLOAT_EQ(testing::EnemyHealth(second), 100) << "later hits of the same shot do nothing";

    EXPECT_EQ(FireUntilTriggered(callback), 2);
    // The count is spent when the attack is fired, not when it hits, so dropping the callback
    // unused does not bring the next explosion any nearer.
    callback = {};  // that shot hit nothing
    EXPECT_EQ(FireUntilTriggered(callback), 2) << "the next explosion again needs three attacks";
}

TEST_F(StaticFieldSkillTest, TheExplosionDamagesAndStunsTheActiveEnemiesAroundTheEnemyHit) {
    ASSERT_NE(logic, nullptr);
    struct Case {
        float stunDuration;
        StunTarget target;
        bool minionStunned;
        bool bossStunned;
    };
    // A duration of 0 stuns no one even when the target is All; otherwise the target alone decides
    // between minion and boss.
    const std::vector<Case> cases = {{1.5f, StunTarget::EnemyOnly, true, false},
                                     {1.5f, StunTarget::All, true, true},
                                     {0, StunTarget::All, false, false},
                                     {1.5f, StunTarget::BossOnly, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stunDuration);
        SCOPED_TRACE(static_cast<int>(c.target));
        // The logic was attached with this same skill object, so a changed field holds from the
        // next explosion without attaching again.
        skill->stunDuration = c.stunDuration;
        skill->stunTarget = c.target;
        BaseEnemyControl* hit = Spawn({0, 0, 5});
        // Only the name sets him apart as a boss; Spawn gives him the same settings as the others.
        BaseEnemyControl* boss = Spawn({1, 0, 5}, "BossGolem");
        // Distances from the enemy hit are 2 for weak, inside the radius of 2.5, and 2.6 for
        // beyond, just outside it.
        BaseEnemyControl* weak = Spawn({0, 0, 7});
        BaseEnemyControl* beyond = Spawn({0, 0, 7.6f});
        BaseEnemyControl* inactive = Spawn({-1, 0, 5});
        // Leaves 10 health, less than the 15 of the explosion, so he dies before the stun could be
        // given.
        weak->TakeDamage({.Damage = 90});
        inactive->gameObject()->SetActive(false);

        logic->Explode(hit);
        EXPECT_FLOAT_EQ(testing::EnemyHealth(hit), 85);
        EXPECT_FLOAT_EQ(testing::EnemyHealth(boss), 85) << "the boss takes the damage";
        EXPECT_FLOAT_EQ(testing::EnemyHealth(beyond), 100);
        EXPECT_FLOAT_EQ(testing::EnemyHealth(inactive), 100);
        EXPECT_EQ(hit->IsStunned(), c.minionStunned);
        EXPECT_EQ(boss->IsStunned(), c.bossStunned);
        EXPECT_FALSE(weak->IsActiveState()) << "killed";
        EXPECT_FALSE(weak->IsStunned()) << "a killed enemy is not stunned";
        for (BaseEnemyControl* enemy : {hit, boss, weak, beyond, inactive})
            engine::DestroyImmediate(enemy->gameObject());
        // Syncs after the enemies are destroyed, so the next case starts from a registry without
        // them.
        enemies->CompleteJobsAndSync(0.1f);
    }
}

TEST_F(StaticFieldSkillTest, TheRingShowsTheRadiusAtAnyBaseAndTheExplosionIsReleasedAfterAtLeastATenth) {
    ASSERT_NE(logic, nullptr);
    BaseEnemyControl* hit = Spawn({0, 0, 5});
    engine::GameObject* explosion = Effect("explosionTemplate");
    engine::GameObject* ring = Effect("ringTemplate");
    skill->explosionVfxPrefab = explosion;
    skill->areaIndicatorPrefab = ring;
    skill->areaIndicatorLifetime = 5;
    struct Case {
        float base;
        float lifetime;
        float ringScale;  // the template's 2 × 2.5 / base, or × 1 for a base of 0 or less
        bool releasedAfterAFifth;
    };
    // Lifetimes of 0 and -1 are raised to a tenth of a second and 0.15 stays as it is, so all
    // three are over after a fifth; 1.5 is not. The four explosions take 60 of the enemy's 100
    // health, so one enemy serves every case.
    const std::vector<Case> cases = {
        {1, 1.5f, 5, false}, {0, 0, 2, true}, {-1, -1, 2, true}, {2.5f, 0.15f, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        // Empties the pool, so the count at the end of the case holds only this case's explosion.
        SkillVfxInstance::ResetStatics();
        skill->areaIndicatorBaseRadius = c.base;
        skill->explosionVfxLifetime = c.lifetime;
        logic->Explode(hit);
        engine::GameObject* shownRing = engine::GameObject::Find("ringTemplate(Clone)");
        ASSERT_NE(shownRing, nullptr);
        EXPECT_FLOAT_EQ(shownRing->transform()->localScale().x, c.ringScale);
        EXPECT_NEAR(shownRing->transform()->position().y, 0.05f, 1e-5f) << "just above the centre";
        // Destroyed so that the search by name in the next case can only find that case's ring.
        engine::DestroyImmediate(shownRing);
        host.Step(20);
        EXPECT_EQ(SkillVfxInstance::PooledCount(explosion), c.releasedAfterAFifth ? 1u : 0u) << c.lifetime;
    }
}

TEST_F(StaticFieldSkillTest, AShotLandingAfterTheSkillWasReleasedDoesNothing) {
    ASSERT_NE(logic, nullptr);
    BaseEnemyControl* hit = Spawn({0, 0, 5});
    SkillBaseLogic::BasicAttackHitCallback callback;
    FireUntilTriggered(callback);
    ASSERT_TRUE(callback);
    // The shot is still in flight here: its callback outlives the registration and has to notice
    // that the skill is gone, or the enemy would drop to 85.
    abilities->UnregisterAbility(skill.get(), hero->gameObject());
    callback(hit, hit->transform()->position());
    EXPECT_FLOAT_EQ(testing::EnemyHealth(hit), 100);
    EXPECT_FALSE(hit->IsStunned());
}

TEST(StaticFieldSkillConfigTest, TheDisplayShowsACooldownOfZeroAndTheStatsKeepTheirFloors) {
    engine::TestHost host;
    StaticFieldSkill skill;
    skill.SkillCoolDown = 5;
    std::string shown;
    // Ten times the value, cut to a whole number, keeps one decimal without float formatting: a
    // radius of 2.5 reads 25 and a damage of 150 reads 1500. The cooldown reads 0 although the
    // field is 5.
    for (const SkillDisplayStat& stat : skill.GetBaseDisplayStats())
        shown += stat.Label + "=" + std::to_string(static_cast<int>(stat.Value * 10)) + stat.Unit + ";";
    EXPECT_EQ(shown, "Damage=1500%;Cooldown=0s;Trigger=30 hits;Radius=25m;Stun=15s;");

    AbilityRuntimeInstance runtime(std::make_shared<StaticFieldSkill>(), nullptr);
    // The sums would be 2.5 - 10 = -7.5 for the radius and 1.5 - 10 = -8.5 for the stun; the
    // radius stops at 0.01, the stun at 0.
    runtime.AddSpecialStatBonus(StaticFieldSkill::KeyRadius, -10);
    runtime.AddSpecialStatBonus(StaticFieldSkill::KeyStunDuration, -10);
    EXPECT_FLOAT_EQ(skill.GetRadius(&runtime), 0.01f);
    EXPECT_FLOAT_EQ(skill.GetStunDuration(&runtime), 0);
    EXPECT_FLOAT_EQ(skill.GetBaseStatValue(StaticFieldSkill::KeyTriggerCount), 3);
    // A key without a base value in this skill gives 0 rather than an error.
    EXPECT_FLOAT_EQ(skill.GetBaseStatValue("Duration"), 0);
}

}  // namespace
}  // namespace game
