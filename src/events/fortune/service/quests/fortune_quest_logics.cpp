/*
 * Turns bus events into quest progress; each concrete logic is only a constructor that picks a
 * kind, an event name and a reader function. Start leads to Subscribe, which registers a closure
 * on the bus. An emission then runs OnEvent, whose reader fetches the payload by event name and
 * whose result goes to Report. Stop takes the same stored listener off the bus again.
 */
#include "events/fortune/service/quests/fortune_quest_logics.h"

#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/event_payloads.h"

namespace game {
namespace {

int CountEach(std::string_view /*eventName*/) {
    return 1;
}

// The emission's whole number; 0 (nothing reported) without one.
int EventInteger(std::string_view eventName) {
    int amount = 0;
    return EventManager::TryGetData(eventName, amount) ? amount : 0;
}

// The decrease an energy deduction tells; 0 without its record.
int EnergyRemoved(std::string_view eventName) {
    DeductEnergyEvent deducted;
    // A deduction with Amount 5 counts 5; a zero or negative Amount is passed on here and dropped
    // by Report.
    return EventManager::TryGetData(eventName, deducted) ? deducted.Amount : 0;
}

}  // namespace

void FortuneEventQuestLogic::Subscribe() {
    // The closure holds a weak reference to the flag, which dies with the logic, so a call still
    // due in a running emission returns before it touches this. After a plain Stop the flag still
    // lives; OnEvent then runs, and Report drops the amount because the callback is gone.
    listener_ = engine::Action::Closure([this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) OnEvent();
    });
    EventManager::Register(eventName_, listener_);
}

void FortuneEventQuestLogic::Unsubscribe() {
    EventManager::UnRegister(eventName_, listener_);
    listener_ = {};
}

void FortuneEventQuestLogic::OnEvent() {
    Report(read_(eventName_));
}

namespace fortune_quest {

KillEnemiesQuestLogic::KillEnemiesQuestLogic()
    : FortuneEventQuestLogic(FortuneQuestType::KillEnemies, EventName::RunEnemiesKilled, &EventInteger) {}

KillEnemiesMainQuestLogic::KillEnemiesMainQuestLogic()
    : FortuneEventQuestLogic(FortuneQuestType::KillEnemiesMain, EventName::RunEnemiesKilledMain,
                             &EventInteger) {}

KillEnemiesChallengeQuestLogic::KillEnemiesChallengeQuestLogic()
    : FortuneEventQuestLogic(FortuneQuestType::KillEnemiesChallenge, EventName::RunEnemiesKilledChallenge,
                             &EventInteger) {}

CompleteStageQuestLogic::CompleteStageQuestLogic()
    : FortuneEventQuestLogic(FortuneQuestType::CompleteStage, EventName::StageCompleted, &CountEach) {}

OpenEquipmentChestQuestLogic::OpenEquipmentChestQuestLogic()
    : FortuneEventQuestLogic(FortuneQuestType::OpenEquipmentChest, EventName::ChestOpened, &EventInteger) {}

UpgradeEquipmentQuestLogic::UpgradeEquipmentQuestLogic()
    : FortuneEventQuestLogic(FortuneQuestType::UpgradeEquipment, EventName::EquipmentUpgraded, &CountEach) {}

MergeEquipmentQuestLogic::MergeEquipmentQuestLogic()
    : FortuneEventQuestLogic(FortuneQuestType::MergeEquipment, EventName::EquipmentMerged, &CountEach) {}

SpendEnergyQuestLogic::SpendEnergyQuestLogic()
    : FortuneEventQuestLogic(FortuneQuestType::SpendEnergy, EventName::DeductEnergy, &EnergyRemoved) {}

CompleteRunQuestLogic::CompleteRunQuestLogic()
    : FortuneEventQuestLogic(FortuneQuestType::CompleteRun, EventName::RunCompleted, &CountEach) {}

OpenEggQuestLogic::OpenEggQuestLogic()
    : FortuneEventQuestLogic(FortuneQuestType::OpenEgg, EventName::EggOpened, &EventInteger) {}

}  // namespace fortune_quest
}  // namespace game
