#pragma once

#include <memory>
#include <vector>

#include "engine/services/sandbox_options.h"
#include "engine/services/services_core.h"

namespace engine {

// Local services core: records the environments it was started with; initialisation ends after a few
// frames, failed when told to fail; with `throwOnStart` the start itself throws.
class SandboxServicesCore final : public ServicesCore {
public:
    SandboxOptions options;
    bool throwOnStart = false;

    Task<void> InitializeAsync(ServicesCoreOptions coreOptions) override;

    const std::vector<std::string>& Environments() const { return *environments_; }

private:
    std::shared_ptr<std::vector<std::string>> environments_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace engine
