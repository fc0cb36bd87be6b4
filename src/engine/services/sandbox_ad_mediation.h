#pragma once

#include <memory>

#include "engine/services/ad_mediation_service.h"
#include "engine/services/sandbox_options.h"

namespace engine {

// Local ad mediation: ready after a few frames unless told to fail; every shown ad earns `revenuePerAd`.
class SandboxAdMediation final : public AdMediationService {
public:
    SandboxOptions options;
    double revenuePerAd = 0.01;

    void Initialize(std::function<void(bool)> done) override;
    bool IsInitialized() const override { return state_->initialized; }
    void Show(AdFormat format, std::string placement, std::function<void(const AdImpression&)> onImpression,
              std::function<void(AdShowResult)> done) override;

    int ShownCount() const { return state_->shown; }

private:
    struct State {
        bool initialized = false;
        int shown = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
