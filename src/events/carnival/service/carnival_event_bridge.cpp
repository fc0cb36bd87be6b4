/*
 * Carries game events and direct reports into the carnival service and gathers the resulting
 * changes into few saves. Subscribe registers the listeners and starts the logics; progress then
 * arrives through Report, and a change the service accepts replaces pendingSave_ with a fresh
 * timer. The save is requested when that timer runs out or a flush comes first. Unsubscribe
 * flushes before it takes the logics down.
 */
#include "events/carnival/service/carnival_event_bridge.h"

#include <utility>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/data_manager.h"
#include "data/event_payloads.h"
#include "engine/tasks/frame_waits.h"
#include "events/carnival/carnival_config_so.h"
#include "events/carnival/service/carnival_service.h"
#include "events/carnival/service/quests/carnival_quest_factory.h"

namespace game {

CarnivalEventBridge::CarnivalEventBridge(std::shared_ptr<CarnivalService> service, SaveRequest save)
    : service_(std::move(service)), save_(std::move(save)) {}

CarnivalEventBridge::~CarnivalEventBridge() {
    Unsubscribe();
}

void CarnivalEventBridge::Subscribe() {
    if (subscribed_) return;
    // Set before the logics start, because Report drops everything while this is false, including
    // progress raised from within a logic's Start.
    subscribed_ = true;
    EventManager::Register(EventName::RunCompleted,
                           engine::Action::Bind<&CarnivalEventBridge::OnRunCompleted>(this));
    EventManager::Register(EventName::CarnivalQuestProgress,
                           engine::Action::Bind<&CarnivalEventBridge::OnQuestProgress>(this));
    if (!service_ || !service_->Config()) return;
    for (const auto& task : service_->Config()->Tasks) {
        // Tasks of the same type share one logic, since the service passes a report on to each
        // matching task. A type the factory doesn't know gets no logic but can still progress
        // through Report.
        if (!task || logics_.contains(task->Type) || !CarnivalQuestFactory::Has(task->Type)) continue;
        std::unique_ptr<CarnivalQuestLogicBase> logic = CarnivalQuestFactory::Get(task->Type);
        if (!logic) continue;
        // The map owns the logic before it starts, and later insertions into a std::map leave this
        // reference valid.
        CarnivalQuestLogicBase& started = *logics_.emplace(task->Type, std::move(logic)).first->second;
        started.Start();
    }
}

void CarnivalEventBridge::Unsubscribe() {
    // Comes before the subscribed_ test, so a pending save is written even when there is nothing
    // left to unsubscribe.
    FlushPendingSave();
    if (!subscribed_) return;
    subscribed_ = false;
    EventManager::UnRegister(EventName::RunCompleted,
                             engine::Action::Bind<&CarnivalEventBridge::OnRunCompleted>(this));
    EventManager::UnRegister(EventName::CarnivalQuestProgress,
                             engine::Action::Bind<&CarnivalEventBridge::OnQuestProgress>(this));
    for (auto& [type, logic] : logics_) logic->Stop();
    logics_.clear();
}

void CarnivalEventBridge::SyncState() {
    if (!subscribed_ || !service_ || !service_->IsRunning()) return;
    for (auto& [type, logic] : logics_) logic->Sync();
}

void CarnivalEventBridge::Report(CarnivalTaskType type, int amount, bool absolute, int level) {
    if (amount <= 0 || !subscribed_ || !service_) return;
    // An absolute report states a measured value and is matched by level too; a relative one is
    // added and ignores the level.
    const bool changed = absolute ? service_->ReportProgressAbsolute(type, amount, level)
                                  : service_->ReportProgress(type, amount);
    if (!changed) return;
    // Each change restarts the wait: with a delay of 3 seconds, changes at 0, 2 and 4 seconds lead
    // to one save at 7.
    AbandonPendingSave();
    pendingSave_ = std::make_unique<engine::CancellationTokenSource>();
    SaveAfterQuietPeriod(this, pendingSave_->Token()).Forget();
}

void CarnivalEventBridge::FlushPendingSave() {
    if (!pendingSave_) return;
    // The timer is cancelled first, or it would request a second save for the same change.
    AbandonPendingSave();
    RequestSave();
}

void CarnivalEventBridge::AbandonPendingSave() {
    if (!pendingSave_) return;
    // Moved into a local so that pendingSave_ is already null while Cancel runs, and the source
    // lives until Cancel has returned.
    std::unique_ptr<engine::CancellationTokenSource> pending = std::move(pendingSave_);
    pending->Cancel();
}

const CarnivalQuestLogicBase* CarnivalEventBridge::Logic(CarnivalTaskType type) const {
    const auto found = logics_.find(type);
    return found != logics_.end() ? found->second.get() : nullptr;
}

void CarnivalEventBridge::OnRunCompleted() {
    // The refresh goes first because it can start or settle the event, and SyncState does its work
    // only while the event runs.
    if (service_) service_->Refresh(true);
    SyncState();
}

void CarnivalEventBridge::OnQuestProgress() {
    CarnivalQuestProgressEvent progress;
    if (!EventManager::TryGetData(EventName::CarnivalQuestProgress, progress)) return;
    Report(progress.Type, progress.Amount, progress.IsAbsolute, progress.Level);
}

void CarnivalEventBridge::RequestSave() const {
    if (save_) {
        save_();
    } else {
        DataManager::SavePlayerData().Forget();
    }
}

// Unscaled time: a game paused at time scale 0 still saves. A cancelled wait touches nothing of the bridge,
// which may be gone by then.
engine::Task<void> CarnivalEventBridge::SaveAfterQuietPeriod(CarnivalEventBridge* bridge,
                                                             engine::CancellationToken token) {
    const bool waited =
        co_await engine::Delay(kSaveDelaySeconds, engine::DelayType::Unscaled, token).SuppressCancellation();
    if (!waited) co_return;
    // Cleared before the request, so a later flush finds nothing pending and doesn't save again.
    bridge->pendingSave_.reset();
    bridge->RequestSave();
}

}  // namespace game
