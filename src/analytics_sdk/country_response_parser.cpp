/*
 * Yields a country only from a 2xx answer whose reason phrase has the exact expected shape, and
 * nothing in every other case.
 */
#include "analytics_sdk/country_response_parser.h"

#include <string_view>

namespace game {

std::optional<std::string> CountryResponseParser::TryParse(const HttpPostResult& result) {
    constexpr std::string_view kCountryPrefix = "COUNTRY:";
    if (!result.HasResponse() || result.StatusCode() < 200 || result.StatusCode() > 299) return std::nullopt;
    if (!result.ReasonPhrase()) return std::nullopt;
    const std::string_view phrase = *result.ReasonPhrase();
    // "COUNTRY:VNM" fails on length, and "COUNTRY:vn" passes here but fails the letter check
    // below.
    if (phrase.size() != kCountryPrefix.size() + 2 || !phrase.starts_with(kCountryPrefix))
        return std::nullopt;
    const std::string_view country = phrase.substr(kCountryPrefix.size());
    for (const char letter : country)
        if (letter < 'A' || letter > 'Z') return std::nullopt;
    return std::string(country);
}

}  // namespace game
