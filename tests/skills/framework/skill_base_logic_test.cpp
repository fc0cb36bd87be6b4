/*
 * Exercises the behaviour that skill logics share: crit rolls, the stun filter, area damage, pool
 * keys, prewarming, binding and creation by the factory. The fixture builds a hero, an enemies
 * controller and a configuration, and binds a PlainLogic to them without a runtime; tests that
 * need other wiring bind a logic of their own. The random generator and the list pool are shared
 * static state, so the crit test seeds the one and the area test compares the other with a count
 * taken beforehand.
 */
#include "skills/framework/skill_base_logic.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/pool/list_pool.h"
#include "core/pool/pool_holder.h"
#include "enemies/enemies_controller.h"
#include "enemies/enemy_health.h"
#include "enemies/registry_test_enemies.h"
#include "engine/platform/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "hero/projectiles/kazekiri_projectile.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/projectile_skill_logic.h"
#include "skills/framework/skill_logic_factory.h"

namespace game {
namespace {

// Counts OnBind calls, which tells whether a Bind was treated as a real one or as a prewarm.
struct PlainLogic : SkillBaseLogic {
    PlainLogic() : SkillBaseLogic(SkillType::BulletRain) {}
    void Activate() override {}
    void OnBind() override { ++binds; }
    int binds = 0;
};

struct TestProjectileSkill : BaseAbilities {};

// The prefab is read from a plain field, so a test can change or clear it between two calls.
struct TestProjectileLogic : ProjectileSkillLogic<TestProjectileSkill> {
    TestProjectileLogic() : ProjectileSkillLogic<TestProjectileSkill>(SkillType::Volley, "VolleyArrow") {}
    void Activate() override {}
    engine::GameObject* ConfiguredProjectilePrefab() const override { return configured; }
    engine::GameObject* configured = nullptr;
};

class SkillBaseLogicTest : public ::testing::Test {
protected:
    SkillBaseLogicTest() {
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        // The CriticalDamage of 3 is the multiplier the crit test expects back.
        hero->Init({.DamagePunch = 10, .RangePunch = 2, .CriticalDamage = 3, .RatePunch = 1, .Health = 100});
        enemies = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
        config->CanCrit = true;
        // The null runtime binds the logic as a prewarm does, so OnBind is not called.
        logic.Bind(config, hero, nullptr);
    }

    // Members are constructed before the constructor body, so the host and the test hero exist
    // when the body creates objects. One Step advances 0.1 seconds.
    engine::TestHost host{{.frameSeconds = 0.1f}};
    testing::TestHero testHero;
    PlayerControl* hero = nullptr;
    EnemiesController* enemies = nullptr;
    std::shared_ptr<BaseAbilities> config = std::make_shared<BaseAbilities>();
    PlainLogic logic;
};

TEST_F(SkillBaseLogicTest, CritFollowsTheChanceAndTheConfiguration) {
    struct Case {
        float chance;
        bool canCrit;
        int expectedCrits;
    };
    // Chances of 0 and 100 leave nothing to luck, so exact counts of 0 and 50 can be expected; the
    // seed makes the rolls repeatable.
    engine::Random::Shared().Seed(7);
    for (const Case c : {Case{0, true, 0}, Case{100, true, 50}, Case{100, false, 0}}) {
        hero->GetCombatStats()->SetCriticalChange(c.chance);
        // The logic shares this configuration object, so the change takes effect without binding
        // again.
        config->CanCrit = c.canCrit;
        int crits = 0;
        for (int i = 0; i < 50; ++i) crits += logic.RollCrit() ? 1 : 0;
        EXPECT_EQ(crits, c.expectedCrits) << c.chance << " " << c.canCrit;
    }
    EXPECT_FLOAT_EQ(logic.CritMultiplier(true), 3);
    EXPECT_FLOAT_EQ(logic.CritMultiplier(false), 1);
    // Never bound, so it has no critical damage to read: no roll succeeds and even a crit
    // multiplies by 1.
    PlainLogic unbound;
    EXPECT_FALSE(unbound.RollCrit()) << "no configuration, no player";
    EXPECT_FLOAT_EQ(unbound.CritMultiplier(true), 1);
}

TEST_F(SkillBaseLogicTest, TryStunFiltersByTheBossFlag) {
    BaseEnemyControl* minion = testing::SpawnTestEnemy({1, 0, 0}, {});
    // Differs from the minion in its third argument, which makes it the boss in the table below.
    BaseEnemyControl* boss = testing::SpawnTestEnemy({2, 0, 0}, {}, "BossGolem");
    struct Case {
        BaseEnemyControl* enemy;
        StunTarget target;
        bool stunned;
    };
    // Each enemy is refused before it is stunned, so a refusal cannot come from a stun already
    // running. A null enemy returns false even with the target All.
    for (const Case c : {Case{boss, StunTarget::EnemyOnly, false}, Case{minion, StunTarget::BossOnly, false},
                         Case{nullptr, StunTarget::All, false}, Case{minion, StunTarget::EnemyOnly, true},
                         Case{boss, StunTarget::All, true}}) {
        EXPECT_EQ(SkillBaseLogic::TryStun(c.enemy, 1.0f, c.target), c.stunned) << static_cast<int>(c.target);
    }
}

TEST_F(SkillBaseLogicTest, AreaDamageHitsTheEnemiesInRangeAndReturnsItsListAlsoWhenAHitThrows) {
    BaseEnemyControl* near = testing::SpawnTestEnemy({1, 0, 0}, {});
    testing::SpawnTestEnemy({2, 0, 0}, {});
    testing::SpawnTestEnemy({9, 0, 0}, {});  // out of range
    // The spawned enemies are synced into the controller before the range queries run.
    enemies->CompleteJobsAndSync(0.1f);
    DamageInfo info{};
    info.Damage = 5;
    std::vector<BaseEnemyControl*> hit;
    // The distances 1 and 2 lie within the radius of 3 and 9 does not, so two are hit and the
    // callback runs once for each.
    EXPECT_EQ(
        logic.DamageEnemiesInRange({0, 0, 0}, 3, info, true, [&](BaseEnemyControl* e) { hit.push_back(e); }),
        2);
    EXPECT_EQ(hit.size(), 2u);
    EXPECT_FLOAT_EQ(testing::EnemyHealth(near), 95);
    EXPECT_EQ(logic.DamageEnemiesInRange({0, 0, 0}, 3, info, false), 2) << "both accept projectiles";

    // Taken after the earlier calls, so the pool already holds their list and the count must be
    // the same after the throw. A list lost on the error path would leave it one lower.
    const size_t pooled = ListPool<BaseEnemyControl*>::PooledCount();
    EXPECT_THROW(
        logic.DamageEnemiesInRange({0, 0, 0}, 3, info, true,
                                   [](BaseEnemyControl*) { throw std::runtime_error("hit failed"); }),
        std::runtime_error);
    EXPECT_EQ(ListPool<BaseEnemyControl*>::PooledCount(), pooled) << "the list went back";
}

TEST_F(SkillBaseLogicTest, PoolKeysAreFixedAtTheFirstRequest) {
    // Set before the first PoolKey call, since the ID becomes part of the key.
    config->ID = 42;
    auto configured = engine::GameObject::Create("arrow");
    TestProjectileLogic withTemplate;
    withTemplate.configured = configured;
    withTemplate.Bind(config, hero, nullptr);
    EXPECT_EQ(withTemplate.PoolKey(), "Skill.42.VolleyArrow");
    // If the key were built anew on each call, clearing the template could change it, and
    // projectiles taken under one key would be returned under another.
    withTemplate.configured = nullptr;
    EXPECT_EQ(withTemplate.PoolKey(), "Skill.42.VolleyArrow") << "fixed at the first request";

    // Has neither a hero nor a configured template; its key carries no ID although the
    // configuration has 42.
    TestProjectileLogic heroless;
    heroless.Bind(config, nullptr, nullptr);
    EXPECT_EQ(heroless.PoolKey(), "Hero.VolleyArrow");
}

TEST_F(SkillBaseLogicTest, AProjectileLogicPrewarmsEightProjectilesUnderItsPoolKeyFourAFrame) {
    auto* pool = engine::GameObject::Create("PoolHolder")->AddComponent<PoolHolder>();
    config->ID = 7;
    TestProjectileLogic logic7;
    auto* arrow = engine::GameObject::Create("arrow")->AddComponent<KazekiriProjectile>();
    arrow->gameObject()->SetActive(false);
    logic7.configured = arrow->gameObject();
    logic7.Bind(config, hero, nullptr);
    engine::Task<void> prewarm = logic7.PrewarmAsync({});
    // Read before any Step: the call itself makes the first 4, and one frame adds the next 4.
    std::vector<int> madeByFrame{pool->transform()->childCount()};
    // Three frames at most, so a prewarm that never completes fails the assertion below instead of
    // hanging.
    for (int frame = 0; frame < 3 && !prewarm.IsCompleted(); ++frame) {
        host.Step();
        madeByFrame.push_back(pool->transform()->childCount());
    }
    ASSERT_TRUE(prewarm.IsCompleted());
    EXPECT_EQ(madeByFrame, (std::vector<int>{4, 8}));
    // Taking one projectile leaves 7 of the 8 children. Under a different key the prewarmed ones
    // would have stayed in place.
    EXPECT_NE(pool->Get(arrow, nullptr, {}, engine::IdentityRotation(), "Skill.7.VolleyArrow"), nullptr);
    EXPECT_EQ(pool->transform()->childCount(), 7) << "taken from the prewarmed queue of the pool key";
}

TEST_F(SkillBaseLogicTest, TheFactoryMakesAFreshLogicPerTypeAndAPrewarmLogicGetsNoOnBind) {
    EXPECT_FALSE(SkillLogicFactory::Has(SkillType::None));
    EXPECT_EQ(SkillLogicFactory::Get(SkillType::None), nullptr);
    for (const SkillType type : {SkillType::Engetsu, SkillType::HealingPassive}) {
        ASSERT_TRUE(SkillLogicFactory::Has(type));
        const std::unique_ptr<SkillBaseLogic> a = SkillLogicFactory::Get(type);
        const std::unique_ptr<SkillBaseLogic> b = SkillLogicFactory::Get(type);
        ASSERT_NE(a, nullptr);
        // Logics hold state for their instance, so two requests must not share an object.
        EXPECT_NE(a.get(), b.get());
        EXPECT_EQ(a->type, type);
    }
    PlainLogic prewarm;
    prewarm.Bind(config, hero, nullptr);
    EXPECT_EQ(prewarm.binds, 0);
    // Declared before the logic bound to it, so it outlives that logic.
    AbilityRuntimeInstance runtime(config, hero->gameObject());
    PlainLogic bound;
    bound.Bind(config, hero, &runtime);
    EXPECT_EQ(bound.binds, 1);
}

}  // namespace
}  // namespace game
