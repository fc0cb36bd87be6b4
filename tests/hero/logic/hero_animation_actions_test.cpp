/*
 * Sends named animation events to the relay components on a hero's model and checks which ones
 * reach his weapon logic. Each test builds a hero with a logic that counts its launches, puts him
 * into a state and then raises events by name. The count tells whether an event was acted on or
 * ignored. The last test checks instead which child object the lightning events switch on and off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "enemies/registry_test_enemies.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/logic/hero_basic_attack_animation_actions.h"
#include "hero/logic/hero_gunner_logic.h"
#include "hero/logic/hero_samurai_animation_actions.h"
#include "hero/logic/hero_samurai_logic.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "hero/states/player_basic_attack_state.h"
#include "hero/states/player_flow_states.h"

namespace game {
namespace {

// Counts the launches instead of flying them.
template <class Logic>
struct Counting : Logic {
    // Replaces only the final launch, so the logic's own decision whether to fire still runs as
    // usual.
    void Fire(const ProjectileLaunch&) override { ++fired; }
    int fired = 0;
};

class HeroAnimationActionsTest : public ::testing::Test {
protected:
    // A hero of that logic whose model child carries the relay.
    template <class Logic, class Relay>
    Counting<Logic>* MakeHero(Relay*& relay) {
        // Can be called again within a test: hero, model and the caller's relay then point to the
        // new hero, while the earlier one stays in the scene.
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        auto owned = std::make_unique<Counting<Logic>>();
        Counting<Logic>* logic = owned.get();
        hero->SetLogic(std::move(owned));
        PlayerStats base;
        base.Health = 100;
        base.RangePunch = 4;
        base.RatePunch = 1;
        base.DamagePunch = 10;
        hero->Init(base);
        model = engine::GameObject::Create("Model");
        model->SetParent(object, false);
        // The model is already under the hero here, so the relay can find him by looking up
        // through its parents.
        relay = model->AddComponent<Relay>();
        return logic;
    }

    engine::TestHost host;
    // Members are initialised in the order they are declared: the host comes before any object is
    // created, and the registry before the enemy is spawned. The enemy's distance of 2 lies within
    // the hero's punch range of 4.
    EnemiesController* registry = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
    testing::TestHero target;
    BaseEnemyControl* enemy = testing::SpawnTestEnemy({0.0f, 0.0f, 2.0f}, {});
    PlayerControl* hero = nullptr;
    engine::GameObject* model = nullptr;
};

TEST_F(HeroAnimationActionsTest, HandAndTwinShotEventsReachOnlyTheLogicsThatHaveThem) {
    HeroBasicAttackAnimationActions* relay = nullptr;
    auto* gunner = MakeHero<HeroGunnerLogic>(relay);
    ASSERT_EQ(relay->Player(), hero) << "the hero above the model";
    // The attack begins with the right hand, so the left-hand event must be ignored and the right
    // gun's shot must count.
    hero->ChangeState(gunner->BasicAttackState());
    relay->ReceiveAnimationEvent("LeftHandHit");
    EXPECT_EQ(gunner->fired, 0) << "a right-hand attack";
    relay->ReceiveAnimationEvent("GunnerRightGunShot");
    EXPECT_EQ(gunner->fired, 1);

    auto* samurai = MakeHero<HeroSamuraiLogic>(relay);
    hero->ChangeState(samurai->BasicAttackState());
    relay->ReceiveAnimationEvent("RightHandHit");
    relay->ReceiveAnimationEvent("GunnerTwinShotHit");
    EXPECT_EQ(samurai->fired, 0) << "no hands on a samurai";
    // Shows that the relay does work for a samurai, so the zero above comes from the events and
    // not from a broken link.
    relay->ReceiveAnimationEvent("BasicAttackHit");
    EXPECT_EQ(samurai->fired, 1);
}

TEST_F(HeroAnimationActionsTest, TheSamuraisSlashFiresOnlyDuringHisBasicAttack) {
    HeroSamuraiAnimationActions* relay = nullptr;
    auto* samurai = MakeHero<HeroSamuraiLogic>(relay);
    relay->ReceiveAnimationEvent("SlashHit");
    EXPECT_EQ(samurai->fired, 0) << "spawning, not attacking";
    // The same event is sent before and after this change, so the state alone accounts for the
    // difference.
    hero->ChangeState(samurai->BasicAttackState());
    relay->ReceiveAnimationEvent("SlashHit");
    EXPECT_EQ(samurai->fired, 1);
}

TEST_F(HeroAnimationActionsTest, LightningIsADescendantFoundBreadthFirstAndSwitchedOnlyWhenItDiffers) {
    HeroBasicAttackAnimationActions* relay = nullptr;
    MakeHero<HeroSamuraiLogic>(relay);
    model->SetName("Lightning");  // the relay's own object never counts
    engine::GameObject* deep = engine::GameObject::Create("Branch");
    // The branch is added before the nearer match, so a depth-first search would meet the deep one
    // first and fail this test.
    deep->SetParent(model, false);
    engine::GameObject* deepLightning = engine::GameObject::Create("Lightning");
    deepLightning->SetParent(deep, false);
    engine::GameObject* nearLightning = engine::GameObject::Create("Lightning");
    nearLightning->SetParent(model, false);
    // Starts inactive so that showing it is a visible change; it also means the search must look
    // at inactive children.
    nearLightning->SetActive(false);

    relay->ReceiveAnimationEvent("ShowLightning");
    EXPECT_TRUE(nearLightning->activeSelf()) << "the shallower one";
    // Was active from the start and must be left alone, as must the model.
    EXPECT_TRUE(deepLightning->activeSelf());
    EXPECT_TRUE(model->activeSelf());
    relay->ReceiveAnimationEvent("HideLightning");
    EXPECT_FALSE(nearLightning->activeSelf());
}

}  // namespace
}  // namespace game
