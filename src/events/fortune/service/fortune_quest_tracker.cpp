/*
 * Turns reports from quest logics into saved quest progress. Rebind creates and starts the logics,
 * their callback leads to OnProgress, and a change accepted by the service replaces the waiting
 * save with a new one. A non-null pendingSave_ marks a save that is still waiting; it is cleared
 * when the wait is cancelled, flushed or run to its end.
 */
#include "events/fortune/service/fortune_quest_tracker.h"

#include <utility>

#include "engine/tasks/frame_waits.h"
#include "events/fortune/fortune_quest_so.h"
#include "events/fortune/service/fortune_service.h"
#include "events/fortune/service/quests/fortune_quest_factory.h"

namespace game {

FortuneQuestTracker::FortuneQuestTracker(FortuneService& service, SaveRequest save)
    : service_(service), save_(std::move(save)) {}

FortuneQuestTracker::~FortuneQuestTracker() {
    StopListening();
    CancelPendingSave();
}

void FortuneQuestTracker::Rebind(FortuneType type) {
    StopListening();
    if (type == FortuneType::None) return;
    const FortuneQuestSO* quests = service_.GetQuestData(type);
    if (quests == nullptr) return;
    for (const std::optional<FortuneQuestConfig>& quest : quests->Records) {
        // Several quests may share a kind, but one listener serves them all because progress is
        // reported by kind. A second would report the same amount twice.
        if (!quest || quest->QuestType == FortuneQuestType::None || logics_.contains(quest->QuestType))
            continue;
        std::unique_ptr<FortuneQuestLogicBase> logic = FortuneQuestFactory::Get(quest->QuestType);
        if (!logic) continue;
        // The logic is stored before it is started, so a report made during Start already finds it
        // in logics_.
        FortuneQuestLogicBase& bound = *logics_.emplace(quest->QuestType, std::move(logic)).first->second;
        bound.Start([this](FortuneQuestType kind, int amount) { OnProgress(kind, amount); });
    }
}

void FortuneQuestTracker::StopListening() {
    for (auto& [kind, logic] : logics_) logic->Stop();
    logics_.clear();
}

void FortuneQuestTracker::FlushPendingSave() {
    if (!pendingSave_) return;
    // Cancelling first keeps the delayed wait from writing a second time.
    CancelPendingSave();
    save_();
}

void FortuneQuestTracker::OnProgress(FortuneQuestType kind, int amount) {
    if (!service_.AddQuestProgress(kind, amount)) return;
    // Changes at 0 s and 2 s lead to one save at 5 s, because the second change ends the first
    // wait.
    CancelPendingSave();
    pendingSave_ = std::make_unique<engine::CancellationTokenSource>();
    SaveAfterDelay(this, pendingSave_->Token()).Forget();
}

const FortuneQuestLogicBase* FortuneQuestTracker::Logic(FortuneQuestType kind) const {
    const auto found = logics_.find(kind);
    return found != logics_.end() ? found->second.get() : nullptr;
}

void FortuneQuestTracker::CancelPendingSave() {
    if (!pendingSave_) return;
    // The source is moved out first, so pendingSave_ is already null should Cancel resume the
    // waiting task at once.
    const std::unique_ptr<engine::CancellationTokenSource> pending = std::move(pendingSave_);
    pending->Cancel();
}

// A cancelled wait touches nothing of the tracker, which may be gone by then.
engine::Task<void> FortuneQuestTracker::SaveAfterDelay(FortuneQuestTracker* tracker,
                                                       engine::CancellationToken token) {
    const bool waited =
        co_await engine::Delay(kSaveDelaySeconds, engine::DelayType::Scaled, token).SuppressCancellation();
    if (!waited) co_return;
    // Cleared before saving, so that a new wait begun while save_ runs is not wiped out
    // afterwards.
    tracker->pendingSave_.reset();
    tracker->save_();
}

}  // namespace game
