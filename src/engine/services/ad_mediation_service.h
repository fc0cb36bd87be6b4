#pragma once

#include <functional>
#include <string>

#include "engine/services/service_records.h"

namespace engine {

enum class AdFormat { Rewarded, Interstitial, Banner };

enum class AdShowResult { Completed, Failed, NotReady };

// The ad mediation service. Its answers may arrive on any thread.
class AdMediationService {
public:
    virtual ~AdMediationService() = default;

    // `done` gets whether the service is ready to show ads.
    virtual void Initialize(std::function<void(bool)> done) = 0;
    virtual bool IsInitialized() const = 0;
    // Shows one ad; `onImpression` runs when it was seen (before `done`), `done` with the outcome.
    virtual void Show(AdFormat format, std::string placement,
                      std::function<void(const AdImpression&)> onImpression,
                      std::function<void(AdShowResult)> done) = 0;
};

}  // namespace engine
