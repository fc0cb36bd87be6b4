/*
 * Follows a basic attack from the damage roll to the projectile that leaves the pool, using a
 * minimal bow logic on a real player object. The fixture leaves the hero uninitialised, so a test
 * calls InitHero when it needs combat stats. Inactive templates serve as prefabs, and launches are
 * checked through the projectile they return. The last test covers the cache that supplies a
 * generated template when a hero has no usable prefab of his own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "core/pool/pool_holder.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/logic/projectile_prefab_cache.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "hero/projectiles/bow_hehe_projectile.h"
#include "hero/projectiles/kazekiri_projectile.h"

namespace game {
namespace {

class BowLogic final : public HeroBaseLogic {
public:
    BowLogic() : HeroBaseLogic(HeroLogicType::Bow) {}
    void OnInitStates() override {}
};

// A bow hero at (1, 0, 1) with 10 damage, double critical damage and a knockback of 1.5.
class HeroProjectileLaunchTest : public ::testing::Test {
protected:
    HeroProjectileLaunchTest() {
        pool = engine::GameObject::Create("PoolHolder")->AddComponent<PoolHolder>();
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->transform()->SetPosition({1.0f, 0.0f, 1.0f});
        object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        auto owned = std::make_unique<BowLogic>();
        // Taken before the move; the hero owns the logic afterwards and this pointer only borrows
        // it.
        logic = owned.get();
        hero->SetLogic(std::move(owned));
    }

    // Kept out of the constructor because a launch is refused until the hero is initialised, which
    // one test relies on. The critical chance is given in percent, from 0 to 100.
    void InitHero(float criticalChance) {
        hero->Init({.DamagePunch = 10,
                    .CriticalChange = criticalChance,
                    .CriticalDamage = 2,
                    .KnockBack = 1.5f,
                    .Health = 100});
    }

    static KazekiriProjectile* Template(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<KazekiriProjectile>();
    }

    // Declared first, so it exists before the constructor body creates objects and is destroyed
    // after the other members.
    engine::TestHost host;
    PoolHolder* pool = nullptr;
    PlayerControl* hero = nullptr;
    BowLogic* logic = nullptr;
};

TEST_F(HeroProjectileLaunchTest, ACriticalChanceOfZeroNeverCritsAndOneHundredAlwaysDoes) {
    struct Case {
        float chance;
        int crits;
    };
    constexpr int kRolls = 2000;
    const BasicAttackModifier modifier{.DamageMultiplier = 1.5f};
    for (const Case& c : {Case{0, 0}, Case{100, kRolls}}) {
        SCOPED_TRACE(c.chance);
        InitHero(c.chance);
        int crits = 0;
        for (int roll = 0; roll < kRolls; ++roll) {
            bool isCritical = false;
            const float damage = logic->RollBasicAttackDamage(modifier, isCritical);
            // 10 damage times the modifier's 1.5 is 15, and a critical hit doubles that to 30.
            EXPECT_FLOAT_EQ(damage, isCritical ? 30.0f : 15.0f);
            crits += isCritical ? 1 : 0;
        }
        EXPECT_EQ(crits, c.crits);
    }
}

TEST_F(HeroProjectileLaunchTest, ALaunchFliesFromThePoolWithTheHerosSpeedKnockbackAndPosition) {
    InitHero(0);
    KazekiriProjectile* arrow = Template("Arrow");
    bool called = false;
    // The damage of 12 differs from the hero's own 10 on purpose of the check: a launch takes the
    // damage handed to it and does not roll again. The knockback is not part of the request and
    // comes from the hero's stats.
    KazekiriProjectile* launched = logic->LaunchProjectile({
        .prefab = arrow,
        .poolKey = "Bow.Arrow",
        .position = {3.0f, 1.0f, 3.0f},
        .direction = {1.0f, 0.0f, 0.0f},
        .damage = 12,
        .maxTargets = 3,
        .maxRange = 7,
        .isCritical = true,
        .hitCallback = [&called](BaseEnemyControl*, engine::Vector3) { called = true; },
    });
    ASSERT_NE(launched, nullptr);
    EXPECT_NE(launched, arrow) << "an instance, not the template";
    EXPECT_TRUE(launched->IsActive());
    EXPECT_EQ(launched->FlightPoolKey(), "Bow.Arrow");
    EXPECT_EQ(launched->StartPosition(), engine::Vector3(3.0f, 1.0f, 3.0f));
    EXPECT_EQ(launched->AttackerPosition(), engine::Vector3(1.0f, 0.0f, 1.0f)) << "the hero, not the muzzle";
    EXPECT_FLOAT_EQ(launched->KnockbackDistance(), 1.5f);
    EXPECT_FLOAT_EQ(launched->Speed(), 24.0f) << "no hero configuration";
    EXPECT_FLOAT_EQ(launched->Damage(), 12);
    EXPECT_EQ(launched->MaxTargets(), 3);
    EXPECT_TRUE(launched->IsCritical());
    EXPECT_EQ(launched->Source(), DamageSource::HeroBasicAttack);
    // Turning the forward axis by the launched rotation must give +x, the direction asked for.
    const engine::Vector3 forward = launched->transform()->rotation() * engine::VectorMath::Forward;
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);

    launched->ReturnToPool();
    // The same key hands back the instance just returned, so a pointer kept from a finished flight
    // may later refer to a new one.
    EXPECT_EQ(logic->LaunchProjectile({.prefab = arrow, .poolKey = "Bow.Arrow"}), launched) << "reused";
}

TEST_F(HeroProjectileLaunchTest, TheConfiguredSpeedFliesAtLeastAtOneHundredth) {
    auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    holder->HeroDatabase = std::make_shared<HeroDatabaseSO>();
    struct Case {
        int heroId;
        float configured;
        float flown;
    };
    std::vector<std::shared_ptr<HeroData>> heroes;
    // Speeds of 0 and -3 are both raised to 0.01, so a projectile never stands still or flies
    // backwards; 30 is used as it is.
    for (const Case& c : {Case{1, 0, 0.01f}, Case{2, -3, 0.01f}, Case{3, 30, 30}}) {
        SCOPED_TRACE(c.configured);
        heroes.push_back(
            std::make_shared<HeroData>(HeroData{.HeroID = c.heroId, .ProjectileSpeed = c.configured}));
        // The list grows by one hero a pass and is handed over again, so that the new id can be
        // found.
        holder->HeroDatabase->SetHeroes(heroes);
        auto* configured = engine::GameObject::Create("configured hero")->AddComponent<PlayerControl>();
        configured->heroId = c.heroId;
        configured->SetLogic(std::make_unique<BowLogic>());
        EXPECT_FLOAT_EQ(configured->Logic()->ProjectileSpeed(), c.flown);
    }
}

TEST_F(HeroProjectileLaunchTest, NothingIsLaunchedWithoutCombatStatsOrPool) {
    KazekiriProjectile* arrow = Template("Arrow");
    EXPECT_EQ(logic->LaunchProjectile({.prefab = arrow, .poolKey = "Bow.Arrow"}), nullptr)
        << "hero not initialised";
    // Initialised before the pool is destroyed, so the second refusal comes from the missing pool
    // alone.
    InitHero(0);
    engine::DestroyImmediate(pool->gameObject());
    EXPECT_EQ(logic->LaunchProjectile({.prefab = arrow, .poolKey = "Bow.Arrow"}), nullptr);
}

TEST_F(HeroProjectileLaunchTest, SkillPoolKeysStartWithTheLogicTypesName) {
    // BowLogic overrides nothing but OnInitStates, so both answers come from the base logic.
    EXPECT_EQ(logic->ProjectilePoolPrefix(), "Bow");
    EXPECT_EQ(logic->DefaultSkillProjectilePrefab(), nullptr);
}

TEST_F(HeroProjectileLaunchTest, CachesWithOneFallbackNameShareOneGeneratedTemplate) {
    ProjectilePrefabCache first("Bow.Arrow.Fallback");
    ProjectilePrefabCache second("Bow.Arrow.Fallback");
    ProjectilePrefabCache other("Mage.Orb.Fallback");
    KazekiriProjectile* shared = first.Get(nullptr);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(second.Get(nullptr), shared);
    EXPECT_NE(other.Get(nullptr), shared);
    EXPECT_EQ(shared->gameObject()->name(), "Bow.Arrow.Fallback");
    EXPECT_FALSE(shared->gameObject()->activeSelf());
    EXPECT_EQ(shared->transform()->parent(), pool->transform());

    engine::GameObject* withOwn = engine::GameObject::Create("refs arrow");
    // A subclass counts as a projectile too, so the object's own component is preferred to the
    // generated template.
    KazekiriProjectile* own = withOwn->AddComponent<BowHeheProjectile>();
    EXPECT_EQ(first.Get(withOwn), own);
    // An object without a projectile component is treated like no prefab at all.
    EXPECT_EQ(first.Get(engine::GameObject::Create("no projectile")), shared);

    // Both caches have handed out this template, so neither may return it once it is destroyed.
    // The first to ask builds a new one, and the other must find that one instead of making a
    // second.
    engine::DestroyImmediate(shared->gameObject());
    KazekiriProjectile* remade = second.Get(nullptr);
    ASSERT_NE(remade, nullptr);
    EXPECT_FALSE(remade->IsDestroyed());
    EXPECT_EQ(first.Get(nullptr), remade);
}

}  // namespace
}  // namespace game
