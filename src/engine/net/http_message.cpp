/*
 * Looks headers up by name without regard to case, for a response and for a plain header list.
 */
#include "engine/net/http_message.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

// Gives a copy of the value; a header present with an empty value gives an empty string, an absent
// one gives nothing.
std::optional<std::string> FindHeader(const std::vector<HttpHeader>& headers, std::string_view name) {
    for (const HttpHeader& header : headers) {
        if (EqualsIgnoringCase(header.name, name)) return header.value;
    }
    return std::nullopt;
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    return FindHeader(headers, name);
}

}  // namespace engine
