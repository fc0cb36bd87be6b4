#pragma once

#include <memory>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace game {

class PlayerControl;
class StageConfigSO;

// Warms up, while the main menu shows, the objects a run of a stage will need: the hero's projectiles and
// the drops its enemies throw, at most 16 of a kind per wave and 48 in all, four a frame. Main thread.
class MobileGameplayPrewarm {
public:
    static constexpr int MaxDropsPerTypePerWave = 16;
    static constexpr int MaxPrewarmedDrops = 48;

    MobileGameplayPrewarm() = delete;

    // Throws OperationCanceledException once the token is cancelled.
    static engine::Task<void> PrewarmAsync(std::shared_ptr<StageConfigSO> stage, PlayerControl* player,
                                           engine::CancellationToken token);
};

}  // namespace game
