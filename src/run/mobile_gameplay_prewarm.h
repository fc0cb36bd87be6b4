#pragma once

#include <memory>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace game {

class PlayerControl;
class StageConfigSO;

// Warms up, while the main menu shows, the objects a run of a stage will need.
class MobileGameplayPrewarm {
public:
    MobileGameplayPrewarm() = delete;

    // Throws OperationCanceledException once the token is cancelled.
    static engine::Task<void> PrewarmAsync(std::shared_ptr<StageConfigSO> stage, PlayerControl* player,
                                           engine::CancellationToken token);
};

}  // namespace game
