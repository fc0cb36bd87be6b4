/*
 * Checks how a run ends when the hero dies: the state must reach EndGame once the death
 * presentation has lasted its time. The tests start a run on the shared fixture and begin a death
 * through Kill, through zero health or by calling BeginPlayerDeathSequence. They then step the
 * host in quarter-second frames, or not at all, and read the state. A second call during a death
 * and a return to the menu before its end are covered as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "run/gameplay_manager.h"
#include "run_end_fixture.h"

namespace game::testing {
namespace {

using DeathSequenceTest = RunEndTest;

TEST_F(DeathSequenceTest, DeathLastsItsPresentationInRealSecondsThenLoses) {
    struct Row {
        const char* what;
        float timeMulti;
        bool paused;
    };
    for (const Row& row :
         {Row{"normal speed", 1, false}, Row{"double speed", 2, false}, Row{"paused", 1, true}}) {
        SCOPED_TRACE(row.what);
        // An earlier row logs the same loss, so the log must be emptied for the check below to
        // speak for this row.
        log.clear();
        StartRun();
        host.Step();
        gameplay->SetTimeMulti(row.timeMulti);
        Kill();  // no hero configuration: a death presentation of 1 second
        EXPECT_TRUE(gameplay->IsPlayerDeathSequenceRunning());
        if (row.paused) {
            ASSERT_TRUE(gameplay->PauseGameplay());
        }
        host.Step(3);
        EXPECT_NE(gameplay->CurrentState(), GameplayState::EndGame) << "0.75 real seconds";
        host.Step();
        EXPECT_EQ(gameplay->CurrentState(), GameplayState::EndGame) << "1 real second";
        EXPECT_FALSE(gameplay->IsPlayerDeathSequenceRunning());
        EXPECT_TRUE(Logged("mode:OnRunFinished loss"));
        engine::DestroyImmediate(gameplay->gameObject());
        engine::DestroyImmediate(hero->gameObject());
    }
}

TEST_F(DeathSequenceTest, AZeroOrNegativePresentationEndsTheRunWithinTheCall) {
    for (const float duration : {0.0f, -3.0f}) {
        log.clear();
        StartRun();
        gameplay->BeginPlayerDeathSequence(duration);
        EXPECT_EQ(gameplay->CurrentState(), GameplayState::EndGame) << duration;
        EXPECT_FALSE(gameplay->IsPlayerDeathSequenceRunning());
        engine::DestroyImmediate(gameplay->gameObject());
        engine::DestroyImmediate(hero->gameObject());
    }
}

TEST_F(DeathSequenceTest, TheRulesBeginTheDeathOfAHeroAtZeroAndTheSequenceRunsOnce) {
    StartRun();
    hero->GetCombatStats()->SetHealth(0);  // reached without the hero's own death handling
    host.Step();
    EXPECT_TRUE(gameplay->IsPlayerDeathSequenceRunning());
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop) << "the frame loop goes on meanwhile";
    gameplay->BeginPlayerDeathSequence(0);  // ignored while one runs
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    // Four quarter-second frames make the full second; had the zero-length call replaced the
    // running death, the run would have ended already.
    EXPECT_EQ(StepUntil(GameplayState::EndGame), 4);
    EXPECT_TRUE(Logged("mode:OnRunFinished loss"));

    gameplay->BeginPlayerDeathSequence(0);  // ignored in EndGame and MainMenu
    EXPECT_FALSE(gameplay->IsPlayerDeathSequenceRunning());
    gameplay->ChangeState(GameplayState::MainMenu);
    gameplay->BeginPlayerDeathSequence(0);
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::MainMenu);
}

TEST_F(DeathSequenceTest, AReturnToTheMenuCancelsTheDeathAndItsLateEnd) {
    StartRun();
    Kill();
    host.Step();
    gameplay->ChangeState(GameplayState::MainMenu);
    EXPECT_FALSE(gameplay->IsPlayerDeathSequenceRunning());
    gameplay->ChangeState(GameplayState::Ready);  // a new run before the old death would have ended
    // Eight frames are 2 seconds, twice the old presentation, so a leftover timer would have fired
    // by now.
    host.Step(8);
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
}

}  // namespace
}  // namespace game::testing
