#pragma once

#include <string>

#include "core/mono_singleton.h"
#include "core/multicast_delegate.h"
#include "engine/services/service_records.h"
#include "services/records/ad_impression_data.h"

namespace game {

// Manages the attribution service. Its answers, from any thread, are raised on the main thread.
class AttributionManager : public MonoSingleton<AttributionManager> {
public:
    MulticastDelegate<const engine::Attribution*> OnAttributionChanged;
    MulticastDelegate<const std::string&> OnDeferredDeeplinkReceived;

    // Starts the attribution service; later calls do nothing.
    void InitAttributionApp();
    bool IsStarted() const { return started_; }
    // Reports the impression's ad revenue: its tracked revenue, else the revenue through the cap's Apply.
    void OnAdImpression(const AdImpressionData& data);

private:
    bool started_ = false;
};

}  // namespace game
