#pragma once

#include <optional>
#include <string>

namespace engine {

// The install attribution the attribution service settles on; a missing text is empty.
struct Attribution {
    std::string network;
    std::string campaign;
    std::string adGroup;
    std::string trackerName;
    std::string creative;
    std::string clickLabel;
    std::string trackerToken;
    std::string fbInstallReferrer;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;
    // The service's answer as it came; none for an attribution the service did not report itself.
    std::optional<std::string> rawResponse;
};

}  // namespace engine
