#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/services/attribution_service.h"
#include "engine/services/sandbox_options.h"

namespace engine {

// Local attribution: a few frames after Start it reports `attribution` (and `deferredDeeplink` when
// set); it records the ad revenue and the push token it is sent. A failing sandbox starts but never reports.
class SandboxAttribution final : public AttributionService {
public:
    SandboxOptions options;
    Attribution attribution = OrganicAttribution();
    std::optional<std::string> deferredDeeplink;
    std::string deviceId = "sandbox-attribution-device";

    void Start(std::function<void(const Attribution&)> onAttribution,
               std::function<void(const std::string&)> onDeferredDeeplink) override;
    bool IsStarted() const override { return state_->started; }
    void ReportAdRevenue(const AdImpression& impression) override { state_->revenue.push_back(impression); }
    void GetDeviceId(std::function<void(const std::string&)> done) override;
    void SetPushToken(const std::string& token) override {
        std::lock_guard lock(state_->mutex);
        state_->pushToken = token;
    }

    int StartCount() const { return state_->startCount; }
    const std::vector<AdImpression>& ReportedRevenue() const { return state_->revenue; }
    std::string PushToken() const {
        std::lock_guard lock(state_->mutex);
        return state_->pushToken;
    }

private:
    static Attribution OrganicAttribution() {
        Attribution organic;
        organic.network = "Organic";
        organic.trackerName = "Organic";
        return organic;
    }

    struct State {
        bool started = false;
        int startCount = 0;
        std::vector<AdImpression> revenue;
        mutable std::mutex mutex;
        std::string pushToken;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
