#pragma once

#include <optional>
#include <string>

#include "analytics_sdk/http_post_result.h"

namespace game {

// Reads the country the collector resolved out of a successful answer's reason phrase ("COUNTRY:VN").
class CountryResponseParser {
public:
    // The two capital letters after "COUNTRY:" of a 2xx answer whose phrase is exactly ten characters.
    static std::optional<std::string> TryParse(const HttpPostResult& result);
};

}  // namespace game
