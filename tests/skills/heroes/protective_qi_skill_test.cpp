/*
 * Checks a barrier that absorbs direct damage up to a share of the hero's health and bursts when
 * it is used up or its time ends, hurting enemies close by. Tests cast through the runtime
 * instance, then pass hits to the logic or the hero. The burst also ends the instance's active
 * phase and starts its cooldown, so logic and instance are checked together. Enemies are synced
 * with their controller after spawning, before range or burst is tested. The last test checks how
 * the stats are converted for display.
 */
#include "skills/heroes/protective_qi_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "enemies/enemy_health.h"
#include "engine/host.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/skill_test_hero.h"

namespace game {
namespace {

// The duration stays 0 without damage over time, so a plain hit carries no trace of it.
DamageInfo Hit(float damage, float dot = 0) {
    DamageInfo info{};
    info.Damage = damage;
    info.DotDamage = dot;
    info.DotDuration = dot > 0 ? 2.0f : 0.0f;
    return info;
}

// A hero of 1000 health and attack 10 (effective range 3): a barrier of 100 for 10 s that bursts with
// radius 1.5 for 7 damage.
class ProtectiveQiSkillTest : public testing::SkillTestHero {
protected:
    void SetUp() override {
        SkillTestHero::SetUp();
        skill->SkillCoolDown = 15;
        skill->barrierVfx.Prefab = engine::GameObject::Create("barrierTemplate");
        logic = Attach<ProtectiveQiSkillLogic>(skill, instance);
        // The burst reaches 1.5, half of the range 3. This enemy at distance 1 is inside it and
        // the next one at distance 2 is outside, while both are near enough for the skill to be
        // selected.
        inBurst = testing::SpawnTestEnemy({1, 0, 0}, {});
        outsideBurst = testing::SpawnTestEnemy({0, 0, 2}, {});
        enemies->CompleteJobsAndSync(0.1f);
    }

    std::shared_ptr<ProtectiveQiSkill> skill = std::make_shared<ProtectiveQiSkill>();
    AbilityRuntimeInstance* instance = nullptr;
    ProtectiveQiSkillLogic* logic = nullptr;
    BaseEnemyControl* inBurst = nullptr;
    BaseEnemyControl* outsideBurst = nullptr;
};

TEST_F(ProtectiveQiSkillTest, TheBarrierAbsorbsDirectDamageAndBurstsWhenUsedUp) {
    ASSERT_NE(logic, nullptr) << "the factory makes the barrier's logic";
    struct Case {
        float damage;
        float dot;
        float arrives;
        bool bursts;
    };
    // The barrier holds 0.1 * 1000 = 100. A hit of 150 uses it up and 50 arrives, and one of
    // exactly 100 also bursts it with nothing left over. 60 leaves it standing. Damage over time
    // neither wears it down nor is reduced, even by the hit that bursts it.
    const std::vector<Case> cases = {
        {150, 0, 50, true}, {100, 0, 0, true}, {60, 0, 0, false}, {0, 30, 0, false}, {150, 20, 50, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        // Each case needs a full barrier, so what is left of the last one is removed and the
        // cooldown of a burst is cleared.
        logic->Stop();
        instance->ForceReady();
        // The enemy is not healed between the cases, so each burst is measured against the health
        // just before its cast.
        const float enemyBefore = testing::EnemyHealth(inBurst);
        instance->Trigger();
        ASSERT_TRUE(logic->IsBarrierUp());
        ASSERT_FLOAT_EQ(logic->BarrierHealth(), 100);
        const DamageInfo out = logic->ModifyIncomingDamage(Hit(c.damage, c.dot));
        EXPECT_FLOAT_EQ(out.Damage, c.arrives);
        EXPECT_FLOAT_EQ(out.DotDamage, c.dot) << "damage over time passes";
        EXPECT_EQ(logic->IsBarrierUp(), !c.bursts);
        EXPECT_EQ(instance->IsActive, !c.bursts) << "a burst starts the cooldown";
        // The cooldown waits for the barrier to end, so it is still 0 while the barrier stands.
        EXPECT_FLOAT_EQ(instance->CurrentCooldownTimer, c.bursts ? 15 : 0);
        // A burst deals 10 * 0.7 = 7.
        EXPECT_FLOAT_EQ(testing::EnemyHealth(inBurst), enemyBefore - (c.bursts ? 7 : 0));
    }
    EXPECT_FLOAT_EQ(testing::EnemyHealth(outsideBurst), 100) << "beyond the burst's radius";
}

TEST_F(ProtectiveQiSkillTest, AHitOnTheHeroArrivesReducedWithOneSoundEachForTheRiseAndTheBurst) {
    ASSERT_NE(logic, nullptr);
    const std::shared_ptr<SkillVfxInstance> effect = logic->BarrierEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->GameObject()->activeSelf());
    instance->Trigger();
    EXPECT_TRUE(effect->GameObject()->activeSelf());
    EXPECT_EQ(Starts("sfx_skill_protectiveqi"), 1);
    hero->TakeDamage(Hit(150));
    // 100 of the 150 is absorbed, so the hero goes from 1000 to 950.
    EXPECT_FLOAT_EQ(HeroHealth(), 950);
    EXPECT_EQ(Starts("sfx_skill_protectiveqi_burst"), 1);
    EXPECT_FALSE(effect->GameObject()->activeSelf());
}

TEST_F(ProtectiveQiSkillTest, TheBarrierBurstsWhenItsTimeRunsOut) {
    ASSERT_NE(logic, nullptr);
    instance->Trigger();
    EXPECT_FLOAT_EQ(instance->CurrentActiveTimer, 10);
    logic->Tick(9.9f);
    EXPECT_TRUE(logic->IsBarrierUp());
    // 9.9 + 0.2 passes the 10 s. Running out bursts the barrier just as damage does, with the same
    // 7 damage and the same start of the cooldown.
    logic->Tick(0.2f);
    EXPECT_FALSE(logic->IsBarrierUp());
    EXPECT_FLOAT_EQ(testing::EnemyHealth(inBurst), 93);
    EXPECT_FLOAT_EQ(instance->CurrentCooldownTimer, 15);
}

TEST_F(ProtectiveQiSkillTest, TheBurstEffectIsBackInItsPoolFiveSecondsLaterWhateverItsLifetime) {
    ASSERT_NE(logic, nullptr);
    engine::GameObject* burst = engine::GameObject::Create("burstTemplate");
    // The burst's prefab is set after the logic was attached and still counts for the casts below.
    skill->explosionVfxPrefab = burst;
    for (const float lifetime : {1.0f, 0.0f, -1.0f}) {
        SCOPED_TRACE(lifetime);
        skill->explosionVfxLifetime = lifetime;
        // The cooldown of 15 s outlasts the 5 s stepped in each pass, so it has to be cleared.
        instance->ForceReady();
        instance->Trigger();
        logic->ModifyIncomingDamage(Hit(150));
        ASSERT_FALSE(logic->IsBarrierUp()) << "burst";
        // On later passes the effect returned by the last one is taken out again. The pool is
        // therefore empty during the burst and holds one effect afterwards, not one more with each
        // pass.
        EXPECT_EQ(SkillVfxInstance::PooledCount(burst), 0u) << "the burst shows";
        host.Step(500);  // 5 s
        EXPECT_EQ(SkillVfxInstance::PooledCount(burst), 1u);
    }
}

TEST_F(ProtectiveQiSkillTest, ABarrierOfZeroGivesNoBarrierSoundOrBurst) {
    ASSERT_NE(logic, nullptr);
    // 0.1 - 0.1 = 0, so the barrier would hold nothing.
    instance->AddSpecialStatBonus(ProtectiveQiSkill::KeyBarrierPercent, -0.1f);
    instance->Trigger();
    EXPECT_FALSE(logic->IsBarrierUp());
    EXPECT_FLOAT_EQ(logic->ModifyIncomingDamage(Hit(150)).Damage, 150);
    // Goes past the 10 s at which a real barrier would burst, to show that the end of the time
    // brings no burst either.
    logic->Tick(11);
    EXPECT_EQ(Starts("sfx_skill_protectiveqi"), 0);
    EXPECT_EQ(Starts("sfx_skill_protectiveqi_burst"), 0);
    EXPECT_FLOAT_EQ(testing::EnemyHealth(inBurst), 100);
    EXPECT_TRUE(instance->IsActive) << "the active phase runs its full time";
    // Only the logic was ticked, so the instance's own timer has not moved.
    EXPECT_FLOAT_EQ(instance->CurrentActiveTimer, 10);
}

TEST_F(ProtectiveQiSkillTest, CastableOnlyWithAnActiveEnemyWithinThreeAndNoBarrierUp) {
    ASSERT_NE(logic, nullptr);
    EXPECT_TRUE(logic->CanSelect());
    instance->Trigger();
    EXPECT_FALSE(logic->CanSelect()) << "the barrier is up";
    // With the barrier gone, the distance to the enemies alone decides the checks below.
    logic->Stop();
    inBurst->gameObject()->SetActive(false);
    outsideBurst->gameObject()->SetActive(false);
    // The two enemies of the fixture are inactive now, which leaves only this one just beyond 3.
    testing::SpawnTestEnemy({0, 0, 3.1f}, {});
    enemies->CompleteJobsAndSync(0.1f);
    EXPECT_FALSE(logic->CanSelect()) << "no active enemy within 3";
    testing::SpawnTestEnemy({0, 0, 2.9f}, {});
    // The new enemy at 2.9 is synced before the skill looks for targets again.
    enemies->CompleteJobsAndSync(0.1f);
    EXPECT_TRUE(logic->CanSelect());
}

TEST(ProtectiveQiSkillConfigTest, SpecialStatsShowInHealthAndMetresOfTheHero) {
    engine::Host host;
    engine::GameObject* object = engine::GameObject::Create("hero");
    object->AddComponent<PlayerGameplayStats>();
    auto* hero = object->AddComponent<PlayerControl>();
    hero->Init({.DamagePunch = 10, .RangePunch = 2, .RatePunch = 1, .Health = 1000});
    ProtectiveQiSkill skill;
    // The instance has no ability but does have an owner, which is what the conversions need for
    // the hero's health and range.
    auto instance = std::make_shared<AbilityRuntimeInstance>(nullptr, object);
    ASSERT_EQ(instance->OwnerPlayer(), hero);
    struct Case {
        std::string_view key;
        const AbilityRuntimeInstance* runtime;
        float value;
        float shown;
        const char* unit;
    };
    // With a hero, the share 0.1 shows as 0.1 * 1000 = 100 health and the ratio 0.5 as 0.5 * 3 =
    // 1.5 m. The duration is shown unchanged. Without an instance there is no hero to scale by, so
    // the raw 0.1 comes back.
    const std::vector<Case> cases = {{ProtectiveQiSkill::KeyBarrierPercent, instance.get(), 0.1f, 100, ""},
                                     {ProtectiveQiSkill::KeyRangeRatio, instance.get(), 0.5f, 1.5f, "m"},
                                     {ProtectiveQiSkill::KeyDuration, instance.get(), 10, 10, ""},
                                     {ProtectiveQiSkill::KeyBarrierPercent, nullptr, 0.1f, 0.1f, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_FLOAT_EQ(skill.GetSpecialStatDisplayValue(c.key, c.value, c.runtime), c.shown);
        EXPECT_EQ(skill.GetSpecialStatDisplayUnit(c.key), c.unit);
    }
    EXPECT_FLOAT_EQ(skill.GetExplosionRadius(instance.get(), 3), 1.5f);
    instance->AddDamageBonus(100);
    // Here the bonus scales the base, 0.7 * (1 + 100 / 100) = 1.4. Adding it would give 1.7.
    EXPECT_FLOAT_EQ(skill.GetDamageMultiplier(instance.get()), 1.4f);
    const std::vector<SkillDisplayStat> stats = skill.GetBaseDisplayStats();
    ASSERT_EQ(stats.size(), 4u);
    EXPECT_EQ(stats[0].Label, "Barrier");
    // The list has no hero to refer to, so the barrier is shown as a percentage of health, 0.1 as
    // 10.
    EXPECT_FLOAT_EQ(stats[0].Value, 10);
    EXPECT_EQ(stats[0].Unit, "% HP");
    EXPECT_EQ(stats[1].Label, "Damage");
    EXPECT_FLOAT_EQ(stats[1].Value, 70);
    EXPECT_EQ(stats[2].Label, "Duration");
    EXPECT_EQ(stats[3].Label, "Cooldown");
}

}  // namespace
}  // namespace game
