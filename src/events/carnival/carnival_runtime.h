#pragma once

#include <functional>
#include <memory>

#include "events/carnival/carnival_task_type.h"

namespace game {

class CarnivalService;

// What the floors below the carnival service read of it.
struct CarnivalStatus {
    // Started and not settled.
    bool Running = false;
    // A save record that is not settled (also before the event started for the player).
    bool Ongoing = false;
    // Settled, with its end-of-event summary not shown yet.
    bool SummaryPending = false;
};

// Entry of the carnival event for progress that does not travel on the event bus.
class CarnivalRuntime {
public:
    using EventBridge = std::function<void(CarnivalTaskType, int)>;

    CarnivalRuntime() = delete;

    // The carnival's service (events/carnival/service/carnival_service.h); null while none is set up.
    static inline std::shared_ptr<CarnivalService> Service;
    // Reads Service's status; wired by the service's own floor (unset: no carnival).
    static inline std::function<CarnivalStatus()> StatusSource;
    static CarnivalStatus Status() { return StatusSource ? StatusSource() : CarnivalStatus{}; }

    // The running carnival's receiver of task progress; empty while no carnival runs.
    static inline EventBridge Bridge;

    // Sets the carnival services up once; unset: nothing to set up.
    static inline std::function<bool()> Initialize;
    // False when the services could not be set up.
    static bool TryInitialize() { return !Initialize || Initialize(); }

    // A carnival is under way: its save record exists and is not settled.
    static bool IsEventOngoing() { return Status().Ongoing; }
    // The carnival's services run (they receive task progress).
    static bool IsEventRunning() { return static_cast<bool>(Bridge); }

    // Adds the amount to the running carnival's tasks of that type; nothing when none runs.
    static void Report(CarnivalTaskType type, int amount) {
        if (Bridge) Bridge(type, amount);
    }
};

}  // namespace game
