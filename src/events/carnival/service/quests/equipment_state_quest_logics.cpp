/*
 * Measures the equipment in the loaded player record and publishes the result as absolute
 * progress. A bus event is only a trigger: its payload is ignored and Sync measures the whole
 * state again, so a repeated event reports the same value and adds nothing. From Sync, control
 * passes to the virtual ReportState, which publishes one measure at level 0, except in the
 * SlotsAtLevel logic, which publishes one count per configured level.
 */
#include "events/carnival/service/quests/equipment_state_quest_logics.h"

#include <algorithm>
#include <set>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/data_manager.h"
#include "equipment/equipment_mutation_dispatcher.h"
#include "equipment/equipment_set_resolution.h"
#include "events/carnival/carnival_config_so.h"
#include "events/carnival/carnival_runtime.h"
#include "events/carnival/service/carnival_service.h"

namespace game {

namespace {

// The events after which what the player owns or wears may have changed.
constexpr const char* kEquipmentChangeEvents[] = {EventName::ChestOpened, EventName::EquipmentEquipped,
                                                  EventName::EquipmentMerged, EventName::EquipmentUpgraded};

}  // namespace

int EquipmentStateQuestLogicBase::CountOwnedAtLeast(const PlayerData& playerData, RarityType minRarity) {
    if (!playerData.EquipmentOwnedList) return 0;
    // Empty entries are skipped. The comparison relies on RarityType's values rising with rarity,
    // so an Epic item also counts toward the Rare measure.
    return static_cast<int>(
        std::count_if(playerData.EquipmentOwnedList->begin(), playerData.EquipmentOwnedList->end(),
                      [minRarity](const auto& item) { return item && item->RarityType >= minRarity; }));
}

void EquipmentStateQuestLogicBase::Sync() {
    if (DataManager::PlayerData) ReportState(*DataManager::PlayerData);
}

void EquipmentStateQuestLogicBase::Subscribe() {
    for (const char* eventName : kEquipmentChangeEvents)
        EventManager::Register(eventName,
                               engine::Action::Bind<&EquipmentStateQuestLogicBase::OnEquipmentChanged>(this));
}

void EquipmentStateQuestLogicBase::Unsubscribe() {
    // Has to bind the same method and object as Subscribe, over the same event list, for the
    // registrations to be found again.
    for (const char* eventName : kEquipmentChangeEvents)
        EventManager::UnRegister(
            eventName, engine::Action::Bind<&EquipmentStateQuestLogicBase::OnEquipmentChanged>(this));
}

void EquipmentStateQuestLogicBase::ReportState(const PlayerData& playerData) {
    ReportAbsolute(Measure(playerData), 0);
}

void EquipmentStateQuestLogicBase::OnEquipmentChanged() {
    Sync();
}

int CollectRareEquipmentQuestLogic::Measure(const PlayerData& playerData) const {
    return CountOwnedAtLeast(playerData, RarityType::Rare);
}

int CollectEpicEquipmentQuestLogic::Measure(const PlayerData& playerData) const {
    return CountOwnedAtLeast(playerData, RarityType::Epic);
}

int SlotTotalLevelQuestLogic::Measure(const PlayerData& playerData) const {
    if (!playerData.EquippedEquipmentSlotList) return 0;
    int total = 0;
    // A negative level counts as 0 and cannot lower the sum: slots at 3, -1 and 4 give 7.
    for (const auto& slot : *playerData.EquippedEquipmentSlotList)
        if (slot) total += std::max(0, slot->Level);
    return total;
}

int ActivateSetQuestLogic::Measure(const PlayerData& playerData) const {
    const std::shared_ptr<const EquipmentSetResolution> sets =
        EquipmentMutationDispatcher::CreateService().ResolveSets(&playerData);
    // Counts active effects, not worn pieces; no resolution measures 0, which ReportAbsolute then
    // drops.
    return sets ? static_cast<int>(sets->ActiveEffects().size()) : 0;
}

void SlotsAtLevelQuestLogic::ReportState(const PlayerData& playerData) {
    // The local copy keeps the service alive through the loop, even if a listener to one of the
    // reports resets CarnivalRuntime::Service.
    const std::shared_ptr<CarnivalService> service = CarnivalRuntime::Service;
    if (!service || !service->Config() || !playerData.EquippedEquipmentSlotList) return;
    std::set<int> measured;
    for (const auto& task : service->Config()->Tasks) {
        // The insert fails for a level already measured, so tasks sharing a level cause one
        // report. With slots at 5, 10 and 12 and tasks at levels 10, 10 and 5, it reports 2 for
        // level 10, skips the second task, then reports 3 for level 5.
        if (!task || task->Type != CarnivalTaskType::SlotsAtLevel || !measured.insert(task->Level).second)
            continue;
        const int level = task->Level;
        const int count = static_cast<int>(std::count_if(
            playerData.EquippedEquipmentSlotList->begin(), playerData.EquippedEquipmentSlotList->end(),
            [level](const auto& slot) { return slot && slot->Level >= level; }));
        ReportAbsolute(count, level);
    }
}

}  // namespace game
