#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "events/carnival/carnival_task_type.h"
#include "events/carnival/service/quests/carnival_quest_logic_base.h"

namespace game {

class CarnivalService;

// Connects the carnival service to the game: runs one quest logic per task type the configuration uses,
// feeds their "CarnivalQuestProgress" and the direct reports into the service, refreshes after each run, and
// saves a burst of changes once, kSaveDelaySeconds of unscaled time after the last one (so a game paused at
// time scale 0 still saves). Main thread only. The owner unsubscribes it (or destroys it, which does) before
// the service goes; unsubscribing writes a pending save first.
class CarnivalEventBridge {
public:
    // Asks for a save of the player data without waiting for it.
    using SaveRequest = std::function<void()>;

    static constexpr double kSaveDelaySeconds = 3;

    // Without a save request: DataManager::SavePlayerData.
    explicit CarnivalEventBridge(std::shared_ptr<CarnivalService> service, SaveRequest save = {});
    ~CarnivalEventBridge();
    CarnivalEventBridge(const CarnivalEventBridge&) = delete;
    CarnivalEventBridge& operator=(const CarnivalEventBridge&) = delete;

    // Listens to the run's end and the logics' progress, and starts one logic per task type the
    // configuration uses that has a logic class. Once.
    void Subscribe();
    // Writes a pending save, then stops and drops the logics and the listeners.
    void Unsubscribe();
    // Lets every logic re-measure (the equipment-state tasks); only while subscribed and running.
    void SyncState();
    // Passes progress to the service; a change (re)starts the delayed save. Nothing for an amount below 1
    // or while unsubscribed.
    void Report(CarnivalTaskType type, int amount, bool absolute, int level);
    // Writes a pending delayed save now; nothing when none is pending.
    void FlushPendingSave();
    // Forgets a pending delayed save without writing it (a new boot: the record it was for is gone).
    void AbandonPendingSave();

    bool IsSubscribed() const { return subscribed_; }
    bool HasPendingSave() const { return pendingSave_ != nullptr; }
    const std::shared_ptr<CarnivalService>& Service() const { return service_; }
    // The started logic of the type; null when none runs.
    const CarnivalQuestLogicBase* Logic(CarnivalTaskType type) const;
    size_t LogicCount() const { return logics_.size(); }

private:
    void OnRunCompleted();
    void OnQuestProgress();
    void RequestSave() const;
    static engine::Task<void> SaveAfterQuietPeriod(CarnivalEventBridge* bridge,
                                                   engine::CancellationToken token);

    std::shared_ptr<CarnivalService> service_;
    SaveRequest save_;
    std::map<CarnivalTaskType, std::unique_ptr<CarnivalQuestLogicBase>> logics_;
    bool subscribed_ = false;
    // The pending delayed save's cancellation; null when none is pending.
    std::unique_ptr<engine::CancellationTokenSource> pendingSave_;
};

}  // namespace game
