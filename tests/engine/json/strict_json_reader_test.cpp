/*
 * Runs ReadStrictJsonObject over a table of whole texts and checks acceptance and, on refusal, how
 * the reason begins. The reader hands back an optional document and fills the caller's error
 * string, so each row checks the first and, when refused, the second. A last test looks into an
 * accepted document for member order and value types.
 */
#include "engine/json/strict_json_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace engine::json {
namespace {

// The enclosing object counts as the first level, so depth 16 writes 15 opening and 15 closing
// brackets. Depth must be at least 2: 1 leaves the member without a value, and 0 would turn -1
// into a huge unsigned count.
std::string NestedArrays(int depth) {
    std::string text = "{\"a\":";
    text.append(static_cast<std::size_t>(depth - 1), '[');
    text.append(static_cast<std::size_t>(depth - 1), ']');
    return text + "}";
}

struct StrictCase {
    // Becomes part of the test's name through the generator below, so it must be unique and hold
    // only letters and digits.
    const char* name;
    std::string text;
    bool accepted;
    std::string error;  // the start of the reason, when refused
};

void PrintTo(const StrictCase& row, std::ostream* out) {
    *out << row.name;
}

class StrictJsonReaderTest : public ::testing::TestWithParam<StrictCase> {};

TEST_P(StrictJsonReaderTest, AcceptsExactlyOneObject) {
    std::string error;
    const std::optional<nlohmann::ordered_json> document = ReadStrictJsonObject(GetParam().text, 16, error);
    EXPECT_EQ(document.has_value(), GetParam().accepted) << error;
    // rfind with position 0 can match only at the start, so this is a prefix test. An empty
    // expected reason matches whatever was reported; those rows check the refusal alone.
    if (!GetParam().accepted) {
        EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrictJsonReaderTest,
    ::testing::Values(
        StrictCase{"Object", "{\"b\":1,\"a\":[1,2]}", true, ""},
        StrictCase{"WhiteSpaceAround", " \n{\"a\":1}\r\n\t", true, ""},
        StrictCase{"ByteOrderMark", "\xef\xbb\xbf{\"a\":1}", true, ""},
        StrictCase{"SameNameInOtherObjects", "{\"a\":{\"a\":1},\"b\":{\"a\":2}}", true, ""},
        StrictCase{"Depth16", NestedArrays(16), true, ""},
        StrictCase{"Depth17", NestedArrays(17), false, "JSON nesting is deeper than 16."},
        StrictCase{"DuplicateMember", "{\"generation\":1,\"generation\":2}", false,
                   "Duplicate JSON member \"generation\"."},
        StrictCase{"DuplicateNestedMember", "{\"a\":{\"x\":1,\"x\":1}}", false, "Duplicate JSON member"},
        StrictCase{"SecondObject", "{\"a\":1}{\"a\":1}", false, "Unexpected content after JSON object."},
        StrictCase{"TrailingWord", "{\"a\":1} x", false, "Unexpected content after JSON object."},
        StrictCase{"Array", "[1]", false, "The JSON text is not an object."},
        StrictCase{"Truncated", "{\"a\":", false, ""},
        StrictCase{"InvalidUtf8", "{\"a\":\"\xff\"}", false, ""}),
    [](const ::testing::TestParamInfo<StrictCase>& row) { return std::string(row.param.name); });

TEST(StrictJsonReaderKindsTest, KeepsMemberOrderAndNumberKinds) {
    std::string error;
    const std::optional<nlohmann::ordered_json> document =
        ReadStrictJsonObject("{\"z\":1,\"a\":1.0,\"m\":\"2020-01-01T00:00:00Z\"}", 16, error);
    ASSERT_TRUE(document) << error;
    // A sorting JSON object would put "a" first; "z" shows that the order of the text is kept.
    EXPECT_EQ(document->begin().key(), "z");
    EXPECT_TRUE((*document)["z"].is_number_integer());
    EXPECT_TRUE((*document)["a"].is_number_float());
    EXPECT_TRUE((*document)["m"].is_string());
}

}  // namespace
}  // namespace engine::json
