#pragma once

#include "events/carnival/carnival_runtime.h"
#include "events/carnival/service/carnival_event_bridge.h"

namespace game {

// The work behind CarnivalRuntime's entries: making, refreshing and clearing the one CarnivalService and its
// CarnivalEventBridge. The service is replaced only when the configuration object changes. Main thread.
class CarnivalRuntimeLinks {
public:
    CarnivalRuntimeLinks() = delete;

    // Installs the entries below into CarnivalRuntime; the set-up calls it once.
    static void Install();

    // False without a loaded record or a configuration holder (nothing changes); a missing or disabled
    // configuration clears the runtime and answers false; otherwise the refresh's answer.
    static bool TryInitialize();
    // Unsubscribes the bridge (writing its pending save) and stops the service; both forgotten.
    static void Clear();
    static void FlushProgress();

    // The current bridge; null while none exists.
    static CarnivalEventBridge* EventBridge();
    // How bridges made from now on ask for a save; empty: DataManager::SavePlayerData.
    static inline CarnivalEventBridge::SaveRequest SaveRequest;
};

}  // namespace game
