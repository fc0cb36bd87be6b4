/*
 * Emits game events through EventManager and checks how the bridge turns them into quest progress
 * in the service, and when that progress reaches the save callback. The fixture fills the quest
 * pool, starts a session, and only then subscribes the bridge, so the events land on quests
 * already drawn. The saves counter is the shared measure of what was written. Tests that wait step
 * host_ frame by frame, so delays are measured in frames of game time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/event_payloads.h"
#include "engine/time.h"
#include "events/lucky_spin/lucky_spin_fixture.h"
#include "events/lucky_spin/service/lucky_spin_quest_event_bridge.h"

namespace game {
namespace {

using testing::LuckySpinTestQuest;

// A session with one quest of each kind (target 1,000) and a subscribed bridge over it.
class LuckySpinQuestEventBridgeTest : public testing::LuckySpinTest {
protected:
    LuckySpinQuestEventBridgeTest() {
        for (int kind = 1; kind <= 6; ++kind) {
            const auto type = static_cast<LuckySpinQuestType>(kind);
            config->DailyQuestPool.emplace_back(LuckySpinTestQuest("q" + std::to_string(kind), type, 1000));
        }
        // Six quests from a pool of six put each kind in the session, whatever order they are
        // drawn in.
        config->SessionQuestCount = 6;
        service = std::make_shared<LuckySpinService>(config, LuckySpinRepository([this] { ++saves; }),
                                                     [this] { return now; });
        EXPECT_TRUE(service->EnsureCurrentSession(true));
        // Starting the session has already called the save callback, so the count restarts here
        // and the tests see only later saves.
        saves = 0;
        bridge = std::make_unique<LuckySpinQuestEventBridge>(service);
        bridge->Subscribe();
    }
    // The time scale is set through a static call and outlives the fixture, so a test that leaves
    // it at 0 would stall delays in the next one.
    ~LuckySpinQuestEventBridgeTest() override { engine::Time::SetTimeScale(1); }

    // Ids are built as in the constructor: the kind with number 3 reads quest "q3".
    int Progress(LuckySpinQuestType type) {
        return service->GetOrCreateQuestProgress("q" + std::to_string(static_cast<int>(type))).Progress;
    }
    // Frames stepped until the next save; -1 when none came within limit frames.
    int FramesUntilSave(int limit) {
        // Compares with the count at entry, so earlier saves don't matter; a save during the first
        // step returns 1.
        const int before = saves;
        for (int frame = 1; frame <= limit; ++frame) {
            host_.Step();
            if (saves != before) return frame;
        }
        return -1;
    }

    std::shared_ptr<LuckySpinService> service;
    std::unique_ptr<LuckySpinQuestEventBridge> bridge;
};

TEST_F(LuckySpinQuestEventBridgeTest, EachEventFeedsItsQuestKindOnceHoweverOftenSubscribed) {
    // The constructor has already subscribed. A second set of handlers would bring the kill quest
    // to 24 instead of 12, and so would counting both kill events below.
    bridge->Subscribe();
    EventManager::EmitData(EventName::RunEnemiesKilled, 12);
    EventManager::EmitData(EventName::RunEnemiesKilledChallenge, 12);
    EventManager::Emit(EventName::StageCompleted);
    EventManager::EmitData(EventName::ChestOpened, 10);
    EventManager::Emit(EventName::EquipmentUpgraded);
    EventManager::Emit(EventName::EquipmentMerged);
    // Progress follows the payload's first number, 5, and not the 20.
    EventManager::EmitData(EventName::DeductEnergy, DeductEnergyEvent{5, 20});
    EXPECT_EQ(Progress(LuckySpinQuestType::KillEnemies), 12) << "kills of every run mode, counted once";
    EXPECT_EQ(Progress(LuckySpinQuestType::CompleteStage), 1);
    EXPECT_EQ(Progress(LuckySpinQuestType::OpenChest), 10) << "one event for ten chests";
    EXPECT_EQ(Progress(LuckySpinQuestType::UpgradeEquipment), 1);
    EXPECT_EQ(Progress(LuckySpinQuestType::MergeEquipment), 1);
    EXPECT_EQ(Progress(LuckySpinQuestType::SpendEnergy), 5);

    EventManager::EmitData(EventName::ChestOpened, std::string("ten"));
    EventManager::EmitData(EventName::RunEnemiesKilled, 0);
    EXPECT_EQ(Progress(LuckySpinQuestType::OpenChest), 10) << "data of another type";
    bridge->Unsubscribe();
    EventManager::EmitData(EventName::ChestOpened, 10);
    EXPECT_EQ(Progress(LuckySpinQuestType::OpenChest), 10) << "after Unsubscribe";
}

TEST_F(LuckySpinQuestEventBridgeTest, SpentEnergyCountsAndGainedEnergyDoesNot) {
    DataManager::PlayerData->CurrentHeart = 30;
    DataManager::ChangeHeart(5, IsSave::No);
    DataManager::AddEnergy(5, IsSave::No, ActiveEvent::Yes);
    EXPECT_EQ(Progress(LuckySpinQuestType::SpendEnergy), 0);
    // A drop of 4 counts as 4: the sign is turned round, while the two gains above left the quest
    // at 0.
    DataManager::ChangeHeart(-4, IsSave::No);
    EXPECT_EQ(Progress(LuckySpinQuestType::SpendEnergy), 4);
}

TEST_F(LuckySpinQuestEventBridgeTest, ABurstOfProgressIsSavedOnceThreeSecondsOfGameTimeAfterItsLastChange) {
    for (int upgrade = 0; upgrade < 5; ++upgrade) {
        // 0.4 s apart, under 2 s in all.
        if (upgrade > 0) {
            // 24 frames make 0.4 s, so a second is 60 frames. Four gaps come to 96 frames, or 1.6
            // s, which ends before the three-second delay could.
            EXPECT_EQ(FramesUntilSave(24), -1);
        }
        EventManager::Emit(EventName::EquipmentUpgraded);
    }
    EXPECT_TRUE(bridge->HasPendingSave());
    // Three seconds are 180 frames, counted from the fifth upgrade. A delay that ran from the
    // first would end about 84 frames from here and miss the lower bound.
    const int frames = FramesUntilSave(400);
    EXPECT_GE(frames, 180);
    EXPECT_LE(frames, 182);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(bridge->HasPendingSave());
    EXPECT_EQ(FramesUntilSave(400), -1) << "one save for the burst";
}

TEST_F(LuckySpinQuestEventBridgeTest, TheDelayedSaveWaitsWhileTheGameRunsAtTimeScaleZero) {
    EventManager::Emit(EventName::StageCompleted);
    engine::Time::SetTimeScale(0);
    EXPECT_EQ(FramesUntilSave(600), -1);
    engine::Time::SetTimeScale(1);
    // The save was held back, not dropped: it still comes once time runs again.
    EXPECT_GT(FramesUntilSave(400), 0);
}

TEST_F(LuckySpinQuestEventBridgeTest, AFlushSavesAtOnceAndTheCancelledDelayNeverSavesAgain) {
    bridge->FlushPendingSave();
    EXPECT_EQ(saves, 0) << "nothing pending";
    EventManager::Emit(EventName::EquipmentMerged);
    bridge->FlushPendingSave();
    EXPECT_EQ(saves, 1);
    // 400 frames outlast the 180-frame delay, so a timer left running after the flush would show
    // up as a second save.
    EXPECT_EQ(FramesUntilSave(400), -1);

    // A second bridge that never subscribed: unsubscribing it has nothing to write, so the count
    // stays at 1.
    LuckySpinQuestEventBridge never{service};
    never.Unsubscribe();
    EXPECT_EQ(saves, 1);
    EventManager::Emit(EventName::EquipmentMerged);
    bridge->Unsubscribe();
    EXPECT_EQ(saves, 2) << "unsubscribing writes the pending save";
    EXPECT_EQ(FramesUntilSave(400), -1);
}

TEST_F(LuckySpinQuestEventBridgeTest, ProgressTheServiceRejectsStartsNoSave) {
    config->DailyQuestPool.resize(1);  // only the kill quest stays drawn in the pool
    EventManager::Emit(EventName::StageCompleted);
    EXPECT_FALSE(bridge->HasPendingSave()) << "no session quest of that kind";
}

}  // namespace
}  // namespace game
