/*
 * Answers whether the carnival is ongoing from its screen state: running and not settled.
 */
#include "events/carnival/carnival_runtime.h"

#include "events/carnival/carnival_service.h"

namespace game {

bool CarnivalRuntime::IsEventOngoing() {
    const CarnivalScreenState& save = CarnivalService::SaveData();
    return save.IsRunning && !save.Settled;
}

}  // namespace game
