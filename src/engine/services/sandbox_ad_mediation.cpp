#include "engine/services/sandbox_ad_mediation.h"

#include <utility>

#include "engine/services/sandbox_delivery.h"

namespace engine {

namespace {

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Banner:
            return "banner";
    }
    return "unknown";
}

}  // namespace

void SandboxAdMediation::Initialize(std::function<void(bool)> done) {
    const bool ok = !options.NextRequestFails("ads initialize");
    DeliverLater(
        options,
        [state = state_, ok, done = std::move(done)] {
            state->initialized = ok;
            if (done) done(ok);
        },
        "ads initialize");
}

void SandboxAdMediation::Show(AdFormat format, std::string placement,
                              std::function<void(const AdImpression&)> onImpression,
                              std::function<void(AdShowResult)> done) {
    if (!state_->initialized) {
        DeliverLater(options, [done = std::move(done)] {
            if (done) done(AdShowResult::NotReady);
        });
        return;
    }
    if (options.NextRequestFails("ads show")) {
        DeliverLater(options, [done = std::move(done)] {
            if (done) done(AdShowResult::Failed);
        });
        return;
    }
    AdImpression impression;
    impression.adUnitId = std::string("sandbox-") + FormatName(format);
    impression.adFormat = FormatName(format);
    impression.networkName = "sandbox";
    impression.placement = std::move(placement);
    impression.revenue = revenuePerAd;
    DeliverLater(options, [state = state_, impression = std::move(impression),
                           onImpression = std::move(onImpression), done = std::move(done)] {
        ++state->shown;
        if (onImpression) onImpression(impression);
        if (done) done(AdShowResult::Completed);
    });
}

}  // namespace engine
