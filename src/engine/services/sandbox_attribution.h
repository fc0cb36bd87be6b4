#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/services/attribution_service.h"
#include "engine/services/sandbox_options.h"

namespace engine {

// Local attribution: a few frames after Start it reports `attribution` (and `deferredDeeplink` when
// set); it records the ad revenue it is sent. A failing sandbox starts but never reports.
class SandboxAttribution final : public AttributionService {
public:
    SandboxOptions options;
    Attribution attribution{.network = "Organic", .campaign = "", .adGroup = "", .trackerName = "Organic"};
    std::optional<std::string> deferredDeeplink;
    std::string deviceId = "sandbox-attribution-device";

    void Start(std::function<void(const Attribution&)> onAttribution,
               std::function<void(const std::string&)> onDeferredDeeplink) override;
    bool IsStarted() const override { return state_->started; }
    void ReportAdRevenue(const AdImpression& impression) override { state_->revenue.push_back(impression); }
    void GetDeviceId(std::function<void(const std::string&)> done) override;

    int StartCount() const { return state_->startCount; }
    const std::vector<AdImpression>& ReportedRevenue() const { return state_->revenue; }

private:
    struct State {
        bool started = false;
        int startCount = 0;
        std::vector<AdImpression> revenue;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
