/*
 * Checks the percent-escaping of text for use in a URI, byte by byte, with upper-case hex digits.
 */
#include <gtest/gtest.h>

#include "engine/text/uri_escape.h"

namespace engine::testing {
namespace {

TEST(UriEscapeTest, KeepsOnlyTheUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // A space becomes %20 and not a plus, and the percent sign is itself escaped, to %25.
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a&b", "a%26b"},
        {"why?", "why%3F"},
        {"caf\xC3\xA9", "caf%C3%A9"},  // each UTF-8 byte
        {"Hi there!. My account", "Hi%20there%21.%20My%20account"},
        {"a=b+c/d#e%f", "a%3Db%2Bc%2Fd%23e%25f"},
        {"line\nbreak", "line%0Abreak"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(EscapeUriData(c.text), c.escaped) << c.text;
}

}  // namespace
}  // namespace engine::testing
