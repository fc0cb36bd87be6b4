/*
 * Tests when ranged enemies fire, how often, and what their hits carry. The fixture spawns an
 * enemy next to a hero who records each hit, gives it a projectile prefab, and Attack then drives
 * one attack frame by frame and reports when the hit came and when the state was left. A launch is
 * armed when an attack begins and used up by the shot, which keeps several triggers in one attack
 * from firing twice. Tests that spawn several enemies clear the recorded hits and switch the old
 * enemy off between rows.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "enemies/projectiles/enemy_bot_projectile.h"
#include "enemies/ranged/enemy_ranged_bot.h"
#include "enemies/ranged/ranged_enemies.h"
#include "enemies/states/base_enemy_attack_state.h"
#include "enemies/states/enemy_approach_states.h"
#include "enemies/states/enemy_reaction_states.h"
#include "enemy_test_rig.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/game_object.h"
#include "recording_hero.h"

namespace game {
namespace {

using testing::EnemyOptions;
using testing::EnemyRig;

// An attack clip of that length with the given events (normalised times), at speed "attackspeed".
engine::anim::AnimatorControllerPtr RangedController(float attackLength, const nlohmann::json& events) {
    return engine::anim::AnimatorController::Read(
        nlohmann::json{{"name", "ranged"},
                       {"parameters",
                        {{{"name", "vel"}, {"type", "float"}, {"default", 0}},
                         {{"name", "attackspeed"}, {"type", "float"}, {"default", 1}}}},
                       {"states",
                        {{{"name", "Movement"}, {"length", 1.0}, {"loop", true}},
                         {{"name", "Attack"},
                          {"length", attackLength},
                          {"speedParameter", "attackspeed"},
                          {"events", events}},
                         {{"name", "Take Damage"}, {"length", 0.3}},
                         {{"name", "Die"}, {"length", 1.0}}}}});
}

// A ranged enemy at the origin facing the recording hero one unit ahead: every shot touches him as it
// leaves, so a hit's time is its launch's.
class EnemyRangedAttackTest : public ::testing::Test {
public:
    EnemyRangedAttackTest() {
        engine::GameObject* shotTemplate = engine::GameObject::Create("shot");
        prefab = shotTemplate->AddComponent<EnemyBotProjectile>();
        // Switched off so that the template serves as a pattern for shots and takes no part in the
        // scene itself.
        shotTemplate->SetActive(false);
    }

    static EnemyConfigs Config() {
        EnemyConfigs config = EnemyRig::Config(100);
        config.ProjectileAttackDefinition = {.Enabled = true, .Speed = 8, .Lifetime = 2};
        return config;
    }

    template <class Enemy = EnemyNormalBonemage>
    Enemy* Spawn(EnemyOptions options = {}, const EnemyConfigs& config = Config()) {
        Enemy* enemy = rig.Spawn<Enemy>(config, std::move(options));
        // The prefab is set after spawning, so it has to be in place before the first attack.
        enemy->projectilePrefab.SetTarget(prefab);
        return enemy;
    }

    // An empty value means that the moment did not come within the time given; a dry attack has an
    // end but no shot.
    struct Timing {
        std::optional<float> shot;
        std::optional<float> end;
    };
    // One attack from its entry: when the hero was hit and when the state was left.
    Timing Attack(BaseEnemyControl* enemy, float seconds = 2) {
        enemy->ChangeState(enemy->AttackState());
        Timing timing;
        // Hits of earlier attacks may still be in the list, so the shot is the first growth beyond
        // this count.
        const size_t before = hero->hits.size();
        for (float t = 0; t < seconds && !timing.end;) {
            rig.Frame(enemy);
            // Time is added after the frame, so a moment is reported at the end of the frame it
            // fell in, up to one frame late.
            t += rig.host.frameSeconds();
            if (!timing.shot && hero->hits.size() > before) timing.shot = t;
            if (!enemy->IsInState(enemy->AttackState())) timing.end = t;
        }
        return timing;
    }

    EnemyRig rig;
    // Must stay below rig: members are initialised in order of declaration, and this one uses the
    // rig's hero position.
    testing::RecordingHero* hero = testing::PlaceRecordingHero(rig.heroPosition);
    EnemyBotProjectile* prefab = nullptr;
};

TEST_F(EnemyRangedAttackTest, TheShotLeavesAtTheClipsHitPointOrOnTheFallbackTimes) {
    struct Row {
        const char* name;
        bool animator;
        engine::anim::AnimatorControllerPtr controller;
        float shot;
        float end;
    };
    // Without an animator the fixed times are 0.5 and 1.0; with an animator that does not show the
    // attack clip both come 0.2 s later. With a clip, the shot falls 0.05 s after its middle (0.4
    // + 0.05 and 0.2 + 0.05) and the attack ends with the clip.
    const Row rows[] = {
        {"no animator", false, nullptr, 0.5f, 1.0f},
        {"a clip never shown", true, testing::EnemyController(0.8f, "Other"), 0.7f, 1.2f},
        {"a clip of 0.8 s", true, RangedController(0.8f, nlohmann::json::array()), 0.45f, 0.8f},
        {"a clip of 0.4 s", true, RangedController(0.4f, nlohmann::json::array()), 0.25f, 0.4f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const EnemyOptions options =
            row.animator ? testing::WithController(row.controller) : testing::WithoutAnimator();
        EnemyNormalBonemage* enemy = Spawn(options);
        const Timing timing = Attack(enemy);
        const float frame = rig.host.frameSeconds();
        ASSERT_TRUE(timing.shot && timing.end);
        // The window is one frame wide because Attack sees whole frames; the extra 1e-3 takes up
        // the rounding of the summed frame times.
        EXPECT_GE(*timing.shot, row.shot - 1e-3f);
        EXPECT_LE(*timing.shot, row.shot + frame + 1e-3f);
        EXPECT_GE(*timing.end, row.end - 1e-3f);
        EXPECT_LE(*timing.end, row.end + frame + 1e-3f);
        EXPECT_EQ(hero->hits.size(), 1u);
        hero->hits.clear();
        // Switched off so that it cannot shoot at the hero during the next row.
        enemy->gameObject()->SetActive(false);
    }
}

TEST_F(EnemyRangedAttackTest, EachAttackFiresOneShotThoughTimingRelayAndDamageEventAllArrive) {
    // Both events come at half the clip, 0.4 s, just before the timed hit point at 0.45 s, so each
    // full attack has three triggers for a single shot.
    const nlohmann::json events = {{{"time", 0.5}, {"name", "OnAttackHitEvent"}},
                                   {{"time", 0.5}, {"name", "OnEnemyNormalAttackDamage"}}};
    EnemyNormalBonemage* enemy = Spawn(testing::WithController(RangedController(0.8f, events)));
    int attacks = 0;
    bool wasAttacking = false;
    for (float t = 0; t < 4; t += rig.host.frameSeconds()) {
        rig.Frame(enemy);
        const bool attacking = enemy->IsInState(enemy->AttackState());
        // Counts entries into the state, not frames spent in it. The enemy starts these attacks on
        // its own.
        if (attacking && !wasAttacking) ++attacks;
        wasAttacking = attacking;
    }
    // Several attacks are needed to show that the launch is armed again each time; with 3 attacks,
    // 2 or 3 hits pass.
    ASSERT_GE(attacks, 3);
    // The last attack may not have reached its hit point yet.
    EXPECT_GE(hero->hits.size(), static_cast<size_t>(attacks - 1));
    EXPECT_LE(hero->hits.size(), static_cast<size_t>(attacks));
}

TEST_F(EnemyRangedAttackTest, AnInterruptedWindUpFiresNothingAndTheNextAttackFires) {
    EnemyNormalBonemage* enemy = Spawn(testing::WithoutAnimator());
    enemy->ChangeState(enemy->AttackState());
    // 0.3 s is still before the launch at 0.5 s. The 1.5 s that follow go well past that moment
    // while the stun of 2 s lasts, so a launch left pending would show up as a hit.
    rig.Run(enemy, 0.3f);
    ASSERT_TRUE(enemy->ApplyStun(2));
    rig.Run(enemy, 1.5f);
    EXPECT_TRUE(hero->hits.empty());
    EXPECT_FALSE(enemy->RangedAttack().IsLaunchArmed());
    const Timing next = Attack(enemy);
    ASSERT_TRUE(next.shot);
    EXPECT_EQ(hero->hits.size(), 1u);
}

TEST_F(EnemyRangedAttackTest, OutsideTheAttackStateTheLaunchAnswersFalseAndStaysArmed) {
    EnemyNormalBonemage* enemy = Spawn(testing::WithoutAnimator());
    ASSERT_TRUE(enemy->IsInState(enemy->IdleState()));
    // Arms the launch by hand, without entering the attack state.
    enemy->BeginProjectileAttack();
    EXPECT_FALSE(enemy->TryLaunchProjectile());
    // A refused launch is not used up: it stays armed.
    EXPECT_TRUE(enemy->RangedAttack().IsLaunchArmed());
    EXPECT_TRUE(hero->hits.empty());
}

TEST_F(EnemyRangedAttackTest, APooledEnemyFiresAsTheKindItIsSpawnedAs) {
    EnemyConfigs silent = Config();
    silent.ProjectileAttackDefinition.Enabled = false;
    EnemyNormalBonemage* enemy = Spawn(testing::WithoutAnimator(), silent);
    EXPECT_FALSE(Attack(enemy).shot) << "a disabled definition makes a dry attack";
    // Without a shot the attack must still finish, or the enemy would hang in its attack state.
    EXPECT_TRUE(Attack(enemy).end);
    enemy->Init(nullptr, 1.5f);
    EXPECT_FALSE(Attack(enemy).shot) << "no configuration, no definition";
    const EnemyConfigs loud = Config();
    // The same instance has now gone from disabled to no configuration to enabled, so a definition
    // kept from an earlier life would show here.
    enemy->Init(&loud, 1.5f);
    enemy->ResetToBase();
    EXPECT_TRUE(Attack(enemy).shot);
}

TEST_F(EnemyRangedAttackTest, EachClassCarriesItsOwnStatusPayload) {
    EnemyConfigs frozen = Config();
    frozen.AttackStatusEffect = {.Enabled = true,
                                 .Effect = PlayerStatusEffectType::Frozen,
                                 .Duration = 1.5f,
                                 .AttackSpeedReductionPercent = 20};
    DamageInfo frozenPayload;
    // Uses the configuration's own conversion, so the rows check that the effect reaches the hero,
    // not how its fields are translated.
    frozen.AttackStatusEffect.ApplyTo(frozenPayload);
    // These values appear in no configuration of this test: the burning enemies have to supply
    // them themselves.
    DamageInfo burning;
    burning.StatusEffect = PlayerStatusEffectType::Burning;
    burning.DotDamage = 1;
    burning.DotDuration = 2;
    burning.StatusDuration = 2;
    burning.HealReductionPercent = 50;

    struct Row {
        const char* name;
        // The enemy type is a template argument and cannot be stored in a row, so each row holds a
        // function that spawns its type. The lambdas capture nothing, which lets them convert to
        // plain pointers; they reach the fixture through the parameter, and for that its members
        // have to be public.
        EnemyRangedBot* (*spawn)(EnemyRangedAttackTest&, const EnemyConfigs&);
        // A reference, so the configurations must be declared before the rows and outlive them.
        const EnemyConfigs& config;
        DamageInfo payload;
    };
    const EnemyConfigs plain = Config();
    // Bug and both Archer rows get the frozen configuration but must not pass it on, while IceWolf
    // and Succubus must. The Musketeer burns with a plain configuration; the Archer burns just
    // when its flag is set.
    const Row rows[] = {
        {"Bug",
         [](EnemyRangedAttackTest& t, const EnemyConfigs& c) -> EnemyRangedBot* {
             return t.Spawn<EnemyNormalBug>(testing::WithoutAnimator(), c);
         },
         frozen,
         {}},
        {"IceWolf",
         [](EnemyRangedAttackTest& t, const EnemyConfigs& c) -> EnemyRangedBot* {
             return t.Spawn<EnemyNormalIceWolf>(testing::WithoutAnimator(), c);
         },
         frozen, frozenPayload},
        {"IceWolf unconfigured",
         [](EnemyRangedAttackTest& t, const EnemyConfigs& c) -> EnemyRangedBot* {
             return t.Spawn<EnemyNormalIceWolf>(testing::WithoutAnimator(), c);
         },
         plain,
         {}},
        {"Succubus",
         [](EnemyRangedAttackTest& t, const EnemyConfigs& c) -> EnemyRangedBot* {
             return t.Spawn<EnemyEliteSuccubus>(testing::WithoutAnimator(), c);
         },
         frozen, frozenPayload},
        {"Archer",
         [](EnemyRangedAttackTest& t, const EnemyConfigs& c) -> EnemyRangedBot* {
             return t.Spawn<EnemyNormalArcher>(testing::WithoutAnimator(), c);
         },
         frozen,
         {}},
        {"burning Archer",
         [](EnemyRangedAttackTest& t, const EnemyConfigs& c) -> EnemyRangedBot* {
             auto* archer = t.Spawn<EnemyNormalArcher>(testing::WithoutAnimator(), c);
             archer->applyBurning = true;
             return archer;
         },
         frozen, burning},
        {"Musketeer",
         [](EnemyRangedAttackTest& t, const EnemyConfigs& c) -> EnemyRangedBot* {
             return t.Spawn<EnemyNormalMusketeer>(testing::WithoutAnimator(), c);
         },
         plain, burning},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        hero->hits.clear();
        EnemyRangedBot* enemy = row.spawn(*this, row.config);
        ASSERT_TRUE(Attack(enemy).shot);
        ASSERT_EQ(hero->hits.size(), 1u);
        // The row gives the status part; damage, position and source are the same rule for all
        // rows. Since the whole struct is compared, a stray status field fails the test too.
        DamageInfo expected = row.payload;
        expected.Damage = 7;
        // The hit reports where the enemy stands, not where the shot was.
        expected.AttackerPosition = enemy->transform()->position();
        expected.Source = DamageSource::EnemyAttack;
        EXPECT_EQ(hero->hits[0], expected);
        enemy->gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace game
