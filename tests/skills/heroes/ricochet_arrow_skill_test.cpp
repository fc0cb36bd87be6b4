/*
 * Checks the rules of the bouncing arrow: whom it may hit, where it goes next and when the chain
 * ends. CastAt triggers the skill and returns the cast that the arrows share. Most tests then play
 * the arrow's part themselves, asking CanHit and reporting impacts through OnHit, whose result
 * tells whether another bounce was launched. This keeps the chain independent of flight time and
 * collision. The impact point passed in is where the search for the next enemy starts.
 */
#include "skills/heroes/ricochet_arrow_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/pool/pool_holder.h"
#include "enemies/enemies_controller.h"
#include "enemies/registry_test_enemies.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/heroes/skill_test_sounds.h"

namespace game {
namespace {

// The least logic a hero can run on: it registers no states, so the skill is triggered without any
// animation.
class BowLogic final : public HeroBaseLogic {
public:
    BowLogic() : HeroBaseLogic(HeroLogicType::Bow) {}
    void OnInitStates() override {}
};

// A bow hero of attack 10 at the origin who always crits when a skill may; his arrows come from the pool
// and hold their cast while they fly.
class RicochetArrowSkillTest : public ::testing::Test {
protected:
    RicochetArrowSkillTest() {
        // Arrows are taken from the pool, so its holder has to exist before the first cast.
        engine::GameObject::Create("PoolHolder")->AddComponent<PoolHolder>();
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        hero->SetLogic(std::make_unique<BowLogic>());
        hero->Init({.DamagePunch = 10,
                    .RangePunch = 2,
                    .CriticalChange = 100,
                    .CriticalDamage = 2,
                    .RatePunch = 1,
                    .Health = 100});
        enemies = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
        skill->SkillCoolDown = 5;
        skill->CanCrit = true;
        instance = abilities->RegisterAbility(skill, hero->gameObject());
    }

    BaseEnemyControl* Spawn(engine::Vector3 at) {
        BaseEnemyControl* enemy = testing::SpawnTestEnemy(at, {});
        enemies->CompleteJobsAndSync(0.1f);
        return enemy;
    }
    // Returns null when nothing was launched. The cast is shared, so it stays usable even after
    // the skill's logic is gone.
    std::shared_ptr<RicochetCast> CastAt(BaseEnemyControl* target) {
        hero->SetCurrentTarget(target);
        instance->ForceReady();
        instance->Trigger();
        auto* logic = dynamic_cast<RicochetArrowSkillLogic*>(instance->Logic());
        return logic != nullptr ? logic->LastCast() : nullptr;
    }

    // Declared ahead of the abilities manager because members are built in this order, and that
    // one's initialiser already creates a game object.
    engine::TestHost host{{.frameSeconds = 0.1f}};
    testing::TestHero testHero;
    PlayerControl* hero = nullptr;
    EnemiesController* enemies = nullptr;
    AbilitiesManager* abilities = engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
    std::shared_ptr<RicochetArrowSkill> skill = std::make_shared<RicochetArrowSkill>();
    AbilityRuntimeInstance* instance = nullptr;
};

TEST_F(RicochetArrowSkillTest, TheTargetCountRoundsHalfToEvenAndIsAtLeastOne) {
    struct Case {
        float bonus;  // over the base of 4
        int targets;
    };
    // The sums are 2.5, 3.5, 1.4, -5 and 4: the first two are halves and go to the even neighbour,
    // 2 and 4, while -5 is raised to 1.
    for (const Case& c : {Case{-1.5f, 2}, Case{-0.5f, 4}, Case{-2.6f, 1}, Case{-9, 1}, Case{0, 4}}) {
        // A runtime of its own for each case, so the bonuses do not add up.
        AbilityRuntimeInstance runtime(skill, hero->gameObject());
        runtime.AddSpecialStatBonus(RicochetArrowSkill::KeyBounceCount, c.bonus);
        EXPECT_EQ(skill->GetBounceCount(&runtime), c.targets) << c.bonus;
    }
}

TEST_F(RicochetArrowSkillTest, TheFirstArrowPassesOthersAndTheChainHitsEachEnemyOnceThenEnds) {
    ASSERT_NE(instance, nullptr);
    // Stands between the hero and the target, right in the arrow's path.
    BaseEnemyControl* front = Spawn({0, 0, 1});
    BaseEnemyControl* target = Spawn({0, 0, 3});
    const std::shared_ptr<RicochetCast> cast = CastAt(target);
    ASSERT_NE(cast, nullptr);
    EXPECT_FLOAT_EQ(cast->Damage(), 11) << "no crit, no skill bonus";
    EXPECT_EQ(cast->TargetLimit(), 4);
    EXPECT_FALSE(cast->CanHit(front)) << "the first arrow flies through enemies before its target";
    EXPECT_TRUE(cast->CanHit(target));
    EXPECT_TRUE(cast->OnHit(target, {0, 0, 3}));
    // The search also looks back toward the hero: the enemy that was flown past is now the only
    // one not yet hit.
    EXPECT_EQ(cast->AllowedTarget(), front) << "bounces to the nearest not yet hit";
    EXPECT_FALSE(cast->CanHit(target));
    EXPECT_FALSE(cast->OnHit(front, {0, 0, 1})) << "two enemies, limit 4: the chain ends";
    EXPECT_EQ(cast->HitCount(), 2u);
}

TEST_F(RicochetArrowSkillTest, TheChainEndsAtTheLimitAndAtATargetStraightAbove) {
    ASSERT_NE(instance, nullptr);
    // 4 - 3 leaves a limit of 1, so the first hit uses up the chain even though another enemy
    // stands only 1 away.
    instance->AddSpecialStatBonus(RicochetArrowSkill::KeyBounceCount, -3);
    BaseEnemyControl* first = Spawn({0, 0, 3});
    Spawn({0, 0, 4});
    std::shared_ptr<RicochetCast> cast = CastAt(first);
    ASSERT_NE(cast, nullptr);
    EXPECT_FALSE(cast->OnHit(first, {0, 0, 3})) << "a limit of 1 never bounces";

    // Cancels the -3 from before, so the limit is 4 again and cannot be what stops the next chain.
    instance->AddSpecialStatBonus(RicochetArrowSkill::KeyBounceCount, 3);
    BaseEnemyControl* above = Spawn({5, 0, 5});
    cast = CastAt(first);
    ASSERT_NE(cast, nullptr);
    // From (5, -2, 5) to (5, 0, 5) there is no horizontal direction to shoot along. The chain ends
    // there rather than turning to the enemy at (0, 0, 4), and the allowed target stays unchanged.
    EXPECT_FALSE(cast->OnHit(first, {5, -2, 5})) << "the nearest stands straight above the impact";
    EXPECT_EQ(cast->AllowedTarget(), first);
    static_cast<void>(above);
}

TEST_F(RicochetArrowSkillTest, NoTargetLaunchesNothingAndTheCooldownStarts) {
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(CastAt(nullptr), nullptr);
    // The cast is spent even without an arrow: the full cooldown of 5 runs.
    EXPECT_FLOAT_EQ(instance->CurrentCooldownTimer, 5);
}

TEST_F(RicochetArrowSkillTest, AHitAfterTheReleaseLaunchesNothing) {
    ASSERT_NE(instance, nullptr);
    BaseEnemyControl* first = Spawn({0, 0, 3});
    // A valid next target within reach, so only the missing logic can be what prevents the bounce.
    Spawn({0, 0, 4});
    const std::shared_ptr<RicochetCast> cast = CastAt(first);
    ASSERT_NE(cast, nullptr);
    abilities->UnregisterAllAbilities(hero->gameObject());  // the logic goes
    EXPECT_FALSE(cast->OnHit(first, {0, 0, 3}));
    EXPECT_EQ(cast->AllowedTarget(), first);
}

TEST_F(RicochetArrowSkillTest, EveryHitOfTheChainPlaysTheRicochetSound) {
    ASSERT_NE(instance, nullptr);
    testing::SkillTestSounds sounds;
    sounds.Install(host);
    // Each enemy is 2 beyond the last, so the nearest one not yet hit is always the next in the
    // list. Three enemies stay below the limit of 4.
    const std::vector<BaseEnemyControl*> chain = {Spawn({0, 0, 3}), Spawn({0, 0, 5}), Spawn({0, 0, 7})};
    const std::shared_ptr<RicochetCast> cast = CastAt(chain[0]);
    ASSERT_NE(cast, nullptr);
    int hits = 0;
    for (BaseEnemyControl* enemy : chain) {
        ASSERT_TRUE(cast->CanHit(enemy)) << "the chain runs along the line";
        cast->OnHit(enemy, enemy->transform()->position());
        // The count must grow by exactly one with each hit, the last included, though no bounce
        // follows it.
        EXPECT_EQ(sounds.Starts("sfx_skill_ricochet"), ++hits);
        host.Step();  // past the sound manager's guard against one clip twice at once
    }
    EXPECT_EQ(cast->HitCount(), chain.size());
}

}  // namespace
}  // namespace game
