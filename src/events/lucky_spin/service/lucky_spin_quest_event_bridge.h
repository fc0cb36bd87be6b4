#pragma once

#include <memory>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "events/lucky_spin/lucky_spin_config_so.h"

namespace game {

class LuckySpinService;

// Connects the Lucky Spin session quests to the game: listens to six named game events on EventManager
// ("RunEnemiesKilled", "StageCompleted", "ChestOpened", "EquipmentUpgraded", "EquipmentMerged",
// "DeductEnergy"), hands each to the service as a quest kind and an amount, and saves a burst of progress
// once, kSaveDelaySeconds of scaled game time after its last change (held while the game runs at time scale
// 0). Saves go through the service's repository. Main thread only. The owner unsubscribes it (or destroys
// it, which does) before the service goes; unsubscribing writes a pending save first.
class LuckySpinQuestEventBridge {
public:
    static constexpr double kSaveDelaySeconds = 3;

    explicit LuckySpinQuestEventBridge(std::shared_ptr<LuckySpinService> service);
    ~LuckySpinQuestEventBridge();
    LuckySpinQuestEventBridge(const LuckySpinQuestEventBridge&) = delete;
    LuckySpinQuestEventBridge& operator=(const LuckySpinQuestEventBridge&) = delete;

    // Registers the six handlers, in the order above; nothing when subscribed already.
    void Subscribe();
    // Writes a pending save (always), then unregisters the handlers when subscribed.
    void Unsubscribe();
    // Cancels a pending delayed save and saves at once; nothing when none is pending.
    void FlushPendingSave();
    // Forgets a pending delayed save without writing it (a new boot: the record it was for is gone).
    void AbandonPendingSave();
    // Passes progress to the service; a change (re)starts the delayed save. Nothing for an amount below 1,
    // while unsubscribed, or when the service changed no quest.
    void UpdateQuestProgress(LuckySpinQuestType questType, int amount);

    bool IsSubscribed() const { return subscribed_; }
    bool HasPendingSave() const { return pendingSave_ != nullptr; }

private:
    void OnRunEnemiesKilled();
    void OnStageCompleted();
    void OnChestOpened();
    void OnEquipmentUpgraded();
    void OnEquipmentMerged();
    void OnDeductEnergy();
    void Save() const;
    // A cancelled wait touches nothing of the bridge, which may be gone by then.
    static engine::Task<void> SaveAfterDelay(LuckySpinQuestEventBridge* bridge,
                                             engine::CancellationToken token);

    std::shared_ptr<LuckySpinService> service_;
    bool subscribed_ = false;
    // The pending delayed save's cancellation; null when none is pending.
    std::unique_ptr<engine::CancellationTokenSource> pendingSave_;
};

}  // namespace game
