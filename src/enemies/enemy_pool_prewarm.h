#pragma once

#include <memory>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace game {

class StageConfigSO;

// Fills the enemy pools for a stage ahead of its run.
class EnemyPoolPrewarm {
public:
    EnemyPoolPrewarm() = delete;

    // Throws OperationCanceledException once the token is cancelled.
    static engine::Task<void> PrewarmAsync(std::shared_ptr<StageConfigSO> stage,
                                           engine::CancellationToken token);
};

}  // namespace game
