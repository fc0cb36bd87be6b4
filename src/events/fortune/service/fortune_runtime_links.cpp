#include "events/fortune/service/fortune_runtime_links.h"

#include <memory>

#include "config/config_holder.h"
#include "data/data_manager.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_service.h"

namespace game {

void FortuneRuntimeLinks::Install() {
    FortuneRuntime::Link({.Initialize = &TryInitialize, .Clear = &Clear, .IsActive = &IsActive});
}

bool FortuneRuntimeLinks::TryInitialize() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!DataManager::PlayerData || !holder) return false;
    const std::shared_ptr<const FortuneConfigSO> config = holder->FortuneConfigSO;
    if (!config || !config->Enabled) {
        Clear();
        return false;
    }
    if (!FortuneRuntime::Service || FortuneRuntime::Service->Config() != config) {
        if (FortuneRuntime::Service) FortuneRuntime::Service->Stop();
        FortuneRuntime::Service = std::make_shared<FortuneService>(config, FortuneRepository{});
    }
    // A copy: a handler of the start's change events may clear the runtime.
    const std::shared_ptr<FortuneService> service = FortuneRuntime::Service;
    if (!service->IsAvailable()) return false;
    service->Start();
    return true;
}

void FortuneRuntimeLinks::Clear() {
    if (FortuneRuntime::Service) FortuneRuntime::Service->Stop();
    FortuneRuntime::Service.reset();
}

bool FortuneRuntimeLinks::IsActive(FortuneType type) {
    const std::shared_ptr<FortuneService> service = FortuneRuntime::Service;
    return service && service->IsActive(type);
}

}  // namespace game
