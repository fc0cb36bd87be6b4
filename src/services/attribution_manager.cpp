#include "services/attribution_manager.h"

#include "core/time/game_time_manager.h"
#include "engine/services/outside_services.h"
#include "services/ad_revenue_cap.h"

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

void AttributionManager::OnAdImpression(const AdImpressionData& data) {
    engine::AdImpression revenue;
    revenue.adUnitId = data.AdUnitIdentifier;
    revenue.adFormat = data.AdFormat;
    revenue.networkName = data.NetworkName;
    revenue.placement = data.Placement;
    revenue.revenue = data.TrackedRevenue ? *data.TrackedRevenue : AdRevenueCap::Apply(data.Revenue);
    engine::OutsideServices::Attribution()->ReportAdRevenue(revenue);
}

}  // namespace game
