/*
 * Drives the bridge between game events and the carnival service and checks when it asks for a
 * save. Reports enter either by direct calls or over the event bus, reach the running service as
 * task progress, and start a quiet period that ends in one save request. The fixture owns the
 * configuration, the service and the bridge, and a callback counts the requests in a shared
 * counter. Time moves only when a test steps frames, so each expectation depends on the exact sum
 * of the steps before it. The service must be started and the bridge subscribed before anything
 * counts.
 */
#include "events/carnival/service/carnival_event_bridge.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/economy/economy_fixture.h"
#include "events/carnival/carnival_runtime.h"
#include "events/carnival/service/carnival_service.h"
#include "events/carnival/service/carnival_test_config.h"

namespace game {
namespace {

constexpr int kBridgeFramesPerSecond = 60;

// A running carnival whose bridge counts the saves it asks for.
class CarnivalEventBridgeTest : public testing::EconomyTest {
protected:
    // The order matters: progress counts only while the event is running, so the unlocking run
    // count is set before Start, and the bridge subscribes last.
    CarnivalEventBridgeTest() {
        DataManager::PlayerData->CompletedRunCount = 5;
        // The slot-level logic reads its tasks from the runtime's service.
        CarnivalRuntime::Service = service;
        service->Start();
        bridge.Subscribe();
    }
    // Unsubscribing can still write a pending save, which increments the counter. That works
    // because the destructor body runs before the members are destroyed.
    ~CarnivalEventBridgeTest() override {
        bridge.Unsubscribe();
        service->Stop();
        CarnivalRuntime::Service.reset();
    }

    int Progress(const char* taskId) const { return service->GetTaskSave(taskId)->Progress; }
    // The cast drops any fraction of a frame: 0.2 s is 12 frames, while anything under 1/60 s
    // steps nothing.
    void StepSeconds(double seconds) { host_.Step(static_cast<int>(seconds * kBridgeFramesPerSecond)); }

    // The three kill tasks differ in target and day so that one report shows the cap and the
    // locked day. The two slot tasks share target 4 and differ only in level.
    std::shared_ptr<CarnivalConfigSO> config = testing::CarnivalWithTasks({
        testing::CarnivalTask("kills", CarnivalTaskType::KillEnemies, 1000),
        testing::CarnivalTask("fiveKills", CarnivalTaskType::KillEnemies, 5),
        testing::CarnivalTask("laterKills", CarnivalTaskType::KillEnemies, 100, 5),
        testing::CarnivalTask("gems", CarnivalTaskType::SpendGems, 50),
        testing::CarnivalTask("slots10", CarnivalTaskType::SlotsAtLevel, 4, 1, 10),
        testing::CarnivalTask("slots20", CarnivalTaskType::SlotsAtLevel, 4, 1, 20),
    });
    std::shared_ptr<CarnivalService> service = std::make_shared<CarnivalService>(config);
    int saves = 0;
    // Declared last because members are built in order: the bridge needs a finished service, and
    // its callback uses the counter above.
    CarnivalEventBridge bridge{service, [this] { ++saves; }};
};

// A burst is saved once, 3 s of unscaled time after its last change: a game at time scale 0 saves too.
TEST_F(CarnivalEventBridgeTest, TenReportsWithinTwoSecondsAreSavedOnceThreeSecondsAfterTheTenth) {
    ASSERT_TRUE(service->IsRunning());
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        host_.host().SetTimeScale(timeScale);
        saves = 0;
        for (int report = 0; report < 10; ++report) {
            bridge.Report(CarnivalTaskType::KillEnemies, 1, false, 0);
            // No wait follows the tenth report, so nine gaps of 0.2 s make 1.8 s and the quiet
            // period begins right at the last change.
            if (report < 9) StepSeconds(0.2);
        }
        EXPECT_TRUE(bridge.HasPendingSave());
        StepSeconds(CarnivalEventBridge::kSaveDelaySeconds - 0.1);
        EXPECT_EQ(saves, 0) << "1.8 s of reports, then 2.9 s of quiet";
        // 2.9 s plus 0.2 s passes the 3 s limit with a margin, so the check does not hang on the
        // exact frame of the save.
        StepSeconds(0.2);
        EXPECT_EQ(saves, 1);
        EXPECT_FALSE(bridge.HasPendingSave());
        StepSeconds(5);
        EXPECT_EQ(saves, 1);
    }
    // Ten reports at each of the two time scales; the progress carries over from the first pass to
    // the second.
    EXPECT_EQ(Progress("kills"), 20);
}

TEST_F(CarnivalEventBridgeTest, AReportThatChangesNothingNeitherSavesNorPostponesTheSave) {
    bridge.Report(CarnivalTaskType::SlotsAtLevel, 3, true, 10);
    StepSeconds(2);
    bridge.Report(CarnivalTaskType::SlotsAtLevel, 2, true, 10);  // never lowers 3
    bridge.Report(CarnivalTaskType::SlotsAtLevel, 0, false, 0);
    bridge.Report(CarnivalTaskType::UpgradePet, 4, false, 0);  // no task of that type
    // The first report is now 2 + 1.1 = 3.1 s old. Had one of the three idle reports restarted the
    // delay, only 1.1 s would have passed and no save would be seen.
    StepSeconds(1.1);
    EXPECT_EQ(saves, 1) << "still 3 s after the one change";
    EXPECT_EQ(Progress("slots10"), 3);
    EXPECT_EQ(Progress("slots20"), 0) << "an absolute report reaches only its own level";

    bridge.Report(CarnivalTaskType::SlotsAtLevel, 3, true, 10);
    StepSeconds(5);
    EXPECT_EQ(saves, 1) << "nothing changed, nothing saved";
}

// Relative progress reaches every task of the type, locked days too, each capped at its target.
TEST_F(CarnivalEventBridgeTest, ProgressReachesEveryTaskOfTheTypeThroughTheBusAndDirectReports) {
    // The event carries the same four values as Report: type, amount, whether the amount is
    // absolute, and level.
    EventManager::EmitData(EventName::CarnivalQuestProgress,
                           CarnivalQuestProgressEvent{CarnivalTaskType::KillEnemies, 50, false, 0});
    EXPECT_EQ(Progress("kills"), 50);
    EXPECT_EQ(Progress("fiveKills"), 5);
    EXPECT_EQ(Progress("laterKills"), 50) << "day 5, not unlocked yet, still counts";
    EventManager::EmitData(EventName::RunEnemiesKilled, 7);
    EXPECT_EQ(Progress("kills"), 57) << "through the kill logic the bridge started";

    // No frame has been stepped so far, so the changes to 50 and 57 are still waiting together and
    // come out as one save.
    bridge.Unsubscribe();
    EXPECT_EQ(saves, 1) << "unsubscribing writes the pending save";
    EventManager::EmitData(EventName::RunEnemiesKilled, 7);
    bridge.Report(CarnivalTaskType::KillEnemies, 7, false, 0);
    EXPECT_EQ(Progress("kills"), 57) << "unsubscribed: nothing counts";
    StepSeconds(5);
    EXPECT_EQ(saves, 1);
}

TEST_F(CarnivalEventBridgeTest, ThreeTasksOfOneTypeStartOneLogicAndATypeWithoutALogicStartsNone) {
    // Tasks of three types are configured, but SpendGems has no logic of its own and is counted
    // only through reports.
    EXPECT_EQ(bridge.LogicCount(), 2u) << "KillEnemies and SlotsAtLevel";
    ASSERT_NE(bridge.Logic(CarnivalTaskType::KillEnemies), nullptr);
    EXPECT_TRUE(bridge.Logic(CarnivalTaskType::KillEnemies)->IsStarted());
    EXPECT_EQ(bridge.Logic(CarnivalTaskType::SpendGems), nullptr);
    bridge.Report(CarnivalTaskType::SpendGems, 20, false, 0);
    EXPECT_EQ(Progress("gems"), 20);
}

// The equipment-state logics re-measure at SyncState (after a refresh) and after a finished run.
TEST_F(CarnivalEventBridgeTest, SyncStateAndAFinishedRunReMeasureTheEquippedSlots) {
    // The level limits are inclusive: 12, 10 and 25 reach level 10, and only 25 reaches level 20.
    // Adding 30 below raises the counts to 4 and 2.
    for (int level : {12, 10, 25, 3})
        DataManager::PlayerData->EquippedEquipmentSlotList->push_back(
            EquippedEquipmentSlotSaveData{.OwnerId = 0, .Level = level});
    bridge.SyncState();
    EXPECT_EQ(Progress("slots10"), 3);
    EXPECT_EQ(Progress("slots20"), 1);
    DataManager::PlayerData->EquippedEquipmentSlotList->push_back(
        EquippedEquipmentSlotSaveData{.OwnerId = 0, .Level = 30});
    EventManager::Emit(EventName::RunCompleted);
    EXPECT_EQ(Progress("slots10"), 4);
    EXPECT_EQ(Progress("slots20"), 2);
}

}  // namespace
}  // namespace game
