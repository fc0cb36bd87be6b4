/*
 * Throws kunai from a test hero at spawned enemies and judges the outcome by the logic's list of
 * kunai and the enemies' health. The fixture registers the skill with an abilities manager, which
 * yields the runtime instance and, through it, the logic that the tests tick by hand. A usual run
 * is Spawn, Throw, TickUntilStuck, then more ticks until the fuse ends or a Stop that cuts it
 * short. The last test checks the effect scale helper by itself.
 */
#include "skills/heroes/explosive_tag_kunai_skill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "enemies/enemies_controller.h"
#include "enemies/enemy_health.h"
#include "enemies/registry_test_enemies.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "run/collision/custom_cylinder_collider.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/heroes/skill_test_sounds.h"
#include "skills/heroes/vfx_radius_scale.h"

namespace game {
namespace {

float Flat(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A hero of attack 10 at the origin with an attack range of 6; a kunai hits for 30 within 2.5.
class ExplosiveTagKunaiSkillTest : public ::testing::Test {
protected:
    // Members with initial values below already hold them when this body runs, so the manager and
    // the skill can be used here. Fatal gtest assertions don't work in a constructor; a failed
    // registration or cast therefore leaves logic null, and each test on this fixture asserts it
    // first.
    ExplosiveTagKunaiSkillTest() {
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        hero->Init({.DamagePunch = 10, .RangePunch = 4, .CriticalDamage = 2, .RatePunch = 1, .Health = 100});
        enemies = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
        instance = abilities->RegisterAbility(skill, hero->gameObject());
        logic = instance != nullptr ? dynamic_cast<ExplosiveTagKunaiSkillLogic*>(instance->Logic()) : nullptr;
    }

    // The radius is set before the sync, so the controller's pass finds the enemy with its final
    // body size.
    BaseEnemyControl* Spawn(engine::Vector3 at, const std::string& name = "enemy", float radius = 0.5f) {
        BaseEnemyControl* enemy = testing::SpawnTestEnemy(at, {}, name);
        enemy->customCollider->radius = radius;
        enemies->CompleteJobsAndSync(0.1f);
        return enemy;
    }
    // ForceReady lets a second throw in the same test go without waiting out the cooldown.
    void Throw(BaseEnemyControl* target) {
        hero->SetCurrentTarget(target);
        instance->ForceReady();
        instance->Trigger();
    }
    // Ticks until the first kunai sticks or none is left; false when it never does.
    bool TickUntilStuck(float frame = 0.01f) {
        // Emptiness is checked before the first entry is read. A thousand steps cover 10 s at the
        // default frame and 1 s at 0.001, so a flight that never ends fails instead of hanging.
        for (int i = 0; i < 1000; ++i) {
            if (logic->Kunais().empty()) return false;
            if (logic->Kunais()[0].State == KunaiState::Stuck) return true;
            logic->Tick(frame);
        }
        return false;
    }

    // Declared first, so it is built before the members whose initial values create game objects
    // and destroyed after them.
    engine::TestHost host{{.frameSeconds = 0.05f}};
    testing::TestHero testHero;
    PlayerControl* hero = nullptr;
    EnemiesController* enemies = nullptr;
    AbilitiesManager* abilities = engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
    std::shared_ptr<ExplosiveTagKunaiSkill> skill = std::make_shared<ExplosiveTagKunaiSkill>();
    AbilityRuntimeInstance* instance = nullptr;
    ExplosiveTagKunaiSkillLogic* logic = nullptr;
};

// Two ordinary enemies are too few, three are a crowd. The second case differs from the first just
// in one enemy's name, so the name is what makes a boss here.
TEST_F(ExplosiveTagKunaiSkillTest, ItIsOfferedAgainstABossOrACrowdOnly) {
    ASSERT_NE(logic, nullptr) << "the factory makes the kunai's logic";
    struct Case {
        std::vector<const char*> names;
        bool selectable;
    };
    const std::vector<Case> cases = {
        {{"enemy", "enemy"}, false}, {{"enemy", "BossOgre"}, true}, {{"enemy", "enemy", "enemy"}, true}};
    for (const Case& c : cases) {
        std::vector<BaseEnemyControl*> spawned;
        for (size_t i = 0; i < c.names.size(); ++i)
            spawned.push_back(Spawn({static_cast<float>(i), 0, 2}, c.names[i]));
        hero->SetCurrentTarget(spawned[0]);
        EXPECT_EQ(logic->CanSelect(), c.selectable) << c.names.size() << " " << c.names.back();
        // Enemies left over from one case would count in the next and could turn a pair into a
        // crowd.
        for (BaseEnemyControl* enemy : spawned) engine::DestroyImmediate(enemy->gameObject());
        enemies->CompleteJobsAndSync(0.1f);
    }
}

TEST_F(ExplosiveTagKunaiSkillTest, TheKunaiSticksInsideTheBodyOrAtTheAimWithoutOne) {
    ASSERT_NE(logic, nullptr);
    BaseEnemyControl* target = Spawn({0, 0, 5});
    Throw(target);
    ASSERT_EQ(logic->Kunais().size(), 1u);
    const engine::GameObject* view = logic->Kunais()[0].View.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name(), ExplosiveTagKunaiSkillLogic::PlaceholderName);
    EXPECT_EQ(view->GetComponent<engine::Collider>(), nullptr) << "the placeholder box has no collider";
    ASSERT_TRUE(TickUntilStuck());
    const float inside = Flat(logic->Kunais()[0].StuckPoint, {0, 0, 5});
    EXPECT_LE(inside, 0.4f + 1e-4f) << "body radius 0.5 − depth 0.1";
    // The upper bound alone would also pass for a kunai that flew on to the body's centre; this
    // one lets it go less than 0.2 past the 0.4 mark.
    EXPECT_GT(inside, 0.2f) << "stuck at the first step inside";
    logic->Stop();

    // With a radius of 0 the depth rule gives 0 − 0.1, which no distance can meet, so closeness to
    // the aim point decides.
    BaseEnemyControl* thin = Spawn({3, 0, 0}, "enemy", 0);
    Throw(thin);
    // Shorter steps keep the flight from jumping across the 0.1 zone around the aim point between
    // two ticks.
    ASSERT_TRUE(TickUntilStuck(0.001f));
    EXPECT_LE(glm::distance(logic->Kunais()[0].StuckPoint, engine::Vector3(3, 0.6f, 0)), 0.1f + 1e-4f)
        << "within 0.1 of the aim point";
    logic->Stop();
}

// The bonus added after the throw would make the radius 2.5 + 10 = 12.5. Were it read at the
// blast, the far enemy, 5 from the target, would be hit too, so its full health backs up the check
// on Radius.
TEST_F(ExplosiveTagKunaiSkillTest, TheStuckTargetIsHitOnceAndTheRadiusIsFixedAtTheThrow) {
    ASSERT_NE(logic, nullptr);
    BaseEnemyControl* target = Spawn({0, 0, 4});
    BaseEnemyControl* near = Spawn({1, 0, 4});
    BaseEnemyControl* far = Spawn({0, 0, 9});
    Throw(target);
    instance->AddSpecialStatBonus(ExplosiveTagKunaiSkill::KeyRadius, 10);
    ASSERT_EQ(logic->Kunais().size(), 1u);
    EXPECT_FLOAT_EQ(logic->Kunais()[0].Radius, 2.5f) << "a later upgrade leaves the thrown kunai alone";
    ASSERT_TRUE(TickUntilStuck());
    // Up to 2.1 s of ticks, slightly more than the fuse, which a single tick of 2 s uses up in a
    // later test.
    for (int i = 0; i < 210 && !logic->Kunais().empty(); ++i) logic->Tick(0.01f);
    EXPECT_TRUE(logic->Kunais().empty()) << "exploded after its fuse";
    EXPECT_FLOAT_EQ(testing::EnemyHealth(target), 70) << "once, though in the radius and the stuck target";
    EXPECT_FLOAT_EQ(testing::EnemyHealth(near), 70);
    EXPECT_FLOAT_EQ(testing::EnemyHealth(far), 100);

    // Bonuses add up: 2.5 + 10 − 20 = −7.5, which the getter raises to its floor of 0.01.
    instance->AddSpecialStatBonus(ExplosiveTagKunaiSkill::KeyRadius, -20);
    EXPECT_FLOAT_EQ(skill->GetExplosionRadius(instance), 0.01f);
}

// Killing leaves a body, so the kunai still sticks and burns its fuse; destroying the object
// leaves just the point, where it blows without sticking. Either way the bystander, 0.5 from
// there, loses 30.
TEST_F(ExplosiveTagKunaiSkillTest, ALostTargetSendsTheKunaiToItsDropPoint) {
    ASSERT_NE(logic, nullptr);
    struct Case {
        bool destroyed;  // else killed, its body still standing
        bool sticks;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        BaseEnemyControl* target = Spawn({0, 0, 5});
        BaseEnemyControl* bystander = Spawn({0.5f, 0, 5});
        Throw(target);
        logic->Tick(0.05f);
        if (c.destroyed)
            engine::DestroyImmediate(target->gameObject());
        else
            target->TakeDamage({.Damage = 1000});
        bool stuck = false;
        for (int i = 0; i < 1000 && !logic->Kunais().empty(); ++i) {
            // Noted before each tick and kept once true, because the blast removes the entry that
            // is read here.
            stuck = stuck || logic->Kunais()[0].State == KunaiState::Stuck;
            logic->Tick(0.01f);
        }
        EXPECT_TRUE(logic->Kunais().empty()) << c.destroyed;
        EXPECT_EQ(stuck, c.sticks) << "a gone target has no body to stick in: " << c.destroyed;
        EXPECT_FLOAT_EQ(testing::EnemyHealth(bystander), 70)
            << "the blast at the drop point: " << c.destroyed;
        engine::DestroyImmediate(bystander->gameObject());
        enemies->CompleteJobsAndSync(0.1f);
    }
}

TEST_F(ExplosiveTagKunaiSkillTest, StopOrAGoneTargetDuringTheFuseIsClean) {
    ASSERT_NE(logic, nullptr);
    BaseEnemyControl* target = Spawn({0, 0, 4});
    BaseEnemyControl* near = Spawn({1, 0, 4});
    Throw(target);
    ASSERT_TRUE(TickUntilStuck());
    const engine::Ref<engine::GameObject> view = logic->Kunais()[0].View;
    logic->Stop();
    EXPECT_TRUE(logic->Kunais().empty());
    host.Step();
    EXPECT_FALSE(view) << "its view is gone";
    EXPECT_FLOAT_EQ(testing::EnemyHealth(target), 100) << "no explosion";

    Throw(target);
    ASSERT_TRUE(TickUntilStuck());
    engine::DestroyImmediate(target->gameObject());
    // This tick is far too short to use up the fuse, so the blast comes from the missing target.
    logic->Tick(0.01f);
    EXPECT_TRUE(logic->Kunais().empty()) << "a gone target blows at once";
    EXPECT_FLOAT_EQ(testing::EnemyHealth(near), 70);
}

TEST_F(ExplosiveTagKunaiSkillTest, StopMidFuseIsSilentWhileAFuseRunningOutBlowsWithItsSound) {
    ASSERT_NE(logic, nullptr);
    testing::SkillTestSounds sounds;
    sounds.Install(host);
    BaseEnemyControl* target = Spawn({0, 0, 4});
    Throw(target);
    ASSERT_TRUE(TickUntilStuck());
    logic->Tick(1.0f);
    logic->Stop();
    logic->Tick(2.0f);
    EXPECT_EQ(sounds.Starts("sfx_ninja_skill_1_explode"), 0);
    EXPECT_FLOAT_EQ(testing::EnemyHealth(target), 100);

    Throw(target);
    ASSERT_TRUE(TickUntilStuck());
    logic->Tick(2.0f);
    EXPECT_EQ(sounds.Starts("sfx_ninja_skill_1_explode"), 1);
    EXPECT_FLOAT_EQ(testing::EnemyHealth(target), 70);
}

TEST_F(ExplosiveTagKunaiSkillTest, TheBlastIsAtTheMiddleOfTheDrawnModelAndTheKunaiFollowsItsNearestBone) {
    ASSERT_NE(logic, nullptr);
    BaseEnemyControl* target = Spawn({0, 0, 4});
    engine::GameObject* model = engine::GameObject::Create("Model");
    model->transform()->SetParent(target->transform(), false);
    model->transform()->SetLocalPosition({1, 0, 0});
    auto* skin = model->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetLocalBounds(engine::Bounds({0, 1, 0}, {1, 2, 1}));
    engine::GameObject* chest = engine::GameObject::Create("Chest");
    chest->transform()->SetParent(model->transform(), false);
    // The offsets of model and chest cancel in x, which puts the chest at (0, 0.6, 3.6), about
    // where a kunai from the origin enters the body. The other bone, the model's own transform, is
    // at (1, 0, 4) and so farther off.
    chest->transform()->SetLocalPosition({-1, 0.6f, -0.4f});
    skin->SetBones({model->transform(), chest->transform()});
    // The model's middle is at x 1, so this enemy is 2.3 from it and inside the 2.5. Measured from
    // the target, even 3.3 less the body radius of 0.5 is 2.8, out of reach.
    BaseEnemyControl* offside = Spawn({3.3f, 0, 4});
    Throw(target);
    ASSERT_TRUE(TickUntilStuck());
    EXPECT_EQ(logic->Kunais()[0].Anchor.Get(), chest->transform()) << "the bone nearest the hit";
    const engine::Vector3 stuck = logic->Kunais()[0].StuckPoint;
    chest->transform()->SetLocalPosition({-1, 1.6f, -0.4f});
    logic->Tick(0.01f);
    EXPECT_NEAR(logic->Kunais()[0].StuckPoint.y, stuck.y + 1, 1e-4f) << "follows the bone";
    for (int i = 0; i < 210 && !logic->Kunais().empty(); ++i) logic->Tick(0.01f);
    EXPECT_TRUE(logic->Kunais().empty());
    EXPECT_FLOAT_EQ(testing::EnemyHealth(offside), 70) << "2.3 from the model's middle, 3.3 from the target";
}

TEST(VfxRadiusScaleTest, ABaseOfZeroOrLessKeepsTheAuthoredSize) {
    struct Case {
        float radius;
        float base;
        float factor;
    };
    // NaN compares false with every number, so a guard written as base <= 0 would let it through;
    // asking for base > 0 catches it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c : {Case{2.5f, 5, 0.5f}, Case{2.5f, 0, 1}, Case{2.5f, -1, 1}, Case{2.5f, nan, 1}})
        EXPECT_FLOAT_EQ(VfxRadiusScale(c.radius, c.base), c.factor) << c.base;
}

}  // namespace
}  // namespace game
