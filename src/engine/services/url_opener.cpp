/*
 * Refused schemes are tested first, so a throwing call records nothing.
 */
#include "engine/services/url_opener.h"

#include <stdexcept>

namespace engine {

void SandboxUrlOpener::OpenURL(const std::string& url) {
    for (const std::string& scheme : refusedSchemes) {
        // The colon keeps "http" from also refusing "https:" addresses.
        if (url.rfind(scheme + ":", 0) == 0) throw std::runtime_error("no handler for " + url);
    }
    opened_.push_back(url);
}

}  // namespace engine
