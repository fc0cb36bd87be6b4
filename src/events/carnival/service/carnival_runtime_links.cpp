/*
 * Holds the current bridge and manages it together with CarnivalRuntime::Service. Install hands
 * the functions here to CarnivalRuntime, through which the game calls them. TryInitialize builds a
 * new pair when there is no service or its configuration object differs, then refreshes the
 * service and lets the logics measure again. Take-down goes from bridge to service, because the
 * bridge feeds the service.
 */
#include "events/carnival/service/carnival_runtime_links.h"

#include <memory>

#include "config/config_holder.h"
#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "events/carnival/carnival_config_so.h"
#include "events/carnival/service/carnival_service.h"

namespace game {

namespace {

// A function-local static is built on first use, whatever the order in which namespace-scope
// objects are initialised. The reference lets callers replace the bridge in place.
std::unique_ptr<CarnivalEventBridge>& CurrentCarnivalBridge() {
    static std::unique_ptr<CarnivalEventBridge> bridge;
    return bridge;
}

// A new boot starts without a carnival; a pending save of the former boot's record is not written.
const engine::StaticResetRegistration kCarnivalRuntimeReset{"CarnivalRuntime", [] {
                                                                std::unique_ptr<CarnivalEventBridge>& bridge =
                                                                    CurrentCarnivalBridge();
                                                                // Has to precede the reset: the bridge's destructor
                                                                // unsubscribes, and that would write the pending
                                                                // save.
                                                                if (bridge) bridge->AbandonPendingSave();
                                                                bridge.reset();
                                                                CarnivalRuntime::Bridge = nullptr;
                                                                CarnivalRuntime::Service.reset();
                                                                CarnivalRuntimeLinks::SaveRequest = nullptr;
                                                            }};

// Looks the bridge up on each call instead of holding a pointer, so a report made after a
// replacement reaches the new bridge and one made after a clear is dropped.
void ReportToCurrentBridge(CarnivalTaskType type, int amount) {
    if (CarnivalEventBridge* bridge = CurrentCarnivalBridge().get())
        bridge->Report(type, amount, /*absolute=*/false, /*level=*/0);
}

}  // namespace

void CarnivalRuntimeLinks::Install() {
    CarnivalRuntime::Link({.Initialize = &TryInitialize, .Clear = &Clear, .FlushProgress = &FlushProgress});
}

bool CarnivalRuntimeLinks::TryInitialize() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!DataManager::PlayerData || !holder) return false;
    const std::shared_ptr<const CarnivalConfigSO> config = holder->CarnivalConfigSO;
    if (!config || !config->Enabled) {
        Clear();
        return false;
    }
    std::unique_ptr<CarnivalEventBridge>& bridge = CurrentCarnivalBridge();
    // Compares pointers, not contents: values edited inside the same configuration object keep the
    // service, while a reloaded object replaces it.
    if (!CarnivalRuntime::Service || CarnivalRuntime::Service->Config() != config) {
        // The old bridge goes first, so its pending save is written and its logics are stopped
        // before their service stops.
        if (bridge) bridge->Unsubscribe();
        if (CarnivalRuntime::Service) CarnivalRuntime::Service->Stop();
        auto service = std::make_shared<CarnivalService>(config);
        CarnivalRuntime::Service = service;
        // The bridge gets its own copy of SaveRequest; assigning a new one later affects the next
        // bridge only.
        bridge = std::make_unique<CarnivalEventBridge>(service, SaveRequest);
        CarnivalRuntime::Bridge = &ReportToCurrentBridge;
        // The logics start while the event may not be running yet, when the service refuses
        // progress; the SyncState below lets them measure again after the refresh.
        bridge->Subscribe();
        service->Start();
    }
    // A copy: a handler of the refresh's change event may clear the runtime.
    const std::shared_ptr<CarnivalService> service = CarnivalRuntime::Service;
    // Can be null even after the branch above, since Start has already refreshed once and its
    // handlers may have cleared the runtime.
    if (!service) return false;
    const bool refreshed = service->Refresh(true);
    // The reference reads the slot again after the refresh, so a bridge that a handler has cleared
    // shows up here as null.
    if (CarnivalEventBridge* current = bridge.get()) current->SyncState();
    return refreshed;
}

void CarnivalRuntimeLinks::Clear() {
    std::unique_ptr<CarnivalEventBridge>& bridge = CurrentCarnivalBridge();
    if (bridge) {
        bridge->Unsubscribe();
        bridge.reset();
    }
    CarnivalRuntime::Bridge = nullptr;
    if (CarnivalRuntime::Service) {
        CarnivalRuntime::Service->Stop();
        CarnivalRuntime::Service.reset();
    }
}

void CarnivalRuntimeLinks::FlushProgress() {
    if (CarnivalEventBridge* bridge = CurrentCarnivalBridge().get()) bridge->FlushPendingSave();
}

CarnivalEventBridge* CarnivalRuntimeLinks::EventBridge() {
    return CurrentCarnivalBridge().get();
}

}  // namespace game
