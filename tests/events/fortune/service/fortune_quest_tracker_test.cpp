/*
 * Emits kill and run events and checks how the tracker turns them into quest progress and delayed
 * saves. The tests step the host to let game time pass, then read progress from the service and
 * the number of saves from the fixture's counter. The service owns the tracker: it is there once
 * the service has started, is gone after Stop, and changes its listeners when Sync changes the
 * running wheel.
 */
#include "events/fortune/service/fortune_quest_tracker.h"

#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "events/fortune/service/fortune_quest_fixture.h"

namespace game::testing {
namespace {

// Turns seconds into host frames; the delays checked below hold only while the host steps at this
// rate.
constexpr int kFramesPerSecond = 60;

class FortuneQuestTrackerTest : public FortuneQuestTest {
protected:
    // The quests are in place before the service starts, so the tracker finds their kinds when it
    // binds.
    FortuneQuestTrackerTest() {
        SetQuests({FortuneTestQuest("kills10", FortuneQuestType::KillEnemies, 10),
                   FortuneTestQuest("kills50", FortuneQuestType::KillEnemies, 50),
                   FortuneTestQuest("kills_unnamed", FortuneQuestType::KillEnemies, 5),
                   FortuneTestQuest("nothing", FortuneQuestType::None, 1),
                   FortuneTestQuest("runs", FortuneQuestType::CompleteRun, 100)});
        // Leaves a quest of a listened kind with no id to store its progress under, so a kill must
        // pass it over.
        equipmentQuests->Records[2]->QuestId.clear();
        StartEquipment();
    }

    // Only valid while the service runs, since QuestTracker returns null after Stop.
    const FortuneQuestTracker& Tracker() { return *Service().QuestTracker(); }
    // A fraction of a frame is dropped; 0.2 s gives 12 frames.
    void StepSeconds(double seconds) { host_.Step(static_cast<int>(seconds * kFramesPerSecond)); }
    static void Kill(int kills) { EventManager::EmitData(EventName::RunEnemiesKilled, kills); }
};

TEST_F(FortuneQuestTrackerTest, OneListenerPerKindAdvancesEveryQuestOfItsKindEachCappedAtItsTarget) {
    EXPECT_EQ(Tracker().ListenerCount(), 2u) << "kills and runs; None has none";
    ASSERT_NE(Tracker().Logic(FortuneQuestType::KillEnemies), nullptr);
    EXPECT_EQ(Tracker().Logic(FortuneQuestType::None), nullptr);

    // One event feeds both quests: kills10 stops at 10 while kills50 takes all 40. The next 40
    // would make 80 and is cut to 50.
    Kill(40);
    EXPECT_EQ(Progress("kills10"), 10);
    EXPECT_EQ(Progress("kills50"), 40);
    EXPECT_EQ(State(FortuneType::Equipment).QuestProgressById->Size(), 2u)
        << "neither the quest without an id nor the None quest progresses";
    Kill(40);
    EXPECT_EQ(Progress("kills50"), 50);
    EXPECT_TRUE(Service().IsQuestCompleted(FortuneType::Equipment, equipmentQuests->GetQuest("kills50")));
}

// A burst of progress is saved once, 3 s of game time after its last change.
TEST_F(FortuneQuestTrackerTest, TenReportsOneSecondApartAreSavedOnceThreeSecondsAfterTheLast) {
    for (int report = 0; report < 10; ++report) {
        EventManager::Emit(EventName::RunCompleted);
        // No step follows the last report, so the waits below are measured from it. Each earlier
        // report comes before the 3 s are over and starts the delay again.
        if (report < 9) StepSeconds(1);
    }
    EXPECT_TRUE(Tracker().HasPendingSave());
    // Steps to 2.9 s, then to 3.1 s, to catch the save on both sides of the limit.
    StepSeconds(FortuneQuestTracker::kSaveDelaySeconds - 0.1);
    EXPECT_EQ(saves, 0);
    StepSeconds(0.2);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(Tracker().HasPendingSave());
    StepSeconds(5);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Progress("runs"), 10);

    Kill(40);
    Kill(100);  // both kill quests already full: nothing changes
    StepSeconds(5);
    EXPECT_EQ(saves, 2) << "one save for the change, none for the report that changed nothing";
}

TEST_F(FortuneQuestTrackerTest, StoppingOrPausingWritesAPendingSaveAtOnceAndNothingPendingWritesNothing) {
    // The pause case runs first because Stop ends the service and nothing starts it again for
    // another pass.
    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stop" : "pause");
        saves = 0;
        Service().FlushQuestProgress();
        EXPECT_EQ(saves, 0) << "nothing pending";
        Kill(1);
        ASSERT_TRUE(Tracker().HasPendingSave());
        if (stop) {
            Service().Stop();
            EXPECT_EQ(Service().QuestTracker(), nullptr);
        } else {
            Service().FlushQuestProgress();
            EXPECT_FALSE(Tracker().HasPendingSave());
        }
        EXPECT_EQ(saves, 1);
        StepSeconds(5);
        EXPECT_EQ(saves, 1) << "the delayed save was cancelled";
    }
    Kill(5);
    EXPECT_EQ(Progress("kills10"), 2) << "a stopped service counts nothing";
}

TEST_F(FortuneQuestTrackerTest, TheRunningWheelsChangeRebindsAndAPendingSaveStillRuns) {
    Kill(3);
    ASSERT_TRUE(Tracker().HasPendingSave());
    // With both wheels locked, Sync finds none to run and the tracker loses its listeners, but the
    // save already scheduled must survive.
    SetUnlocked(FortuneType::Equipment, false);
    SetUnlocked(FortuneType::Pet, false);
    ASSERT_TRUE(Service().Sync());
    ASSERT_EQ(Service().CurrentType(), FortuneType::None);
    EXPECT_EQ(Tracker().ListenerCount(), 0u);
    // Read after Sync, so that saves made by the change of wheel are not taken for the delayed
    // one.
    const int committed = saves;
    StepSeconds(FortuneQuestTracker::kSaveDelaySeconds + 0.1);
    EXPECT_EQ(saves, committed + 1) << "the pending save ran after the rebind";
    Kill(3);
    EXPECT_FALSE(Tracker().HasPendingSave()) << "nothing listens";

    SetUnlocked(FortuneType::Pet, true);
    ASSERT_TRUE(Service().Sync());
    ASSERT_EQ(Service().CurrentType(), FortuneType::Pet);
    // The pet list holds a single kill quest, hence one listener where the equipment list needed
    // two.
    EXPECT_EQ(Tracker().ListenerCount(), 1u);
    Kill(2);
    EXPECT_EQ(Service().GetQuestProgress(FortuneType::Pet, config->PetFortuneQuest->GetQuest("pet_kills")),
              2);
}

}  // namespace
}  // namespace game::testing
