#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>

#include "core/fortune_type.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "events/fortune/fortune_quest_type.h"
#include "events/fortune/service/quests/fortune_quest_logic_base.h"

namespace game {

class FortuneService;

// Binds one quest logic per quest kind of the running wheel, hands what they report to the Fortune service
// and saves a burst of progress once, kSaveDelaySeconds of scaled game time after its last change. Owned by
// the service, which rebinds it on every change of the running wheel and flushes and drops it when it
// stops. Main thread only.
class FortuneQuestTracker {
public:
    // Starts a save of the player data without waiting for it.
    using SaveRequest = std::function<void()>;

    static constexpr double kSaveDelaySeconds = 3;

    FortuneQuestTracker(FortuneService& service, SaveRequest save);
    // Stops listening; a pending delayed save is dropped unwritten (the owner flushes first).
    ~FortuneQuestTracker();
    FortuneQuestTracker(const FortuneQuestTracker&) = delete;
    FortuneQuestTracker& operator=(const FortuneQuestTracker&) = delete;

    // Stops every listener, then starts one per quest kind of the wheel (none for None). A pending delayed
    // save is left to run.
    void Rebind(FortuneType type);
    void StopListening();
    // Writes a pending delayed save now; nothing when none is pending.
    void FlushPendingSave();
    // Passes the amount to the service; a change (re)starts the delayed save.
    void OnProgress(FortuneQuestType kind, int amount);

    bool HasPendingSave() const { return pendingSave_ != nullptr; }
    size_t ListenerCount() const { return logics_.size(); }
    // The bound logic of the kind; null when none listens.
    const FortuneQuestLogicBase* Logic(FortuneQuestType kind) const;

private:
    void CancelPendingSave();
    static engine::Task<void> SaveAfterDelay(FortuneQuestTracker* tracker, engine::CancellationToken token);

    FortuneService& service_;
    SaveRequest save_;
    std::map<FortuneQuestType, std::unique_ptr<FortuneQuestLogicBase>> logics_;
    // The pending delayed save's cancellation; null when none is pending.
    std::unique_ptr<engine::CancellationTokenSource> pendingSave_;
};

}  // namespace game
