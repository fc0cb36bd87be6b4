/*
 * Tests what the hero weapon logics launch when they attack: how many projectiles, at whom, from
 * which pool, and with what damage, range and callback. A subclass overrides Fire so that launches
 * land in a list, and a test acts out a landing by calling the recorded hit callback itself. The
 * base fixture builds a hero around such a logic and spawns enemies; attacks are then either
 * called directly with a target list or run through the attack state and its hand event. The
 * gunner fixture adds config, player data and a twin shot skill, which have to be in place before
 * he attacks.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "data/data_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "enemies/registry_test_enemies.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "hero/logic/dual_hand_hero_logic.h"
#include "hero/logic/hero_bow_logic.h"
#include "hero/logic/hero_gunner_logic.h"
#include "hero/logic/hero_mage_logic.h"
#include "hero/logic/hero_samurai_logic.h"
#include "hero/logic/hero_windy_logic.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "hero/states/player_basic_attack_state.h"
#include "hero/states/player_flow_states.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/heroes/twin_shot_skill.h"
#include "ui/widgets/animation_lib_hash.h"

namespace game {
namespace {

// Holds its own copy of the pool key next to the launch, so the recorded key does not depend on
// the lifetime of whatever the launch's key refers to.
struct Shot {
    ProjectileLaunch launch;
    std::string poolKey;
};

// The logic under test, with its launches recorded instead of flown. It supports every skill: the
// skills' own logics are not its concern.
template <class Logic>
struct Recording : Logic {
    // The base version is not called, so an attack has no effect beyond the new entry in shots.
    // Tests clear the list when they want to see the launches of one step alone.
    void Fire(const ProjectileLaunch& launch) override {
        shots.push_back({launch, std::string(launch.poolKey)});
    }
    bool SupportsAbility(const BaseAbilities*) const override { return true; }
    std::vector<Shot> shots;
};

// A skill of the hero that may turn his arrows piercing and attaches a hit callback to each attack.
struct ArcherySkill : SkillBaseLogic {
    ArcherySkill() : SkillBaseLogic(SkillType::None) {}
    void Activate() override {}
    void ModifyBasicAttack(BasicAttackModifier& modifier) override {
        // Both values are written on every attack, but the multiplier counts only together with
        // piercing: the range of 6 the tests expect becomes 6 * 2.5 = 15 when piercing is on and
        // stays 6 when it is off.
        modifier.Piercing = piercing;
        modifier.PiercingRangeMultiplier = 2.5f;
    }
    BasicAttackHitCallback OnBasicAttackFired() override {
        // The lambda keeps a plain pointer to this skill and must not run once the skill is
        // destroyed. Whoever wraps it has to notice the release, which the released skill test
        // checks.
        return [this](BaseEnemyControl*, engine::Vector3) { ++hits; };
    }
    bool piercing = false;
    int hits = 0;
};

class HeroWeaponLogicsTest : public ::testing::Test {
protected:
    // The hero takes ownership of the logic, so the returned pointer is valid only until the hero
    // gets another logic or is destroyed. The logic is set before Init runs. Each call makes hero
    // point to the new object and leaves the previous one in the scene, unless the test destroys
    // it.
    template <class Logic>
    Recording<Logic>* MakeHero() {
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        auto owned = std::make_unique<Recording<Logic>>();
        Recording<Logic>* logic = owned.get();
        hero->SetLogic(std::move(owned));
        hero->Init(BaseStats());
        return logic;
    }
    // A new hero of that logic, with the archery skill, makes one basic attack on the targets.
    template <class Logic>
    std::vector<Shot> AttackWithSkill(const std::vector<BaseEnemyControl*>& targets, bool piercing) {
        auto* logic = MakeHero<Logic>();
        GiveArcherySkill()->piercing = piercing;
        logic->PerformBasicAttack(targets);
        return logic->shots;
    }
    // A new hero of that logic makes one basic attack on the targets.
    template <class Logic>
    std::vector<Shot> AttackOnce(const std::vector<BaseEnemyControl*>& targets) {
        auto* logic = MakeHero<Logic>();
        logic->PerformBasicAttack(targets);
        return logic->shots;
    }
    // The damage expectations rest on these numbers: damage 10 with a critical factor of 2 gives
    // hits of 10 or 20, and a twin shot with multiplier 1.5 gives 15.
    static PlayerStats BaseStats() {
        return {.DamagePunch = 10, .RangePunch = 4, .CriticalDamage = 2, .RatePunch = 1, .Health = 100};
    }
    CombatStats& Stats() { return *hero->GetCombatStats(); }
    // Call MakeHero first, because the ability is registered for the current hero's object. A
    // manager that already exists is reused, so several heroes in one test share it. The runtime
    // instance owns the skill, and the returned pointer is good until the ability is unregistered.
    ArcherySkill* GiveArcherySkill() {
        if (!AbilitiesManager::Instance())
            engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
        engine::Ref<AbilitiesManager> manager = AbilitiesManager::Instance();
        AbilityRuntimeInstance* instance =
            manager->RegisterAbility(std::make_shared<BaseAbilities>(), hero->gameObject());
        auto skill = std::make_unique<ArcherySkill>();
        ArcherySkill* raw = skill.get();
        instance->SetLogic(std::move(skill));
        return raw;
    }
    // The enemies stand on a line with z = 2 and x = 1, 2, 3 and so on, so a lower index is closer
    // to the origin. A count of 0 gives an empty list.
    std::vector<BaseEnemyControl*> SpawnRing(int count) {
        std::vector<BaseEnemyControl*> enemies;
        for (int i = 0; i < count; ++i)
            enemies.push_back(testing::SpawnTestEnemy({1.0f + static_cast<float>(i), 0.0f, 2.0f}, {}));
        return enemies;
    }

    // Members are built in the order of declaration and destroyed in reverse, so the host exists
    // before the registry below creates its game object and outlives the other members.
    engine::TestHost host;
    EnemiesController* registry = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
    testing::TestHero target;
    PlayerControl* hero = nullptr;
};

TEST_F(HeroWeaponLogicsTest, ABowAttackFiresOneArrowPerTargetWithOneRollAndTheCallbackOnTheFirst) {
    auto* bow = MakeHero<HeroBowLogic>();
    ArcherySkill* skill = GiveArcherySkill();
    // At a chance of one half, 16 attacks with independent rolls come out all critical or all
    // normal only about once in 32768 runs, so both flags can be expected to be set at the end.
    Stats().SetCriticalChange(50);
    const std::vector<BaseEnemyControl*> targets = SpawnRing(4);
    bool sawCritical = false;
    bool sawNormal = false;
    for (int attack = 0; attack < 16; ++attack) {
        bow->shots.clear();
        bow->PerformBasicAttack(targets);
        ASSERT_EQ(bow->shots.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            const ProjectileLaunch& arrow = bow->shots[i].launch;
            // The arrows are compared with the first one because the roll belongs to the attack.
            // With a roll per arrow, the four would soon disagree within one of the 16 attacks.
            EXPECT_EQ(arrow.damage, bow->shots[0].launch.damage);
            EXPECT_EQ(arrow.isCritical, bow->shots[0].launch.isCritical);
            EXPECT_EQ(arrow.assignedTarget, targets[i]);
            EXPECT_EQ(arrow.maxTargets, 1);
            EXPECT_FLOAT_EQ(arrow.maxRange, 6.0f);
            EXPECT_EQ(bow->shots[i].poolKey, "Bow.ArrowProjectile");
            EXPECT_EQ(arrow.damageSource, DamageSource::HeroBasicAttack);
        }
        // Four arrows still count as one attack for the skill, so only the first may carry the
        // callback. Calling it once per round makes hits follow the number of attacks: 1 after the
        // first, 16 after the last.
        ASSERT_TRUE(static_cast<bool>(bow->shots[0].launch.hitCallback));
        for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(static_cast<bool>(bow->shots[i].launch.hitCallback));
        bow->shots[0].launch.hitCallback(targets[0], {});
        EXPECT_EQ(skill->hits, attack + 1);
        const bool critical = bow->shots[0].launch.isCritical;
        EXPECT_FLOAT_EQ(bow->shots[0].launch.damage, critical ? 20.0f : 10.0f);
        (critical ? sawCritical : sawNormal) = true;
    }
    EXPECT_TRUE(sawCritical && sawNormal) << "half the attacks crit";
}

TEST_F(HeroWeaponLogicsTest, ABasicAttackCallbackOfAReleasedSkillCallsNothing) {
    MakeHero<HeroBowLogic>();
    GiveArcherySkill();
    // Taken while the skill is still registered, as for an arrow already in the air. The callback
    // object itself stays non-empty after the release, so it has to find out on its own that the
    // skill is gone.
    const auto callback = hero->NotifyBasicAttackFired();
    ASSERT_TRUE(callback);
    AbilitiesManager::Instance()->UnregisterAllAbilities(hero->gameObject());  // the logic is gone
    callback(nullptr, engine::Vector3(0.0f));  // the arrow lands afterwards: nothing is called
}

TEST_F(HeroWeaponLogicsTest, PiercingArrowsAreUnlockedAndFlyFartherAThundercallersNormalOnesStopAtOne) {
    struct Case {
        const char* what;
        // A pointer to a member function, here an instance of the AttackWithSkill template, lets
        // one loop run a different hero logic per row.
        std::vector<Shot> (HeroWeaponLogicsTest::*attack)(const std::vector<BaseEnemyControl*>&, bool);
        bool piercing;
        const char* poolKey;
        int maxTargets;
        float range;
        bool assigned;
    };
    // Piercing arrows have no limit on targets, no assigned target and the longer range of 15. The
    // last two rows keep one target and range 6, and differ in that the thundercaller's arrows
    // have no assigned target while the scarf's do.
    const std::vector<Case> cases = {
        {"piercing bow", &HeroWeaponLogicsTest::AttackWithSkill<HeroBowLogic>, true, "Bow.PiercingArrow",
         std::numeric_limits<int>::max(), 15.0f, false},
        {"piercing ninja", &HeroWeaponLogicsTest::AttackWithSkill<HeroNinjaLogic>, true,
         "Ninja.PiercingArrow", std::numeric_limits<int>::max(), 15.0f, false},
        {"thundercaller", &HeroWeaponLogicsTest::AttackWithSkill<HeroThundercallerLogic>, false,
         "Thundercaller.ArrowProjectile", 1, 6.0f, false},
        {"scarf", &HeroWeaponLogicsTest::AttackWithSkill<HeroScarfLogic>, false, "Scarf.ArrowProjectile", 1,
         6.0f, true},
    };
    for (const Case& c : cases) {
        // Enemies and heroes of earlier rows stay in the scene, but the attack is handed only the
        // two enemies spawned here, so two shots are due in each row.
        const std::vector<BaseEnemyControl*> targets = SpawnRing(2);
        const std::vector<Shot> shots = (this->*c.attack)(targets, c.piercing);
        ASSERT_EQ(shots.size(), 2u) << c.what;
        for (const Shot& shot : shots) {
            EXPECT_EQ(shot.poolKey, c.poolKey) << c.what;
            EXPECT_EQ(shot.launch.maxTargets, c.maxTargets) << c.what;
            EXPECT_FLOAT_EQ(shot.launch.maxRange, c.range) << c.what;
            EXPECT_EQ(shot.launch.assignedTarget != nullptr, c.assigned) << c.what;
        }
    }
}

TEST_F(HeroWeaponLogicsTest, ArrowsAimOnTheGroundAndFallBackToTheLockedDirection) {
    auto* bow = MakeHero<HeroBowLogic>();
    const engine::Vector3 spawn = hero->ProjectileSpawnPosition();
    // Height is dropped before aiming. The offset (3, 5, 0) becomes (3, 0, 0) and gives the
    // direction (1, 0, 0), while (0, 2, 0) becomes a zero vector that has no direction, so the
    // second arrow needs the locked one.
    BaseEnemyControl* aside = testing::SpawnTestEnemy(spawn + engine::Vector3(3.0f, 5.0f, 0.0f), {});
    BaseEnemyControl* above = testing::SpawnTestEnemy(spawn + engine::Vector3(0.0f, 2.0f, 0.0f), {});
    hero->LockAttackDirection({0.0f, 0.0f, -1.0f});
    bow->PerformBasicAttack({aside, above});
    ASSERT_EQ(bow->shots.size(), 2u);
    EXPECT_NEAR(bow->shots[0].launch.direction.x, 1.0f, 1e-5f);
    EXPECT_NEAR(bow->shots[0].launch.direction.y, 0.0f, 1e-5f);
    EXPECT_NEAR(bow->shots[1].launch.direction.z, -1.0f, 1e-5f) << "straight above: the locked direction";
}

TEST_F(HeroWeaponLogicsTest, EachDualHandHandFiresAtItsStatPlusOneTargetsAtMostFour) {
    struct Case {
        int rightStat, leftStat;
        bool rightHand;
        size_t fired;
    };
    // The count is the hand's stat plus one, kept between 1 and 4: left stat 2 gives 3, right stat
    // 9 gives 4 and -3 gives 1. The largest int plus one does not fit an int, and the count
    // expected there is 1.
    for (const Case c : {Case{0, 2, true, 1}, Case{0, 2, false, 3}, Case{9, 0, true, 4}, Case{-3, 0, true, 1},
                         Case{std::numeric_limits<int>::max(), 0, true, 1}}) {
        auto* qi = MakeHero<HeroQiMasterLogic>();
        Stats().SetMaxEnemiesHitRight(c.rightStat);
        Stats().SetMaxEnemiesHitLeft(c.leftStat);
        const std::vector<BaseEnemyControl*> targets = SpawnRing(6);
        EXPECT_EQ(qi->GetNextBasicAttackAnimationStateHash(), AnimationLibHash::QiMasterAttackRight);
        // Each call moves the turn on. The first one above selected the right hand, so a second
        // one is needed to fire with the left.
        if (!c.rightHand) qi->GetNextBasicAttackAnimationStateHash();
        qi->PerformBasicAttackHit(targets, 0);
        EXPECT_EQ(qi->shots.size(), c.fired) << c.rightStat << " " << c.leftStat << " " << c.rightHand;
        for (const Shot& shot : qi->shots) {
            EXPECT_EQ(shot.poolKey, "QiMaster.BasicProjectile");
            EXPECT_EQ(shot.launch.assignedTarget, nullptr);
            EXPECT_TRUE(static_cast<bool>(shot.launch.hitCallback));
        }
        // The registry is shared by all cases of the loop, so the enemies and the hero are removed
        // before the next case builds its own.
        for (BaseEnemyControl* enemy : targets) engine::DestroyImmediate(enemy->gameObject());
        engine::DestroyImmediate(hero->gameObject());
    }
}

TEST_F(HeroWeaponLogicsTest, ADualHandAttackStartsRightAndFiresOnlyOnItsOwnHandsEvent) {
    auto* qi = MakeHero<HeroQiMasterLogic>();
    SpawnRing(2);
    // The values are the hands expected in turn. Entering the attack state passes the turn on,
    // which is why each round goes back to idle at its end and enters the state anew.
    for (const bool right : {true, false, true}) {
        qi->shots.clear();
        hero->ChangeState(qi->BasicAttackState());
        ASSERT_EQ(qi->CurrentHandIsRight(), right);
        // The wrong hand's event comes first on purpose: it must neither fire nor use up the
        // attack's single hit, as the right event straight after it still has to produce one shot.
        qi->TriggerHandHit(!right);
        EXPECT_TRUE(qi->shots.empty()) << "the other hand's event";
        qi->TriggerHandHit(right);
        EXPECT_EQ(qi->shots.size(), 1u);
        qi->TriggerHandHit(right);
        EXPECT_EQ(qi->shots.size(), 1u) << "one hit per attack";
        hero->ChangeState(hero->IdleState());
    }
    // The third attack was a right one, so the left hand would be next. Getting the right hand
    // after InitStates therefore shows that the turn was reset.
    qi->InitStates();
    hero->ChangeState(qi->BasicAttackState());
    EXPECT_TRUE(qi->CurrentHandIsRight()) << "a new Init starts right again";
}

TEST_F(HeroWeaponLogicsTest, ABasicProjectileLandingAfterItsHeroOrLogicIsGoneDoesNothing) {
    auto* qi = MakeHero<HeroQiMasterLogic>();
    std::vector<BaseEnemyControl*> targets = SpawnRing(1);
    hero->ChangeState(qi->BasicAttackState());
    qi->TriggerHandHit(true);
    ASSERT_EQ(qi->shots.size(), 1u);
    // Copied out of the list, because the list belongs to the logic that SetLogic destroys below;
    // a reference into it would dangle.
    const KazekiriProjectile::HitCallback landed = qi->shots.front().launch.hitCallback;
    // With its only enemy dead, the landing meets the condition of no target left, which in the
    // gunner test makes a living logic drop its pending twin shot. Here neither the replaced logic
    // nor the destroyed hero may be touched.
    targets.front()->TakeDamage({.Damage = 1000});
    hero->ChangeState(hero->IdleState());
    hero->SetLogic(std::make_unique<HeroQiMasterLogic>());  // the shooting logic is destroyed
    landed(targets.front(), {});
    EXPECT_EQ(hero->CurrentState(), hero->IdleState());
    engine::DestroyImmediate(hero->gameObject());
    landed(targets.front(), {});  // and now the hero too
}

TEST_F(HeroWeaponLogicsTest, TheSamuraiStartsRightAndKeepsHisTurnOverANewInit) {
    auto* samurai = MakeHero<HeroSamuraiLogic>();
    // Asking for the state also passes the turn on, so right and left are used up before
    // InitStates and right is due again after it.
    EXPECT_EQ(samurai->GetBasicAttackAnimationStateHash(), AnimationLibHash::HeroSamuraiSlashRight);
    EXPECT_EQ(samurai->GetBasicAttackAnimationStateHash(), AnimationLibHash::HeroSamuraiSlashLeft);
    samurai->InitStates();
    EXPECT_EQ(samurai->GetBasicAttackAnimationStateHash(), AnimationLibHash::HeroSamuraiSlashRight);
}

TEST_F(HeroWeaponLogicsTest, MageAndWindSkipEnemiesProjectilesMayNotTargetTheSamuraiDoesNot) {
    struct Case {
        const char* logic;
        std::vector<Shot> (HeroWeaponLogicsTest::*attack)(const std::vector<BaseEnemyControl*>&);
        std::vector<size_t> targetsHit;  // indices of the fired-at enemies
        bool assigned;
        const char* poolKey;
    };
    const std::vector<Case> cases = {
        {"mage", &HeroWeaponLogicsTest::AttackOnce<HeroMageLogic>, {0}, true, "Mage.MagicProjectile"},
        {"windy", &HeroWeaponLogicsTest::AttackOnce<HeroWindyLogic>, {0}, false, "Windy.WindProjectile"},
        {"samurai",
         &HeroWeaponLogicsTest::AttackOnce<HeroSamuraiLogic>,
         {0, 1},
         true,
         "Samurai.KazekiriProjectile"},
    };
    for (const Case& c : cases) {
        std::vector<BaseEnemyControl*> targets = SpawnRing(2);
        // The reservation alone takes enemy 1 off the list of projectile targets. The assert below
        // confirms that the setup worked, since otherwise the mage and windy rows would expect one
        // shot too few.
        targets[1]->ReserveProjectileDamage(registry, 1000);
        ASSERT_FALSE(targets[1]->CanBeTargetedByProjectile());
        // A null entry in the target list has to be skipped by all three logics: of the three
        // entries the samurai fires at two, the mage and windy at one.
        targets.push_back(nullptr);
        const std::vector<Shot> shots = (this->*c.attack)(targets);
        ASSERT_EQ(shots.size(), c.targetsHit.size()) << c.logic;
        for (size_t i = 0; i < shots.size(); ++i) {
            const ProjectileLaunch& shot = shots[i].launch;
            // Windy does fire at enemy 0 but leaves the assigned target null, so for that row only
            // the number of shots is compared with the target list.
            EXPECT_EQ(shot.assignedTarget, c.assigned ? targets[c.targetsHit[i]] : nullptr) << c.logic;
            EXPECT_EQ(shots[i].poolKey, c.poolKey);
            // No skill was given to these heroes, and their launches then carry no callback. The
            // dual-hand projectiles differ: they have one even without a skill.
            EXPECT_FALSE(static_cast<bool>(shot.hitCallback)) << c.logic;
        }
        engine::DestroyImmediate(hero->gameObject());
    }
}

// The gunner (hero 5) with his twin shot (skill 12, every third attack) attached, picked and unlocked.
class HeroGunnerLogicTest : public HeroWeaponLogicsTest {
protected:
    // The hero id 5 links the config entry, the mastery data and the hero that MakeGunner sets up,
    // so a change to it has to be made in all three places.
    HeroGunnerLogicTest() {
        auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->HeroDatabase = std::make_shared<HeroDatabaseSO>();
        holder->HeroDatabase->SetHeroes({std::make_shared<HeroData>(
            HeroData{.HeroID = 5, .LogicType = HeroLogicType::Gunner, .ExclusiveSkills = {12}})});
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->HeroMasteryDataList.emplace().push_back(HeroMasteryData{5, 1});
        twinShot->TriggerCount = 3;
        twinShot->extraShotDamageMultiplier = 1.5f;
    }
    // PlayerData is static and outlives the fixture. Without the reset, later tests in the same
    // process would still find this player.
    ~HeroGunnerLogicTest() override { DataManager::PlayerData.reset(); }

    void MakeGunner() {
        // MakeHero has to come first, because its Init forgets a picked skill. Attaching the twin
        // shot and marking it as selected before that would be lost.
        gunner = MakeHero<HeroGunnerLogic>();
        hero->heroId = 5;
        gunner->ExclusiveSkills = {twinShot};
        Stats().SetSkillAttached({twinShot});
        hero->MarkSkillSelectedThroughRoguelike(twinShot.get());
    }
    // One basic attack whose hand event comes.
    void Attack() {
        hero->ChangeState(gunner->BasicAttackState());
        // The hand is read after the state change, since entering the state decides whose turn it
        // is, and an event for the other hand would not fire.
        gunner->TriggerHandHit(gunner->CurrentHandIsRight());
    }

    std::shared_ptr<TwinShotSkill> twinShot = std::make_shared<TwinShotSkill>();
    Recording<HeroGunnerLogic>* gunner = nullptr;
};

TEST_F(HeroGunnerLogicTest, EveryThirdFiredAttackQueuesATwinShotOfOneShotPerHand) {
    MakeGunner();
    SpawnRing(3);
    int32_t state = 0;
    // The second round shows that the count starts again after a twin shot: attacks 1 and 2 queue
    // nothing and attack 3 queues one, as in the first.
    for (int round = 0; round < 2; ++round) {
        for (int attack = 1; attack <= 3; ++attack) {
            Attack();
            EXPECT_EQ(gunner->PendingTwinShots(), attack == 3 ? 1 : 0) << round << " " << attack;
        }
        // Removes the shots of the three basic attacks, so that only the two of the follow-up are
        // left to count.
        gunner->shots.clear();
        // Beginning the follow-up takes the twin shot off the queue and reports the state to play
        // through the reference. The shots come only with the hit call afterwards.
        ASSERT_TRUE(gunner->TryBeginBasicAttackFollowUpAnimation(state));
        EXPECT_EQ(state, AnimationLibHash::GunnerTwinShot);
        EXPECT_EQ(gunner->PendingTwinShots(), 0);
        gunner->PerformBasicAttackFollowUpHit();
        ASSERT_EQ(gunner->shots.size(), 2u);
        for (const Shot& shot : gunner->shots) {
            EXPECT_EQ(shot.poolKey, "Gunner.TwinShotProjectile");
            EXPECT_EQ(shot.launch.damageSource, DamageSource::HeroSkill);
            // Damage 10 times the skill's multiplier of 1.5 gives 15, with no critical factor
            // applied.
            EXPECT_FLOAT_EQ(shot.launch.damage, 15.0f);
            EXPECT_FALSE(shot.launch.isCritical);
            EXPECT_FLOAT_EQ(shot.launch.visualScale, 1.6f);
        }
        EXPECT_NE(gunner->shots[0].launch.position, gunner->shots[1].launch.position) << "one from each hand";
    }
    EXPECT_FALSE(gunner->TryBeginBasicAttackFollowUpAnimation(state)) << "nothing pending";
}

TEST_F(HeroGunnerLogicTest, APendingTwinShotIsDroppedWhenTheTargetsDie) {
    MakeGunner();
    std::vector<BaseEnemyControl*> enemies = SpawnRing(2);
    for (int attack = 0; attack < 3; ++attack) Attack();
    ASSERT_EQ(gunner->PendingTwinShots(), 1);
    for (BaseEnemyControl* enemy : enemies) enemy->TakeDamage({.Damage = 1000});
    ASSERT_FALSE(gunner->shots.empty());
    // Acts out the landing of the last basic shot after both enemies have died. That landing
    // clears the queue, before anyone asks for the follow-up.
    gunner->shots.back().launch.hitCallback(enemies[0], {});
    EXPECT_EQ(gunner->PendingTwinShots(), 0) << "the last basic projectile found no one left";
    EXPECT_EQ(hero->CurrentState(), hero->IdleState());

    BaseEnemyControl* last = SpawnRing(1).front();
    for (int attack = 0; attack < 3; ++attack) Attack();
    ASSERT_EQ(gunner->PendingTwinShots(), 1);
    // This time no projectile lands after the death, so the queue is still filled when the
    // follow-up is asked for. The request itself has to find that no target is left, refuse and
    // empty the queue.
    last->TakeDamage({.Damage = 1000});
    int32_t state = 0;
    EXPECT_FALSE(gunner->TryBeginBasicAttackFollowUpAnimation(state))
        << "no target when the follow-up is asked";
    EXPECT_EQ(gunner->PendingTwinShots(), 0);
}

TEST_F(HeroGunnerLogicTest, BothTwinShotsFlyAtALoneTarget) {
    MakeGunner();
    BaseEnemyControl* lone = SpawnRing(1).front();
    for (int attack = 0; attack < 3; ++attack) Attack();
    int32_t state = 0;
    ASSERT_TRUE(gunner->TryBeginBasicAttackFollowUpAnimation(state));
    gunner->shots.clear();
    gunner->PerformBasicAttackFollowUpHit();
    ASSERT_EQ(gunner->shots.size(), 2u);
    for (const Shot& shot : gunner->shots) {
        // The two shots start at different positions, so the expected direction is worked out per
        // shot, on the ground plane. A dot product above 0.9999 allows less than one degree of
        // deviation.
        const engine::Vector3 to = lone->transform()->position() - shot.launch.position;
        const engine::Vector3 flat = glm::normalize(engine::Vector3(to.x, 0.0f, to.z));
        EXPECT_GT(glm::dot(flat, shot.launch.direction), 0.9999f);
    }
}

TEST_F(HeroGunnerLogicTest, ATriggerCountUpgradeOnTheHerosInstanceChangesTheCount) {
    MakeGunner();
    if (!AbilitiesManager::Instance())
        engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
    AbilityRuntimeInstance* instance =
        AbilitiesManager::Instance()->RegisterAbility(twinShot, hero->gameObject());
    ASSERT_NE(instance, nullptr);
    // The bonus raises the count from 3 to 4 for this hero without changing TriggerCount. No
    // follow-up is begun here, so twin shots pile up: 0 for attacks 1 to 3, 1 from attack 4 and 2
    // at attack 8.
    instance->AddSpecialStatBonus(TwinShotSkill::KeyTriggerCount, 1);
    SpawnRing(2);
    for (int attack = 1; attack <= 8; ++attack) {
        Attack();
        EXPECT_EQ(gunner->PendingTwinShots(), attack / 4) << attack;
    }
}

TEST_F(HeroGunnerLogicTest, WithoutTheSkillPickedFromTheCardsTheGunnerNeverTwinShoots) {
    MakeGunner();
    hero->Init(BaseStats());  // forgets the pick
    // Attached again, which leaves the missing pick as the reason why nothing is queued. With the
    // pick, six attacks at a trigger count of 3 would have queued two.
    Stats().SetSkillAttached({twinShot});
    SpawnRing(2);
    for (int attack = 0; attack < 6; ++attack) Attack();
    EXPECT_EQ(gunner->PendingTwinShots(), 0);
}

}  // namespace
}  // namespace game
