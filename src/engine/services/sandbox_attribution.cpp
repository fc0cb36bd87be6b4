#include "engine/services/sandbox_attribution.h"

#include <utility>

#include "engine/services/sandbox_delivery.h"

namespace engine {

void SandboxAttribution::Start(std::function<void(const Attribution&)> onAttribution,
                               std::function<void(const std::string&)> onDeferredDeeplink) {
    state_->started = true;
    ++state_->startCount;
    if (options.fail) return;
    DeliverLater(options,
                 [settled = attribution, link = deferredDeeplink, onAttribution = std::move(onAttribution),
                  onDeferredDeeplink = std::move(onDeferredDeeplink)] {
                     if (onAttribution) onAttribution(settled);
                     if (link && onDeferredDeeplink) onDeferredDeeplink(*link);
                 });
}

void SandboxAttribution::GetDeviceId(std::function<void(const std::string&)> done) {
    DeliverLater(options, [id = options.fail ? std::string() : deviceId, done = std::move(done)] {
        if (done) done(id);
    });
}

}  // namespace engine
