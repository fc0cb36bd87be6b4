#pragma once

#include <functional>
#include <memory>
#include <utility>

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

// The carnival's process-wide entry: its one service, and where the rest of the game reports progress. The
// runtime itself lives on the service's floor (events/carnival/service/carnival_runtime_links.h), which
// installs its links at set-up; without them every entry does nothing and the flags read false. Main thread.
class CarnivalRuntime {
public:
    using EventBridge = std::function<void(CarnivalTaskType, int)>;

    struct Links {
        std::function<bool()> Initialize;
        std::function<void()> Clear;
        std::function<void()> FlushProgress;
    };

    CarnivalRuntime() = delete;

    // The current service (events/carnival/service/carnival_service.h); null while none is set up. Written
    // only by the runtime.
    static inline std::shared_ptr<CarnivalService> Service;
    // The event bridge's receiver of relative progress; empty while no bridge exists.
    static inline EventBridge Bridge;
    // Reads Service's status; wired by the service's own floor (unset: no carnival).
    static inline std::function<CarnivalStatus()> StatusSource;

    static void Link(Links links) { links_ = std::move(links); }

    // Makes sure the service exists for the current configuration, refreshes it and re-syncs the logics;
    // true when the refresh succeeded.
    static bool TryInitialize() { return links_.Initialize && links_.Initialize(); }
    // Drops the bridge and the service.
    static void Clear() {
        if (links_.Clear) links_.Clear();
    }
    // Relative progress from outside the quest logics; dropped while no bridge exists.
    static void Report(CarnivalTaskType type, int amount) {
        if (Bridge) Bridge(type, amount);
    }
    // Writes a pending delayed save now.
    static void FlushProgress() {
        if (links_.FlushProgress) links_.FlushProgress();
    }
    static CarnivalStatus Status() { return StatusSource ? StatusSource() : CarnivalStatus{}; }
    // A service exists and the event runs.
    static bool IsEventRunning() { return Status().Running; }
    // A service exists and its record is not settled (true also before the event started for the player).
    static bool IsEventOngoing() { return Status().Ongoing; }

private:
    static inline Links links_;
};

}  // namespace game
