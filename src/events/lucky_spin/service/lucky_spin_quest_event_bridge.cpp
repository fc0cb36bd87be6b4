/*
 * Turns game events into quest progress and folds the saves that follow into one delayed write.
 * The handlers pass an amount to UpdateQuestProgress, which asks the service and, on a change,
 * replaces the running wait with a new one. pendingSave_ ties the parts together: it is set while
 * a save is owed and emptied before that save is made. Progress counts only between Subscribe and
 * Unsubscribe.
 */
#include "events/lucky_spin/service/lucky_spin_quest_event_bridge.h"

#include <utility>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/event_payloads.h"
#include "engine/tasks/frame_waits.h"
#include "events/lucky_spin/service/lucky_spin_service.h"

namespace game {

// The bridge shares ownership of the service, so a save made from the destructor still has a
// repository to go through.
LuckySpinQuestEventBridge::LuckySpinQuestEventBridge(std::shared_ptr<LuckySpinService> service)
    : service_(std::move(service)) {}

LuckySpinQuestEventBridge::~LuckySpinQuestEventBridge() {
    // After an explicit Unsubscribe this finds no pending save and no registered handlers, and
    // does nothing.
    Unsubscribe();
}

void LuckySpinQuestEventBridge::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    using Bridge = LuckySpinQuestEventBridge;
    EventManager::Register(EventName::RunEnemiesKilled,
                           engine::Action::Bind<&Bridge::OnRunEnemiesKilled>(this));
    EventManager::Register(EventName::StageCompleted, engine::Action::Bind<&Bridge::OnStageCompleted>(this));
    EventManager::Register(EventName::ChestOpened, engine::Action::Bind<&Bridge::OnChestOpened>(this));
    EventManager::Register(EventName::EquipmentUpgraded,
                           engine::Action::Bind<&Bridge::OnEquipmentUpgraded>(this));
    EventManager::Register(EventName::EquipmentMerged,
                           engine::Action::Bind<&Bridge::OnEquipmentMerged>(this));
    EventManager::Register(EventName::DeductEnergy, engine::Action::Bind<&Bridge::OnDeductEnergy>(this));
}

void LuckySpinQuestEventBridge::Unsubscribe() {
    FlushPendingSave();
    if (!subscribed_) return;
    subscribed_ = false;
    using Bridge = LuckySpinQuestEventBridge;
    EventManager::UnRegister(EventName::RunEnemiesKilled,
                             engine::Action::Bind<&Bridge::OnRunEnemiesKilled>(this));
    EventManager::UnRegister(EventName::StageCompleted,
                             engine::Action::Bind<&Bridge::OnStageCompleted>(this));
    EventManager::UnRegister(EventName::ChestOpened, engine::Action::Bind<&Bridge::OnChestOpened>(this));
    EventManager::UnRegister(EventName::EquipmentUpgraded,
                             engine::Action::Bind<&Bridge::OnEquipmentUpgraded>(this));
    EventManager::UnRegister(EventName::EquipmentMerged,
                             engine::Action::Bind<&Bridge::OnEquipmentMerged>(this));
    EventManager::UnRegister(EventName::DeductEnergy, engine::Action::Bind<&Bridge::OnDeductEnergy>(this));
}

void LuckySpinQuestEventBridge::FlushPendingSave() {
    if (!pendingSave_) return;
    // The wait is cancelled before saving, or the same progress would be written again when the
    // delay ran out.
    AbandonPendingSave();
    Save();
}

void LuckySpinQuestEventBridge::AbandonPendingSave() {
    if (!pendingSave_) return;
    // The move empties pendingSave_ before Cancel runs, so code resumed by the cancellation sees
    // no save pending, while the local keeps the source alive until Cancel returns.
    std::unique_ptr<engine::CancellationTokenSource> pending = std::move(pendingSave_);
    pending->Cancel();
}

void LuckySpinQuestEventBridge::UpdateQuestProgress(LuckySpinQuestType questType, int amount) {
    // The service is asked last, so it sees only positive amounts from a subscribed bridge.
    if (amount <= 0 || !subscribed_ || !service_ || !service_->UpdateQuestProgress(questType, amount)) return;
    // Restarts the delay: changes at 0 s and 2 s of scaled time give one save at 5 s, and none at
    // 3 s.
    AbandonPendingSave();
    pendingSave_ = std::make_unique<engine::CancellationTokenSource>();
    SaveAfterDelay(this, pendingSave_->Token()).Forget();
}

void LuckySpinQuestEventBridge::OnRunEnemiesKilled() {
    int kills = 0;
    // The count travels as event data; when it cannot be read, the event adds no progress.
    if (EventManager::TryGetData(EventName::RunEnemiesKilled, kills))
        UpdateQuestProgress(LuckySpinQuestType::KillEnemies, kills);
}

void LuckySpinQuestEventBridge::OnStageCompleted() {
    // No amount is read for this event: each one counts as 1, as do upgrades and merges below.
    UpdateQuestProgress(LuckySpinQuestType::CompleteStage, 1);
}

void LuckySpinQuestEventBridge::OnChestOpened() {
    int chests = 0;
    if (EventManager::TryGetData(EventName::ChestOpened, chests))
        UpdateQuestProgress(LuckySpinQuestType::OpenChest, chests);
}

void LuckySpinQuestEventBridge::OnEquipmentUpgraded() {
    UpdateQuestProgress(LuckySpinQuestType::UpgradeEquipment, 1);
}

void LuckySpinQuestEventBridge::OnEquipmentMerged() {
    UpdateQuestProgress(LuckySpinQuestType::MergeEquipment, 1);
}

// The progress is the energy spent, not the number of events; an Amount of 0 or less is dropped by
// UpdateQuestProgress.
void LuckySpinQuestEventBridge::OnDeductEnergy() {
    DeductEnergyEvent spent;
    if (EventManager::TryGetData(EventName::DeductEnergy, spent))
        UpdateQuestProgress(LuckySpinQuestType::SpendEnergy, spent.Amount);
}

void LuckySpinQuestEventBridge::Save() const {
    if (service_) service_->Repository().Save();
}

engine::Task<void> LuckySpinQuestEventBridge::SaveAfterDelay(LuckySpinQuestEventBridge* bridge,
                                                             engine::CancellationToken token) {
    // A cancelled wait comes back as false instead of an exception, which lets the coroutine end
    // before it uses the bridge pointer.
    const bool waited =
        co_await engine::Delay(kSaveDelaySeconds, engine::DelayType::Scaled, token).SuppressCancellation();
    if (!waited) co_return;
    // Emptied before saving, so a flush made during Save finds nothing owed and does not save
    // twice.
    bridge->pendingSave_.reset();
    bridge->Save();
}

}  // namespace game
