#pragma once

#include <string>
#include <string_view>

namespace engine {

// Percent-escapes text as URI data (RFC 3986): the unreserved characters A-Z, a-z, 0-9, "-", ".", "_"
// and "~" stay, every other byte of the UTF-8 text becomes "%XX" in upper-case hex. For the parts of a
// "mailto:" or web link that carry free text (a subject, a body, a query value).
std::string EscapeUriData(std::string_view text);

}  // namespace engine
