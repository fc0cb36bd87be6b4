#pragma once

#include <functional>
#include <string>

#include "engine/services/service_records.h"

namespace engine {

// The install-attribution service. Its answers may arrive on any thread.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    // Starts tracking; `onAttribution` runs whenever the install attribution is settled or changes, and
    // `onDeferredDeeplink` when a deferred deep link arrives.
    virtual void Start(std::function<void(const Attribution&)> onAttribution,
                       std::function<void(const std::string&)> onDeferredDeeplink) = 0;
    virtual bool IsStarted() const = 0;
    virtual void ReportAdRevenue(const AdImpression& impression) = 0;
    // The service's identifier of this device; empty when it has none.
    virtual void GetDeviceId(std::function<void(const std::string&)> done) = 0;
    // The messaging registration token, for uninstall tracking. Any thread.
    virtual void SetPushToken(const std::string& token) { (void)token; }
};

}  // namespace engine
