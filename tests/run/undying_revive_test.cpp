/*
 * Checks the path of a hero who takes a lethal hit with a revive at hand. In Loop the run moves to
 * Reviving, shows the death and then the revive effect, and returns to Loop with the health
 * restored. Leaving Reviving early cancels all of this, and a lethal hit outside Loop restores the
 * health at once without a sequence.
 */
#include <gtest/gtest.h>

#include "engine/fx/particle_system.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"
#include "run_end_fixture.h"

namespace game::testing {
namespace {

using UndyingReviveTest = RunEndTest;

TEST_F(UndyingReviveTest, ARevivePassesRevivingBackToLoopWithTheRevivedHealth) {
    struct Row {
        const char* what;
        std::vector<std::pair<std::string, float>> states;
        int frames;  // real quarter seconds from the lethal hit back to Loop
    };
    // Without a "Die" state the hero's death presentation (1 s) passes first; with one its animation
    // (0.5 s). The revive effect without a level-up animation then lasts the push (0.5 s).
    for (const Row& row : {Row{"no animator", {}, 6}, Row{"no die state", {{"Idle", 1.0f}}, 6},
                           Row{"die state", {{"Idle", 1.0f}, {"Die", 0.5f}}, 4}}) {
        SCOPED_TRACE(row.what);
        StartRun(row.states);
        host.Step();
        gameplay->SetTimeMulti(2);  // real time: the multiplier changes nothing
        hero->hasRevive = true;
        Kill();
        EXPECT_EQ(gameplay->CurrentState(), GameplayState::Reviving);
        // Health stays at 0 when Reviving begins; the 40 granted by the hero is there once the run
        // is back in Loop.
        EXPECT_EQ(Health(), 0);
        EXPECT_FALSE(gameplay->IsPlayerDeathSequenceRunning());
        // 1 s of death presentation and 0.5 s of effect make 6 frames; a 0.5 s Die animation and
        // the same effect make 4.
        EXPECT_EQ(StepUntil(GameplayState::Loop), row.frames);
        EXPECT_EQ(Health(), 40);
        EXPECT_FALSE(stats->IsUndyingRevivePending());
        EXPECT_FALSE(gameplay->IsUndyingReviveSequenceRunning());
        // Two more seconds outlast the longest sequence of 1.5 s, so a death still pending from
        // the hit would show up here.
        host.Step(8);
        EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop) << "the revived hero fights on";
        engine::DestroyImmediate(gameplay->gameObject());
        engine::DestroyImmediate(hero->gameObject());
        // StartRun leaves this pointer alone when it gets no states, and its target was destroyed
        // along with the hero.
        animator = nullptr;
    }
}

TEST_F(UndyingReviveTest, TheArenaPlaysTheReviveEffectWhereTheHeroStands) {
    StartRun({});
    engine::GameObject* arenaObject = engine::GameObject::Create("arena");
    // Inactive while it is being wired, so the effect's target is already set when the arena
    // becomes active.
    arenaObject->SetActive(false);
    auto* arena = arenaObject->AddComponent<EnvironmentControl>();
    auto* revive = engine::GameObject::Create("HeroRevive")->AddComponent<engine::ParticleSystem>();
    arena->heroReviveVfx.SetTarget(revive->gameObject());
    arenaObject->SetActive(true);
    gameplay->environmentControl = arena;
    host.Step();
    // Away from the origin, so an effect played at its default place would fail the position
    // check.
    hero->transform()->SetPosition({3, 0, 1});
    hero->hasRevive = true;
    Kill();
    EXPECT_FALSE(revive->isPlaying());
    StepUntil(GameplayState::Loop);
    EXPECT_TRUE(revive->isPlaying());
    EXPECT_EQ(revive->transform()->position(), engine::Vector3(3, 0, 1));
}

TEST_F(UndyingReviveTest, LeavingRevivingCancelsTheReviveAndItsLateReturn) {
    StartRun();
    hero->hasRevive = true;
    Kill();
    ASSERT_EQ(gameplay->CurrentState(), GameplayState::Reviving);
    host.Step();
    gameplay->ChangeState(GameplayState::MainMenu);
    EXPECT_FALSE(gameplay->IsUndyingReviveSequenceRunning());
    EXPECT_FALSE(stats->IsUndyingRevivePending());
    // Three seconds are twice the full 1.5 s sequence, so a return to Loop that survived the
    // cancel would have happened by now.
    host.Step(12);
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::MainMenu);
}

TEST_F(UndyingReviveTest, OutsideLoopTheReviveCompletesAtOnce) {
    StartRun();
    ASSERT_TRUE(gameplay->PauseGameplay());
    hero->hasRevive = true;
    Kill();
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Pause);
    // No frame is stepped after the hit: the health is restored within the call itself, and the
    // run stays paused.
    EXPECT_EQ(Health(), 40);
    EXPECT_FALSE(stats->IsUndyingRevivePending());
    gameplay->BeginUndyingReviveSequence(nullptr);  // ignored
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Pause);
}

}  // namespace
}  // namespace game::testing
