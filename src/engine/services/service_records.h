#pragma once

#include <string>

namespace engine {

// One shown ad as the mediation service reports it.
struct AdImpression {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    // Revenue of this impression in `currency`.
    double revenue = 0;
    std::string currency = "USD";
};

// A step of an ad's life (request, show, click...) reported for tracking.
struct AdEvent {
    std::string eventName;
    std::string adFormat;
    std::string placement;
};

// The install attribution the attribution service settles on.
struct Attribution {
    std::string network;
    std::string campaign;
    std::string adGroup;
    std::string trackerName;
};

}  // namespace engine
