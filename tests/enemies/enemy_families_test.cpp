/*
 * Spawns stage enemies through a shared rig and checks what sets each family apart: the hits
 * status hitters deal, dodging, how long an attack lasts, reuse under another config and
 * flinching. Expected hits are built by small helpers that layer status, damage over time and
 * poison colours onto a basic hit, then compared whole with what the rig recorded for the hero.
 * Tables keep a Make instantiation per class, so one loop can run many enemy types. As the rig
 * lives through a whole test, loops switch each enemy off before spawning the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/color.h"
#include "enemies/enemy_templates.h"
#include "enemies/families/melee_family_enemies.h"
#include "enemies/families/status_hitter_enemies.h"
#include "enemies/ranged/ranged_enemies.h"
#include "enemies/states/base_enemy_attack_state.h"
#include "enemies/states/enemy_approach_states.h"
#include "enemies/states/enemy_reaction_states.h"
#include "enemy_test_rig.h"
#include "engine/content/component_types.h"
#include "engine/scene/transform.h"

namespace game {
namespace {

using testing::EnemyOptions;
using testing::EnemyRig;

// Make places its enemies here, away from the origin, so a hit that carries the attacker's
// position differs from one that leaves it at zero.
constexpr engine::Vector3 kEnemyAt{2, 0, 3};
const Color kGreen{0.62f, 0.88f, 0.2f, 1};
const Color kDeepGreen{0.16f, 0.4f, 0.07f, 1};

// Expected hits carry 7 damage unless a row says otherwise, as the second hit of Scorlion does
// with 0.
DamageInfo Hit(PlayerStatusEffectType effect, engine::Vector3 attacker, float damage = 7) {
    DamageInfo hit;
    hit.Damage = damage;
    hit.AttackerPosition = attacker;
    hit.Source = DamageSource::EnemyAttack;
    hit.StatusEffect = effect;
    return hit;
}

DamageInfo Frozen(float duration, engine::Vector3 attacker) {
    DamageInfo hit = Hit(PlayerStatusEffectType::Frozen, attacker);
    hit.StatusDuration = duration;
    hit.AttackSpeedReductionPercent = 30;
    return hit;
}

// One duration fills both the damage over time and the status, so the expected hits have the two
// running equally long.
DamageInfo Dot(PlayerStatusEffectType effect, float perSecond, float duration, engine::Vector3 attacker,
               float damage = 7) {
    DamageInfo hit = Hit(effect, attacker, damage);
    hit.DotDamage = perSecond;
    hit.DotDuration = duration;
    hit.StatusDuration = duration;
    return hit;
}

// The colours count only together with the HasPoisonPalette flag, so both are set here. Most
// poison rows use the green pair; elite Tusk passes its own.
DamageInfo Poison(float perSecond, float duration, engine::Vector3 attacker, Color color = kGreen,
                  Color deep = kDeepGreen, float damage = 7) {
    DamageInfo hit = Dot(PlayerStatusEffectType::Poison, perSecond, duration, attacker, damage);
    hit.HasPoisonPalette = true;
    hit.PoisonColor = color;
    hit.PoisonDeepColor = deep;
    return hit;
}

class EnemyFamiliesTest : public ::testing::Test {
public:
    // Configured with a burning hit, which the status hitters do not apply.
    static EnemyConfigs BurningConfig() {
        EnemyConfigs config = EnemyRig::Config(100);
        config.AttackStatusEffect = {.Enabled = true, .Effect = PlayerStatusEffectType::Burning};
        return config;
    }

    // Returns the base pointer so that every instantiation has the same signature and fits the
    // function pointer in the rows.
    template <class Enemy>
    static BaseEnemyControl* Make(EnemyRig& rig) {
        Enemy* enemy = rig.Spawn<Enemy>(BurningConfig(), testing::WithoutAnimator());
        enemy->transform()->SetPosition(kEnemyAt);
        return enemy;
    }

    EnemyRig rig;
};

TEST_F(EnemyFamiliesTest, EachStatusHitterHandsTheHeroItsOwnHitsAndAttackerPosition) {
    const engine::Vector3 zero{0.0f};
    struct Row {
        const char* name;
        BaseEnemyControl* (*make)(EnemyRig&);
        std::vector<DamageInfo> hits;
    };
    // Hits are compared in order and in number: Scorlion must deal its freezing hit first and then
    // a separate poison hit with no direct damage, while the others deal exactly one.
    const Row rows[] = {
        {"Icedbear", &Make<EnemyEliteIcedbear>, {Frozen(1, kEnemyAt)}},
        {"Yeti", &Make<EnemyEliteYeti>, {Frozen(1, kEnemyAt)}},
        {"Scorlion",
         &Make<EnemyEliteScorlion>,
         {Frozen(1.5f, kEnemyAt), Poison(1, 3, kEnemyAt, kGreen, kDeepGreen, 0)}},
        {"elite Tusk",
         &Make<EnemyEliteTusk>,
         {Poison(1, 2, kEnemyAt, {0.78f, 0.42f, 0.95f, 1}, {0.27f, 0.08f, 0.4f, 1})}},
        {"elite Scorpion", &Make<EnemyEliteScorpion>, {Poison(2, 4, zero)}},
        {"Scorpion", &Make<EnemyNormalScorpion>, {Poison(1, 2, zero)}},
        {"Razorclaw", &Make<EnemyNormalRazorclaw>, {Dot(PlayerStatusEffectType::Wilted, 1, 2, zero)}},
        {"Shrimpy", &Make<EnemyNormalShrimpy>, {Dot(PlayerStatusEffectType::Bleeding, 1, 2, zero)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rig keeps recording into the same list, so it is emptied before each enemy attacks.
        rig.heroHits.clear();
        BaseEnemyControl* enemy = row.make(rig);
        // Called directly, so no attack state or animation timing is involved.
        enemy->PerformAttack();
        EXPECT_EQ(rig.heroHits, row.hits);
        enemy->gameObject()->SetActive(false);
    }
}

TEST_F(EnemyFamiliesTest, ACertainDodgerIgnoresBasicAttacksOnly) {
    struct Row {
        DamageSource source;
        bool dodged;
    };
    const Row rows[] = {{DamageSource::HeroBasicAttack, true},
                        {DamageSource::HeroSkill, false},
                        {DamageSource::Pet, false},
                        {DamageSource::Unknown, false}};
    for (bool vespa : {false, true}) {
        for (const Row& row : rows) {
            // Rows for Vespa are traced 10 higher than those for Goblin, which tells the two
            // passes apart.
            SCOPED_TRACE(static_cast<int>(row.source) + (vespa ? 10 : 0));
            BaseEnemyControl* enemy = nullptr;
            // The chance is set through the concrete type before the pointer is kept as the base.
            if (vespa) {
                auto* made = rig.Spawn<EnemyNormalVespa>(EnemyRig::Config(100), testing::WithoutAnimator());
                made->basicAttackDodgeChance = 100;
                enemy = made;
            } else {
                auto* made = rig.Spawn<EnemyNormalGoblin>(EnemyRig::Config(100), testing::WithoutAnimator());
                made->basicAttackDodgeChance = 100;
                enemy = made;
            }
            DamageInfo hit;
            hit.Damage = 10;
            hit.DotDamage = 2;
            hit.DotDuration = 3;
            hit.Source = row.source;
            enemy->TakeDamage(hit);
            // A dodge discards the whole hit: health stays at 100, no damage over time starts and
            // the enemy does not enter its damage state. No frame runs, so a hit that lands shows
            // just its direct damage, 100 - 10 = 90.
            EXPECT_FLOAT_EQ(enemy->Stats().Health, row.dodged ? 100 : 90);
            EXPECT_EQ(enemy->ActiveDotEffectCount(), row.dodged ? 0u : 1u);
            EXPECT_EQ(enemy->IsInState(enemy->TakeDamageState()), !row.dodged);
            enemy->gameObject()->SetActive(false);
        }
    }
}

TEST_F(EnemyFamiliesTest, TheDodgeRollFollowsItsChance) {
    struct Row {
        float chance;
        int dodgesOf100;
    };
    // Only chances with a certain outcome are used, which keeps the random roll from making the
    // test flaky. Values outside 0 to 100 act like the nearest end: -5 never dodges and 250 always
    // does.
    for (const Row row : {Row{-5, 0}, Row{0, 0}, Row{100, 100}, Row{250, 100}}) {
        SCOPED_TRACE(row.chance);
        auto* goblin = rig.Spawn<EnemyNormalGoblin>(EnemyRig::Config(100), testing::WithoutAnimator());
        goblin->basicAttackDodgeChance = row.chance;
        int dodges = 0;
        for (int i = 0; i < 100; ++i) dodges += goblin->ShouldDodgeBasicAttack() ? 1 : 0;
        EXPECT_EQ(dodges, row.dodgesOf100);
        goblin->gameObject()->SetActive(false);
    }
}

TEST_F(EnemyFamiliesTest, BrockEndsItsAttackAfterRatePunchWithoutItsClipAndAfterTheClipWithIt) {
    // Both attack clips last 0.6, so the expected end is the same whichever of them plays.
    const auto controller = engine::anim::AnimatorController::Read(
        nlohmann::json{{"name", "brock"},
                       {"parameters",
                        {{{"name", "vel"}, {"type", "float"}, {"default", 0}},
                         {{"name", "Attack1"}, {"type", "trigger"}},
                         {{"name", "Attack2"}, {"type", "trigger"}}}},
                       {"states",
                        {{{"name", "Movement"}, {"length", 1.0}, {"loop", true}},
                         {{"name", "Attack1"}, {"length", 0.6}},
                         {{"name", "Attack2"}, {"length", 0.6}},
                         {{"name", "Take Damage"}, {"length", 0.3}},
                         {{"name", "Die"}, {"length", 1.0}}}}});
    struct Row {
        const char* name;
        bool animator;
        float ratePunch;
        float ends;
    };
    // Without an animator the rate sets the end, 1.5 seconds, and a rate of 0 falls back to 1
    // second. With the clip, its 0.6 wins over a rate of 1.5.
    const Row rows[] = {{"no animator", false, 1.5f, 1.5f},
                        {"no animator, no rate", false, 0, 1},
                        {"its clip", true, 1.5f, 0.6f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EnemyOptions options =
            row.animator ? testing::WithController(controller) : testing::WithoutAnimator();
        auto* brock = rig.Spawn<EnemyEliteBrock>(EnemyRig::Config(100, row.ratePunch), options);
        brock->ChangeState(brock->AttackState());
        float t = 0;
        // The limit of 3 seconds lies above every expected end, so an attack that never finishes
        // fails the checks below instead of hanging.
        while (brock->IsInState(brock->AttackState()) && t < 3) {
            rig.Frame(brock);
            t += rig.host.frameSeconds();
        }
        // Time is counted in whole frames, so the end may be seen up to one frame late but never
        // early; 1e-3 absorbs the rounding of the sum.
        EXPECT_GE(t, row.ends - 1e-3f);
        EXPECT_LE(t, row.ends + rig.host.frameSeconds() + 1e-3f);
        EXPECT_TRUE(brock->IsInState(brock->IdleState()));
        brock->gameObject()->SetActive(false);
    }
}

TEST_F(EnemyFamiliesTest, APooledInstanceSpawnedAsAnotherKindTakesThatKindsStatsAndDrops) {
    struct Row {
        const char* name;
        BaseEnemyControl* (*make)(EnemyRig&);
    };
    const Row rows[] = {{"Tusk", &Make<EnemyNormalTusk>},
                        {"Mummy", &Make<EnemyNormalMummy>},
                        {"Mushroom", &Make<EnemyNormalMushroom>},
                        {"elite Tusk", &Make<EnemyEliteTusk>}};
    // Health, damage, attack distance and drops are all read back below, so values kept from the
    // first spawn would show.
    EnemyConfigs other = EnemyRig::Config(250, 2, 3, 1.5f);
    other.ID = 2;
    other.Damage = 19;
    other.EconomyDrops = {{.EconomyType = EconomyType::Gem, .Amount = 3, .DropChance = 50}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BaseEnemyControl* enemy = row.make(rig);
        ASSERT_TRUE(enemy->IsInitialized());
        // Follows the path of a pooled enemy: switched off, initialized with the other config,
        // then reset. The stats are read only after the reset.
        enemy->gameObject()->SetActive(false);
        enemy->Init(&other, 1.5f);
        enemy->ResetToBase();
        EXPECT_FLOAT_EQ(enemy->Stats().Health, 250);
        EXPECT_FLOAT_EQ(enemy->Stats().Damage, 19);
        EXPECT_FLOAT_EQ(enemy->AttackDistance(), 3);
        EXPECT_EQ(enemy->EconomyDrops(), other.EconomyDrops);
        EXPECT_TRUE(enemy->IsInState(enemy->IdleState()));
    }
}

TEST_F(EnemyFamiliesTest, TheHammerHeadNeverFlinches) {
    auto* hammer = rig.Spawn<EnemyNormalHammerHead>(EnemyRig::Config(100), testing::WithoutAnimator());
    DamageInfo hit;
    hit.Damage = 10;
    hit.Source = DamageSource::HeroSkill;
    // The same skill hit puts a Goblin into its damage state; here the 10 damage is taken but the
    // enemy stays idle.
    hammer->TakeDamage(hit);
    EXPECT_FLOAT_EQ(hammer->Stats().Health, 90);
    EXPECT_TRUE(hammer->IsInState(hammer->IdleState()));
}

}  // namespace
}  // namespace game
