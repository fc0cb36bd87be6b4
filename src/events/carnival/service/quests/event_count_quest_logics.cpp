/*
 * Turns emissions of one bus event into additive progress. Each concrete logic is just a choice of
 * task type, event name and reader function; the shared OnEvent calls that reader and passes the
 * amount to Report. Unlike the equipment state logics, nothing is measured again later, so an
 * emission that arrives while the logic is stopped is not counted.
 */
#include "events/carnival/service/quests/event_count_quest_logics.h"

#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/event_payloads.h"

namespace game {

int EventCountQuestLogic::CountEach(std::string_view /*eventName*/) {
    return 1;
}

int EventCountQuestLogic::EventInteger(std::string_view eventName) {
    return EventManager::GetData<int>(eventName);
}

int EventCountQuestLogic::EnergyRemoved(std::string_view eventName) {
    // This event carries a struct, so EventInteger would read it as 0.
    return EventManager::GetData<DeductEnergyEvent>(eventName).Amount;
}

void EventCountQuestLogic::Subscribe() {
    // The name is kept as a view and used again by OnEvent and Unsubscribe, so its characters must
    // outlive the logic.
    EventManager::Register(eventName_, engine::Action::Bind<&EventCountQuestLogic::OnEvent>(this));
}

void EventCountQuestLogic::Unsubscribe() {
    EventManager::UnRegister(eventName_, engine::Action::Bind<&EventCountQuestLogic::OnEvent>(this));
}

void EventCountQuestLogic::OnEvent() {
    // The handler receives no argument, so the reader fetches the payload from the bus by event
    // name. A payload of 12 adds 12; a payload of 0 is dropped by Report.
    Report(read_(eventName_));
}

KillEnemiesQuestLogic::KillEnemiesQuestLogic()
    : EventCountQuestLogic(CarnivalTaskType::KillEnemies, EventName::RunEnemiesKilled, &EventInteger) {}

KillEnemiesMainQuestLogic::KillEnemiesMainQuestLogic()
    : EventCountQuestLogic(CarnivalTaskType::KillEnemiesMain, EventName::RunEnemiesKilledMain,
                           &EventInteger) {}

KillEnemiesChallengeQuestLogic::KillEnemiesChallengeQuestLogic()
    : EventCountQuestLogic(CarnivalTaskType::KillEnemiesChallenge, EventName::RunEnemiesKilledChallenge,
                           &EventInteger) {}

ClearStageQuestLogic::ClearStageQuestLogic()
    : EventCountQuestLogic(CarnivalTaskType::ClearStage, EventName::StageCompleted, &CountEach) {}

// Adds the number carried by the event, not 1 per emission: ten chests in one emission add 10.
OpenChestQuestLogic::OpenChestQuestLogic()
    : EventCountQuestLogic(CarnivalTaskType::OpenChest, EventName::ChestOpened, &EventInteger) {}

SpendEnergyQuestLogic::SpendEnergyQuestLogic()
    : EventCountQuestLogic(CarnivalTaskType::SpendEnergy, EventName::DeductEnergy, &EnergyRemoved) {}

UpgradeEquipmentQuestLogic::UpgradeEquipmentQuestLogic()
    : EventCountQuestLogic(CarnivalTaskType::UpgradeEquipment, EventName::EquipmentUpgraded, &CountEach) {}

MergeEquipmentQuestLogic::MergeEquipmentQuestLogic()
    : EventCountQuestLogic(CarnivalTaskType::MergeEquipment, EventName::EquipmentMerged, &CountEach) {}

// Each equip adds 1 and no set is examined; active sets are measured by ActivateSetQuestLogic.
WearSetQuestLogic::WearSetQuestLogic()
    : EventCountQuestLogic(CarnivalTaskType::WearSet, EventName::EquipmentEquipped, &CountEach) {}

QuickPatrolQuestLogic::QuickPatrolQuestLogic()
    : EventCountQuestLogic(CarnivalTaskType::QuickPatrol, EventName::QuickPatrolCompleted, &CountEach) {}

CompleteRunQuestLogic::CompleteRunQuestLogic()
    : EventCountQuestLogic(CarnivalTaskType::CompleteRun, EventName::RunCompleted, &CountEach) {}

SummonPetQuestLogic::SummonPetQuestLogic()
    : EventCountQuestLogic(CarnivalTaskType::SummonPet, EventName::EggOpened, &EventInteger) {}

}  // namespace game
