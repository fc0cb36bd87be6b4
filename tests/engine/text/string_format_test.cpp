/*
 * Checks that numbered placeholders are filled from arguments of mixed types, with an optional
 * width and pattern after the index, and that malformed patterns throw.
 */
#include "engine/text/string_format.h"

#include <gtest/gtest.h>

#include "engine/text/format_error.h"

namespace engine {
namespace {

TEST(StringFormatTest, FillsPlaceholdersWithPatternsAndAlignment) {
    const Culture& en = Culture::EnUS();
    EXPECT_EQ(Format(en, "{0:00} {1:0.00}", 5, 0.125), "05 0.13");
    EXPECT_EQ(Format(en, "{1}-{0}-{1}", "a", 'b'), "b-a-b");
    // A positive width pads on the left, a negative one on the right; text longer than the width
    // is kept whole.
    EXPECT_EQ(Format(en, "[{0,5}][{0,-5}]", 42), "[   42][42   ]");
    EXPECT_EQ(Format(en, "[{0,3}]", "long"), "[long]");
    EXPECT_EQ(Format(en, "[{0, -4:D2}]", 7), "[07  ]");
    // A doubled brace stands for one, so {{{0}}} reads as a brace, the placeholder and a brace.
    EXPECT_EQ(Format(en, "{{{0}}} }}{{", 7), "{7} }{");
    EXPECT_EQ(Format(en, "GMT{0}{1:0.00}", "+", 7.0), "GMT+7.00");
    EXPECT_EQ(Format(en, "GMT{0}{1:0.00}", "", -3.5), "GMT-3.50");
    EXPECT_EQ(Format(en, "{0} {1} {2:N0}", true, 1.5f, uint64_t{1000}), "True 1.5 1,000");
    EXPECT_EQ(Format(en, "{0:yyyy-MM-dd}", DateTime(2024, 3, 9)), "2024-03-09");
    EXPECT_EQ(Format(en, "{0}", TimeSpan(1, 2, 3, 4)), "1.02:03:04");
    EXPECT_EQ(Format(en, "no placeholders"), "no placeholders");
}

TEST(StringFormatTest, MalformedPatternsThrow) {
    // One argument is passed, so {1} is well formed but points past it.
    for (const char* pattern : {"{1}", "{0", "{0:00", "}", "{", "{a}", "{0,}", "{0:{}}", "{-1}"}) {
        EXPECT_THROW(Format(Culture::EnUS(), pattern, 1), FormatError) << pattern;
    }
}

}  // namespace
}  // namespace engine
