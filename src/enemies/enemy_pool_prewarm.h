#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace engine {
class GameObject;
}

namespace game {

class BaseEnemyControl;
class StageConfigSO;
struct EnemyConfigs;

// Fills the enemy pools ahead of a stage's run with initialised, idle instances, as many as the stage can
// have alive at once, and trims the idle instances it will not need. Never during combat: only while the
// run manager is in MainMenu or LoadLevel. Main thread.
class EnemyPoolPrewarm {
public:
    static constexpr int MaxPlannedInstances = 128;
    static constexpr int MaxInstancesPerPrefab = 64;
    static constexpr int NewInstancesPerFrame = 4;
    static constexpr int TrimPerFrame = 8;

    // Enemy id → instances, in the order the ids first appear.
    using Plan = std::vector<std::pair<int, int>>;

    EnemyPoolPrewarm() = delete;

    // How many of each enemy can be alive at once: a wave's own count plus at most its predecessor's
    // EnemyCountRemain of that enemy seen so far, each capped at 64, the stage at 128 in plan order.
    static Plan BuildTargets(const StageConfigSO* stage);
    // Makes at most maxNewInstances instances at once; the number made.
    static int Prewarm(const std::shared_ptr<StageConfigSO>& stage, int maxNewInstances);
    // Makes the plan's instances, four a frame. Cancellation, or the run moving past LoadLevel, ends it
    // without an error.
    static engine::Task<void> PrewarmAsync(std::shared_ptr<StageConfigSO> stage,
                                           engine::CancellationToken token);
    // Trims every enemy template's idle instances down to the stage's plan (0 for enemies it does not use),
    // eight a frame per template. Cancellation ends it without an error.
    static engine::Task<void> TrimInactiveForStageAsync(std::shared_ptr<StageConfigSO> stage,
                                                        engine::CancellationToken token);
    // The object pool, the configuration holder and the run manager exist, and the manager is in MainMenu
    // or LoadLevel.
    static bool CanPrewarm();
    // Init once, then out of the registry: a pooled instance takes no registry slot before it fights. A
    // failing Init is passed on after the unregistration.
    static void InitializeForPrewarm(BaseEnemyControl* enemy, const EnemyConfigs* config,
                                     float stageAttackDistance);

    // The pool's idle counts as the trim sees them.
    struct TrimAccess {
        std::function<int(engine::GameObject*)> GetInactiveCount;
        // Removes at most maxToRemove idle instances above maxRetained; how many it removed.
        std::function<int(engine::GameObject* templateObject, int maxRetained, int maxToRemove)> TrimInactive;
    };
    // The trim's frame loop over (template, instances to keep). A template whose trim removes nothing is
    // left as it is (logged) rather than retried forever.
    static engine::Task<void> TrimToCountsAsync(std::vector<std::pair<engine::GameObject*, int>> keep,
                                                TrimAccess access, engine::CancellationToken token);
};

}  // namespace game
