#include "services/attribution_manager.h"

#include "core/time/game_time_manager.h"
#include "engine/services/outside_services.h"

namespace game {

void AttributionManager::InitAttributionApp() {
    if (started_) return;
    started_ = true;
    engine::Ref<AttributionManager> self = this;
    engine::OutsideServices::Attribution()->Start(
        [self](const engine::Attribution& attribution) {
            GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([self, attribution] {
                if (self) self->OnAttributionChanged.Invoke(&attribution);
            }));
        },
        [self](const std::string& link) {
            GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([self, link] {
                if (self) self->OnDeferredDeeplinkReceived.Invoke(link);
            }));
        });
}

void AttributionManager::OnAdImpression(const engine::AdImpression& impression) {
    engine::OutsideServices::Attribution()->ReportAdRevenue(impression);
}

}  // namespace game
