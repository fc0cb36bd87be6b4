/*
 * Tests the hero's stats: health, damage over time, status effects, death and revive, and
 * levelling up. The stats do not act on the hero directly but call a HeroHost, here a recorder
 * whose counters show what was asked. Time comes from the host's frames; where a run exists, the
 * GameplayManager's state and time multiplier decide whether and how fast effects advance.
 * Level-ups and deaths pass through that manager too, so tests about them call StartRun, and
 * UseLevelTable before any experience is given. Base() gives 100 health and an attack interval of
 * 1, from which the expected numbers follow.
 */
#include "hero/player_gameplay_stats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "config/config_holder.h"
#include "config/level_exp_requirement_so.h"
#include "core/game_event_bus.h"
#include "enemies/enemies_controller.h"
#include "enemies/registry_test_enemies.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "hero/hero_host.h"
#include "run/gameplay_manager.h"
#include "run/recording_run_mode.h"

namespace game {
namespace {

// The hero around the stats: records what the stats ask of him.
struct RecordingHero : HeroHost {
    // The test grants one revive by setting this; TryConsumeUndyingRevive uses it up.
    bool HasRevive = false;
    float RevivedHealth = 40;
    int dieEntries = 0;
    int idleEntries = 0;
    int interrupts = 0;
    // Follows the two Enter calls, so that IsInDieState answers as a real hero's state would.
    bool inDie = false;

    void EnterDieState() override {
        ++dieEntries;
        inDie = true;
    }
    bool IsInDieState() const override { return inDie; }
    void EnterIdleState() override {
        ++idleEntries;
        inDie = false;
    }
    void InterruptCombat(bool) override { ++interrupts; }
    // The health is written only when a revive is spent; without one the caller's value stays as
    // it was.
    bool TryConsumeUndyingRevive(CombatStats&, float& revivedHealth) override {
        if (!HasRevive) return false;
        HasRevive = false;
        revivedHealth = RevivedHealth;
        return true;
    }
};

class PlayerGameplayStatsTest : public ::testing::Test {
protected:
    PlayerGameplayStatsTest() {
        stats = engine::GameObject::Create("hero")->AddComponent<PlayerGameplayStats>();
        // The stats get the address of the fixture's recorder, so a test may reset it by
        // assignment but must not replace it with another object.
        stats->SetHost(&hero);
        stats->Init(Base());
    }
    // The delegates are static, and handlers set by the tests capture local variables by
    // reference; none may stay behind for the next test.
    ~PlayerGameplayStatsTest() override {
        GameEventManager::OnPlayerStatusEffectChanged.Clear();
        GameEventManager::OnPlayerLevelUpShockwaveFinished.Clear();
        GameEventManager::OnPlayerLevelUpShockwaveStarted.Clear();
    }

    static PlayerStats Base() {
        PlayerStats base;
        base.Health = 100;
        base.RangePunch = 2;
        base.RatePunch = 1;
        return base;
    }
    float Health() const { return stats->GetCombatStats()->Health(); }
    // Rounds to whole frames: 0.75 s is three frames of 0.25 s. Times that are not a multiple of
    // the frame would be shifted.
    void RunSeconds(float seconds) {
        host.Step(static_cast<int>(std::lround(seconds / host.frameSeconds())));
    }

    // A run in Loop whose offer system resumes the run when a level's shockwave finished.
    GameplayManager* StartRun() {
        manager = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
        manager->SetRunMode(std::make_unique<testing::RecordingRunMode>(&runLog));
        // Entering Ready carries the run on into Loop within this call, so callers can go on
        // without stepping the host.
        manager->ChangeState(GameplayState::Ready);
        return manager;
    }
    // The first entry is the experience needed to go from level 1 to 2, the next from 2 to 3, and
    // so on.
    void UseLevelTable(std::vector<float> requirements) {
        auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->LevelExpRequirement = std::make_shared<LevelExpRequirementSO>();
        holder->LevelExpRequirement->ExpRequirements = std::move(requirements);
    }

    // Frames exact in binary.
    engine::TestHost host{{.frameSeconds = 0.25f}};
    RecordingHero hero;
    PlayerGameplayStats* stats = nullptr;
    GameplayManager* manager = nullptr;
    std::vector<std::string> runLog;
};

TEST_F(PlayerGameplayStatsTest, HitsRemoveAtLeastOneAndDamageOverTimeTicksEverySecondUpToItsExpiry) {
    // 0.3 is raised to a loss of 1.
    stats->TakeDamage({.Damage = 0.3f});
    EXPECT_EQ(Health(), 99);

    stats->TakeDamage({.DotDamage = 5, .DotDuration = 3});
    EXPECT_EQ(Health(), 99) << "nothing at once";
    // Ticks fall at 1, 2 and 3 s. The last one coincides with the expiry and still counts, so 99 -
    // 3 x 5 = 84; a second later nothing more is lost.
    const std::vector<float> expected = {99, 94, 89, 84, 84};  // after 0.75, 1.75, 2.75, 3, 4 seconds
    const std::vector<float> at = {0.75f, 1.0f, 1.0f, 0.25f, 1.0f};
    for (size_t i = 0; i < at.size(); ++i) {
        RunSeconds(at[i]);
        EXPECT_EQ(Health(), expected[i]) << "step " << i;
    }
    EXPECT_TRUE(stats->ActiveDotEffects().empty());
}

TEST_F(PlayerGameplayStatsTest, StatusDurationsAndMerging) {
    struct Case {
        const char* what;
        std::vector<DamageInfo> hits;
        std::vector<ActiveDotEffect> expected;  // damage, duration left and status compared
    };
    const auto poison = PlayerStatusEffectType::Poison;
    const auto burning = PlayerStatusEffectType::Burning;
    // No frame runs in this test, so the durations are compared untouched. Merging takes the
    // larger of each value separately: 10 and 3 s with 4 and 5 s become 10 for 5 s, a pair that
    // neither hit had.
    const std::vector<Case> cases = {
        {"poison without a status duration lasts the dot duration",
         {{.DotDamage = 1, .DotDuration = 4, .StatusEffect = poison}},
         {{.DotDamage = 1, .DurationLeft = 4, .StatusEffect = poison}}},
        {"a status duration wins",
         {{.DotDamage = 1, .DotDuration = 4, .StatusEffect = poison, .StatusDuration = 2}},
         {{.DotDamage = 1, .DurationLeft = 2, .StatusEffect = poison}}},
        {"two burning hits merge to the larger damage and time",
         {{.DotDamage = 10, .DotDuration = 3, .StatusEffect = burning},
          {.DotDamage = 4, .DotDuration = 5, .StatusEffect = burning}},
         {{.DotDamage = 10, .DurationLeft = 5, .StatusEffect = burning}}},
        {"two plain ones stay apart",
         {{.DotDamage = 10, .DotDuration = 3}, {.DotDamage = 4, .DotDuration = 5}},
         {{.DotDamage = 10, .DurationLeft = 3}, {.DotDamage = 4, .DurationLeft = 5}}},
        {"a status without damage over time adds nothing",
         {{.StatusEffect = burning, .StatusDuration = 3}},
         {}},
    };
    for (const Case& c : cases) {
        // Init also drops the effects of the row before, which would otherwise merge with or add
        // to this one.
        stats->Init(Base());
        for (const DamageInfo& hit : c.hits) stats->TakeDamage(hit);
        const auto& effects = stats->ActiveDotEffects();
        // Has to stop the test on a mismatch, because the loop below indexes both lists.
        ASSERT_EQ(effects.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < effects.size(); ++i) {
            EXPECT_EQ(effects[i].DotDamage, c.expected[i].DotDamage) << c.what;
            EXPECT_EQ(effects[i].DurationLeft, c.expected[i].DurationLeft) << c.what;
            EXPECT_EQ(effects[i].StatusEffect, c.expected[i].StatusEffect) << c.what;
        }
    }
}

TEST_F(PlayerGameplayStatsTest, WiltedReducesHealsAndFrozenSlowsAttacksUpToItsCap) {
    struct HealCase {
        float reduction;
        float healed;
    };
    // From 50 health a heal of 10 loses 40 percent and adds 6. A reduction of 150 percent counts
    // as a full one: the heal becomes 0 and does not turn into damage.
    for (const HealCase c : {HealCase{40, 6}, HealCase{150, 0}}) {
        stats->Init(Base());
        stats->ModifyHealth(-50);
        stats->TakeDamage({.DotDamage = 1,
                           .DotDuration = 5,
                           .StatusEffect = PlayerStatusEffectType::Wilted,
                           .HealReductionPercent = c.reduction});
        // No frame has run since the hit, so the effect's own damage has not ticked and the health
        // shows the heal alone.
        stats->ModifyHealth(10);
        EXPECT_FLOAT_EQ(Health(), 50 + c.healed) << c.reduction;
    }

    struct FrozenCase {
        float reduction;
        float intervalFactor;
    };
    // Half the attack speed doubles the interval of 1. A reduction of 120 percent is cut to 99,
    // which leaves a hundredth of the speed and an interval of 100 instead of a division by zero
    // or a negative value.
    for (const FrozenCase c : {FrozenCase{50, 2}, FrozenCase{120, 100}}) {
        stats->Init(Base());
        stats->TakeDamage({.StatusEffect = PlayerStatusEffectType::Frozen,
                           .StatusDuration = 1,
                           .AttackSpeedReductionPercent = c.reduction});
        EXPECT_NEAR(stats->EffectiveAttackInterval(), c.intervalFactor, 1e-3f) << c.reduction;
        // One second is exactly the status duration, so the interval has to be back on the frame
        // where it ends.
        RunSeconds(1);
        EXPECT_EQ(stats->EffectiveAttackInterval(), 1) << "thawed after " << c.reduction;
    }
}

TEST_F(PlayerGameplayStatsTest, EffectsStandStillInPauseAndFollowTheMultiplier) {
    StartRun();
    ASSERT_EQ(manager->CurrentState(), GameplayState::Loop);
    stats->TakeDamage({.DotDamage = 5, .DotDuration = 3});
    manager->ChangeState(GameplayState::Pause);
    // Two seconds in Pause would cost two ticks if the effect's clock kept running.
    RunSeconds(2);
    EXPECT_EQ(Health(), 100);
    manager->ChangeState(GameplayState::Loop);
    manager->SetTimeMulti(2);
    // At double speed half a second counts as one, giving the first tick. The full second after it
    // counts as two and brings the other two: 100 - 3 x 5 = 85.
    RunSeconds(0.5f);
    EXPECT_EQ(Health(), 95);
    RunSeconds(1);
    EXPECT_EQ(Health(), 85);
}

TEST_F(PlayerGameplayStatsTest, ALethalHitRevivesWithTheUndyingReviveOrKills) {
    StartRun();
    // Both rows share one run, and the row without a revive ends it, so the revive has to come
    // first.
    for (const bool revive : {true, false}) {
        stats->Init(Base());
        hero = {};
        hero.HasRevive = revive;
        std::vector<float> damaged;
        // The closure holds a reference to the vector of this pass, which is why the delegate is
        // cleared before the pass ends.
        GameEventManager::OnPlayerDamaged =
            MulticastDelegate<float>::Handler::Closure([&](float lost) { damaged.push_back(lost); });
        stats->TakeDamage({.Damage = 150,
                           .DotDamage = 5,
                           .DotDuration = 3,
                           .StatusEffect = PlayerStatusEffectType::Poison});
        GameEventManager::OnPlayerDamaged.Clear();

        EXPECT_EQ(stats->HasActiveStatusEffect(PlayerStatusEffectType::Poison), revive)
            << "a killing hit applies no effect; the hero the revive saved is not dead and keeps it";
        // The event reports the health really lost, 100, not the 150 of the hit.
        EXPECT_EQ(damaged, std::vector<float>{100}) << revive;
        // The saved hero enters the die state as well; the revive later brings it back through the
        // idle state.
        EXPECT_EQ(hero.dieEntries, 1) << revive;
        EXPECT_EQ(stats->IsDead(), !revive);
        EXPECT_EQ(Health(), 0);
        EXPECT_EQ(stats->IsUndyingRevivePending(), revive);
        stats->TakeDamage({.Damage = 10});
        EXPECT_EQ(Health(), 0) << "a hit while the revive is pending is ignored";
        host.Step();
        EXPECT_EQ(Health(), 0) << "the run's revive sequence restores the health, " << revive;
        RunSeconds(2);
        EXPECT_EQ(Health(), revive ? 35 : 0) << "revived at 40, then the poison's first tick";
        EXPECT_EQ(manager->CurrentState(), revive ? GameplayState::Loop : GameplayState::EndGame);
        RunSeconds(3);
        // All three ticks come off the restored health, 40 - 15 = 25, so none was spent while the
        // health stood at 0.
        EXPECT_EQ(Health(), revive ? 25 : 0) << "the poison's three ticks in all";
        EXPECT_FALSE(stats->HasActiveStatusEffect(PlayerStatusEffectType::Poison));
        EXPECT_EQ(hero.idleEntries, revive ? 1 : 0);
        EXPECT_TRUE(hero.inDie != revive) << "the dead hero stays in the die state";
    }
}

TEST_F(PlayerGameplayStatsTest, ThreeLevelsAtOnceQueueThreeSequencesEachBegunInLoop) {
    UseLevelTable({10, 10, 10});
    StartRun();
    std::vector<int> finished;
    GameEventManager::OnPlayerLevelUpShockwaveFinished =
        MulticastDelegate<int>::Handler::Closure([&](int level) {
            // Stands in for the offer system: without this resume the run would stay in Pause and
            // the next queued sequence could not begin.
            finished.push_back(level);
            manager->ResumeGameplayFromRoguelikeOffer();
        });

    // 35 pays for three levels of 10 and leaves 5.
    stats->GetCombatStats()->SetExperience(35);
    EXPECT_EQ(stats->GetCombatStats()->Level(), 4);
    EXPECT_FLOAT_EQ(stats->GetCombatStats()->Experience(), 5);
    EXPECT_EQ(manager->CurrentState(), GameplayState::Pause) << "the first begins at once";
    // Three levels were gained and the first sequence has already left the queue.
    EXPECT_EQ(stats->PendingLevelUpCount(), 2);
    EXPECT_EQ(hero.interrupts, 1);

    // Forty frames are 10 s, a bound that keeps a stuck queue from stepping forever.
    ASSERT_TRUE(host.StepUntil([&] { return finished.size() == 3; }, 40));
    EXPECT_EQ(finished, (std::vector<int>{2, 3, 4}));
    host.Step();
    EXPECT_EQ(manager->CurrentState(), GameplayState::Loop);
    // One interrupt for each sequence.
    EXPECT_EQ(hero.interrupts, 3);
}

TEST_F(PlayerGameplayStatsTest, NoSequenceBeginsAfterTheRunEndedOrWhileTheHeroDies) {
    struct Case {
        const char* what;
        void (*setUp)(GameplayManager&);
        GameplayState expectedState;
    };
    // The functions run after the run has started and before the experience arrives, so the
    // level-up meets a run that is already ending.
    const std::vector<Case> cases = {
        {"run ended", [](GameplayManager& m) { m.ChangeState(GameplayState::EndGame); },
         GameplayState::EndGame},
        {"death sequence", [](GameplayManager& m) { m.BeginPlayerDeathSequence(10.0f); },
         GameplayState::Loop},
    };
    UseLevelTable({10});
    for (const Case& c : cases) {
        StartRun();
        stats->Init(Base());
        int started = 0;
        GameEventManager::OnPlayerLevelUpShockwaveStarted =
            MulticastDelegate<float>::Handler::Closure([&](float) { ++started; });
        // The 10 s death sequence outlasts the eight frames, 2 s, stepped below, so the run is
        // still in Loop when it is checked.
        c.setUp(*manager);
        stats->GetCombatStats()->SetExperience(10);
        host.Step(8);
        // The level itself is still granted; what must not happen is the shockwave, the interrupt
        // and the change of state.
        EXPECT_EQ(stats->GetCombatStats()->Level(), 2) << c.what;
        EXPECT_FALSE(stats->IsLevelUpEffectInProgress()) << c.what;
        EXPECT_EQ(started, 0) << c.what;
        EXPECT_EQ(manager->CurrentState(), c.expectedState) << c.what;
        EXPECT_EQ(hero.interrupts, 0) << c.what;
        // The next row starts its own run, so this manager has to be gone first.
        engine::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(PlayerGameplayStatsTest, ExperienceASubtractionCannotLowerEndsTheLevelCheck) {
    UseLevelTable({1e-9f});
    // Infinity minus any finite number stays infinity. Floats near a million lie 0.0625 apart, so
    // taking away 1e-9 changes nothing either. A loop that pays for levels until the experience
    // runs short would not end with such values; the check has to stop and leave the level at 1.
    for (const float experience : {std::numeric_limits<float>::infinity(), 1e6f}) {
        stats->Init(Base());
        stats->GetCombatStats()->SetExperience(experience);
        EXPECT_EQ(stats->GetCombatStats()->Level(), 1) << experience;
    }
}

TEST_F(PlayerGameplayStatsTest, TheLevelUpPushMovesEnemiesInRangeJustBeyondIt) {
    auto* registry = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
    testing::TestHero target;
    // This enemy is inside the push range of 3, the one at 5 is outside and must get no knockback.
    BaseEnemyControl* near = testing::SpawnTestEnemy({1.0f, 0.0f, 0.0f}, {});
    (void)testing::SpawnTestEnemy({5.0f, 0.0f, 0.0f}, {});
    UseLevelTable({10});
    stats->GetCombatStats()->SetExperience(10);
    ASSERT_EQ(registry->PendingKnockbacks().size(), 1u);
    EXPECT_EQ(registry->PendingKnockbacks()[0].Enemy.Get(), near);
    // The enemy at 1 is to end 0.1 beyond the range, at 3.1, so 2.1 remains to be moved. No frame
    // has run, so none of it is used up yet.
    EXPECT_NEAR(registry->PendingKnockbacks()[0].RemainingDisplacement.x, 3.0f + 0.1f - 1.0f, 1e-5f);
}

}  // namespace
}  // namespace game
