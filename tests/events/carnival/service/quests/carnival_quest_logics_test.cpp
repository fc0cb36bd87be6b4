/*
 * Drives the carnival quest logics over the static event bus and compares the progress events they
 * send back. The logics come from the factory; once started they listen for their bus events, and
 * those that measure a state read the player record in DataManager or the tasks of the service in
 * CarnivalRuntime. Both are global, so the fixture creates a record for each test and clears
 * record and service afterwards. One recorder gathers the reports of a whole test and is cleared
 * between the steps that are compared separately.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/data_manager.h"
#include "data/event_payloads.h"
#include "engine/test_host.h"
#include "events/carnival/carnival_runtime.h"
#include "events/carnival/service/carnival_service.h"
#include "events/carnival/service/carnival_test_config.h"
#include "events/carnival/service/quests/carnival_quest_factory.h"

namespace game {
namespace {

class CarnivalQuestLogicTest : public ::testing::Test {
protected:
    CarnivalQuestLogicTest() { DataManager::PlayerData.emplace(); }
    // This body runs before the members are destroyed, so record and service are dropped while the
    // recorder is still registered.
    ~CarnivalQuestLogicTest() override {
        DataManager::PlayerData.reset();
        CarnivalRuntime::Service.reset();
    }

    // Call this only while PlayerData is set and has its list, since both are dereferenced
    // unchecked. Owner ids start at 1 in each call, so a second call would repeat them.
    static void Own(std::initializer_list<RarityType> rarities) {
        int64_t owner = 1;
        for (RarityType rarity : rarities)
            DataManager::PlayerData->EquipmentOwnedList->push_back(
                EquipmentItemSaveData{.OwnerId = owner++, .ItemId = 1001, .RarityType = rarity});
    }
    // Replaces the worn slots instead of adding to them, so each call sets the complete state to
    // be measured.
    static void WearSlotsAt(std::initializer_list<int> levels) {
        DataManager::PlayerData->EquippedEquipmentSlotList->clear();
        for (int level : levels)
            DataManager::PlayerData->EquippedEquipmentSlotList->push_back(
                EquippedEquipmentSlotSaveData{.OwnerId = 0, .Level = level});
    }

    // Declared before the recorder, so it is built first and destroyed last: the recorder
    // registers and unregisters while the host exists.
    engine::TestHost host;
    testing::QuestProgressRecorder recorder;
};

// Each counting logic turns one emission of its bus event into a relative report of its own type.
TEST_F(CarnivalQuestLogicTest, CountingLogicsReportWhatTheirEventTells) {
    struct Case {
        CarnivalTaskType type;
        const char* event;
        std::any payload;
        int reported;  // 0: nothing
    };
    // An int payload is reported as its amount, so 12 gives 12. A payload of 0 and a string where
    // an int is expected give no report. Events with an empty payload count as 1 each, and
    // DeductEnergyEvent{5, 20} reports its first value, 5.
    const Case cases[] = {
        {CarnivalTaskType::KillEnemies, EventName::RunEnemiesKilled, 12, 12},
        {CarnivalTaskType::KillEnemiesMain, EventName::RunEnemiesKilledMain, 7, 7},
        {CarnivalTaskType::KillEnemiesChallenge, EventName::RunEnemiesKilledChallenge, 4, 4},
        {CarnivalTaskType::KillEnemies, EventName::RunEnemiesKilled, 0, 0},
        {CarnivalTaskType::KillEnemies, EventName::RunEnemiesKilled, std::string("12"), 0},
        {CarnivalTaskType::OpenChest, EventName::ChestOpened, 10, 10},
        {CarnivalTaskType::SummonPet, EventName::EggOpened, 3, 3},
        {CarnivalTaskType::SpendEnergy, EventName::DeductEnergy, DeductEnergyEvent{5, 20}, 5},
        {CarnivalTaskType::ClearStage, EventName::StageCompleted, {}, 1},
        {CarnivalTaskType::UpgradeEquipment, EventName::EquipmentUpgraded, {}, 1},
        {CarnivalTaskType::MergeEquipment, EventName::EquipmentMerged, {}, 1},
        {CarnivalTaskType::WearSet, EventName::EquipmentEquipped, {}, 1},
        {CarnivalTaskType::QuickPatrol, EventName::QuickPatrolCompleted, {}, 1},
        {CarnivalTaskType::CompleteRun, EventName::RunCompleted, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // The recorder lives through the whole loop, so the reports of the previous case have to
        // go first.
        recorder.reports.clear();
        std::unique_ptr<CarnivalQuestLogicBase> logic = CarnivalQuestFactory::Get(c.type);
        ASSERT_NE(logic, nullptr);
        EXPECT_EQ(logic->type, c.type);
        logic->Start();
        // With a second registration the single emission below would give two reports instead of
        // one.
        logic->Start();  // once
        EventManager::EmitData(c.event, c.payload);
        // If Stop left the listener on the bus, the second emission would add another report to
        // the list compared below.
        logic->Stop();
        EventManager::EmitData(c.event, c.payload);  // stopped: not heard
        // A case of 0 expects an empty list, not a report with the amount 0.
        const std::vector<CarnivalQuestProgressEvent> expected =
            c.reported > 0 ? std::vector{CarnivalQuestProgressEvent{c.type, c.reported, false, 0}}
                           : std::vector<CarnivalQuestProgressEvent>{};
        EXPECT_EQ(recorder.reports, expected);
    }
}

TEST_F(CarnivalQuestLogicTest, TheFactoryHasALogicForEveryCountedTypeAndNoneForTheDirectlyReportedOnes) {
    for (CarnivalTaskType type : {CarnivalTaskType::LoginDays, CarnivalTaskType::SpendGems,
                                  CarnivalTaskType::UpgradeHeroStat, CarnivalTaskType::UpgradePet}) {
        EXPECT_FALSE(CarnivalQuestFactory::Has(type)) << static_cast<int>(type);
        EXPECT_EQ(CarnivalQuestFactory::Get(type), nullptr);
    }
    // The count is exact, so adding a logic to the factory or taking one out means changing this
    // number too.
    EXPECT_EQ(CarnivalQuestFactory::Keys().size(), 17u);
    // Both logics are held until they are compared; if the first were already freed, the second
    // could be given the same address.
    std::unique_ptr<CarnivalQuestLogicBase> first = CarnivalQuestFactory::Get(CarnivalTaskType::KillEnemies);
    std::unique_ptr<CarnivalQuestLogicBase> second = CarnivalQuestFactory::Get(CarnivalTaskType::KillEnemies);
    EXPECT_NE(first.get(), second.get()) << "a new logic each call";
    second->Stop();  // never started: nothing
}

// A started logic dropped without a Stop leaves no listener on the bus to be called after it is gone.
TEST_F(CarnivalQuestLogicTest, ADroppedStartedLogicIsNoLongerHeard) {
    for (CarnivalTaskType type : {CarnivalTaskType::UpgradeEquipment, CarnivalTaskType::SlotTotalLevel}) {
        // The returned pointer is a temporary, so the logic is destroyed at the end of this
        // statement while still started.
        CarnivalQuestFactory::Get(type)->Start();
        // One slot at level 4 gives SlotTotalLevel a total above 0, so its silence cannot come
        // from having nothing to tell.
        WearSlotsAt({4});
        EventManager::Emit(EventName::EquipmentUpgraded);
        EXPECT_TRUE(recorder.reports.empty()) << static_cast<int>(type);
    }
}

// The state logics measure the record and report it as absolute progress at level 0, never a 0.
TEST_F(CarnivalQuestLogicTest, OwnedRarityAndSlotLevelsAreMeasuredAfterEachEquipmentChange) {
    // Three Rare and two Epic items are at least Rare, which gives 5; two are at least Epic, and
    // the Common one is in neither count.
    Own({RarityType::Epic, RarityType::Rare, RarityType::Epic, RarityType::Rare, RarityType::Rare,
         RarityType::Common});
    // An empty entry has to be passed over, not dereferenced, and leaves the counts at 5 and 2.
    DataManager::PlayerData->EquipmentOwnedList->push_back(std::nullopt);
    // The report below says 8, which is 3 + 5: a negative level adds nothing, where a plain sum
    // would give 6.
    WearSlotsAt({3, -2, 5});
    EXPECT_EQ(EquipmentStateQuestLogicBase::CountOwnedAtLeast(*DataManager::PlayerData, RarityType::Rare), 5);
    EXPECT_EQ(EquipmentStateQuestLogicBase::CountOwnedAtLeast(*DataManager::PlayerData, RarityType::Epic), 2);
    PlayerData withoutList;
    // An absent list counts as no items, so even the lowest rarity asked for here gives 0.
    withoutList.EquipmentOwnedList.reset();
    EXPECT_EQ(EquipmentStateQuestLogicBase::CountOwnedAtLeast(withoutList, RarityType::Common), 0);

    std::vector<std::unique_ptr<CarnivalQuestLogicBase>> logics;
    for (CarnivalTaskType type :
         {CarnivalTaskType::CollectRareEquipment, CarnivalTaskType::CollectEpicEquipment,
          CarnivalTaskType::SlotTotalLevel, CarnivalTaskType::ActivateSet}) {
        // The reports are compared in order, so the logics must be heard in the order in which
        // they are started here.
        logics.push_back(CarnivalQuestFactory::Get(type));
        logics.back()->Start();
    }
    EventManager::Emit(EventName::EquipmentMerged);
    EXPECT_EQ(recorder.reports, (std::vector<CarnivalQuestProgressEvent>{
                                    {CarnivalTaskType::CollectRareEquipment, 5, true, 0},
                                    {CarnivalTaskType::CollectEpicEquipment, 2, true, 0},
                                    {CarnivalTaskType::SlotTotalLevel, 8, true, 0},
                                }))
        << "no set is worn: its measure of 0 is not told";

    recorder.reports.clear();
    for (const char* event :
         {EventName::ChestOpened, EventName::EquipmentEquipped, EventName::EquipmentUpgraded})
        EventManager::Emit(event);
    // Three logics with a measure above 0 times three events make 9; ActivateSet stays silent each
    // time, as there is still no set worn.
    EXPECT_EQ(recorder.reports.size(), 9u) << "three reports after each of the other equipment events";

    recorder.reports.clear();
    DataManager::PlayerData.reset();
    // Sync measures at once, without a bus event. With the record gone, each logic has to return
    // before it reads a list.
    for (auto& logic : logics) logic->Sync();
    EXPECT_TRUE(recorder.reports.empty()) << "no record, no report";
}

// Tasks of levels 10, 20 and 10: one report per distinct level, each carrying its level; a count of 0 is not
// told.
TEST_F(CarnivalQuestLogicTest, SlotsAtLevelMeasuresEachConfiguredLevelOnce) {
    // The service must be in place before Sync, because the logic takes its levels from the
    // service's tasks. Tasks a and c differ in target and day but share level 10, so a single
    // report serves both.
    CarnivalRuntime::Service = std::make_shared<CarnivalService>(testing::CarnivalWithTasks({
        testing::CarnivalTask("a", CarnivalTaskType::SlotsAtLevel, 3, 1, 10),
        testing::CarnivalTask("b", CarnivalTaskType::SlotsAtLevel, 3, 2, 20),
        testing::CarnivalTask("c", CarnivalTaskType::SlotsAtLevel, 6, 3, 10),
        testing::CarnivalTask("d", CarnivalTaskType::SlotsAtLevel, 1, 3, 30),
    }));
    // Levels 10, 25 and 12 reach 10, which gives 3; only 25 reaches 20, which gives 1; none
    // reaches 30, so task d's level gets no report.
    WearSlotsAt({10, 25, 9, 12});
    std::unique_ptr<CarnivalQuestLogicBase> logic = CarnivalQuestFactory::Get(CarnivalTaskType::SlotsAtLevel);
    logic->Sync();
    EXPECT_EQ(recorder.reports, (std::vector<CarnivalQuestProgressEvent>{
                                    {CarnivalTaskType::SlotsAtLevel, 3, true, 10},
                                    {CarnivalTaskType::SlotsAtLevel, 1, true, 20},
                                }));

    recorder.reports.clear();
    // The slots are still worn here, so the silence below comes from the missing service alone.
    CarnivalRuntime::Service.reset();
    logic->Sync();
    EXPECT_TRUE(recorder.reports.empty()) << "without a service there are no tasks to measure for";
}

}  // namespace
}  // namespace game
