/*
 * Hooks the service up to the runtime: Install assigns two callbacks, and TryInitialize reuses,
 * replaces or drops the runtime's service according to the configuration the holder currently
 * gives.
 */
#include "events/lucky_spin/service/lucky_spin_runtime_setup.h"

#include "config/config_holder.h"
#include "data/data_manager.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_service.h"

namespace game {

void LuckySpinRuntimeSetup::Install() {
    LuckySpinRuntime::Initialize = &TryInitialize;
    LuckySpinRuntime::WheelQuery = [] {
        const std::shared_ptr<LuckySpinService>& service = LuckySpinRuntime::Service();
        return service ? service->CurrentWheel() : nullptr;
    };
}

bool LuckySpinRuntimeSetup::TryInitialize() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!DataManager::PlayerData || !holder) return false;
    const std::shared_ptr<LuckySpinConfigSO> config = holder->LuckySpinConfigSO;
    if (!config || !config->Enabled) {
        LuckySpinRuntime::Clear();
        return false;
    }
    const std::shared_ptr<LuckySpinService>& current = LuckySpinRuntime::Service();
    // Compared by object identity, not by content, so a reloaded configuration object gets a new
    // service. Sessions carry over because their state lives in the save, not in the service.
    if (current && current->Config() == config) return current->EnsureCurrentSession(true);
    auto service = std::make_shared<LuckySpinService>(config, LuckySpinRepository{});
    LuckySpinRuntime::SetService(service);
    return service->EnsureCurrentSession(true);
}

}  // namespace game
