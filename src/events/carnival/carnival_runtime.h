#pragma once

#include <functional>

#include "events/carnival/carnival_task_type.h"

namespace game {

// Entry of the carnival event for progress that does not travel on the event bus.
class CarnivalRuntime {
public:
    using EventBridge = std::function<void(CarnivalTaskType, int)>;

    CarnivalRuntime() = delete;

    // The running carnival's receiver of task progress; empty while no carnival runs.
    static inline EventBridge Bridge;

    // Sets the carnival services up once; unset: nothing to set up.
    static inline std::function<bool()> Initialize;
    // False when the services could not be set up.
    static bool TryInitialize() { return !Initialize || Initialize(); }

    // A carnival is under way: its save says it runs and it is not settled yet.
    static bool IsEventOngoing();
    // The carnival's services run (they receive task progress).
    static bool IsEventRunning() { return static_cast<bool>(Bridge); }

    // Adds the amount to the running carnival's tasks of that type; nothing when none runs.
    static void Report(CarnivalTaskType type, int amount) {
        if (Bridge) Bridge(type, amount);
    }
};

}  // namespace game
