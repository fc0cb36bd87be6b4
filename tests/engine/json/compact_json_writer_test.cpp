#include "engine/json/compact_json_writer.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "engine/json/utf8_text.h"

namespace engine::json {
namespace {

struct JsonStringCase {
    std::string value;
    std::string written;
};

void PrintTo(const JsonStringCase& row, std::ostream* out) {
    *out << ::testing::PrintToString(row.value);
}

class JsonStringEscapingTest : public ::testing::TestWithParam<JsonStringCase> {};

TEST_P(JsonStringEscapingTest, WritesTheOneEscaping) {
    std::string text;
    ASSERT_TRUE(AppendJsonString(text, GetParam().value));
    EXPECT_EQ(text, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Strings, JsonStringEscapingTest,
    ::testing::Values(JsonStringCase{"plain", "\"plain\""}, JsonStringCase{"a\"b\\c", "\"a\\\"b\\\\c\""},
                      JsonStringCase{"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
                      JsonStringCase{std::string("\x01\x1f\x00", 3), "\"\\u0001\\u001f\\u0000\""},
                      JsonStringCase{"/\x7f", "\"/\x7f\""},
                      JsonStringCase{"caf\xc3\xa9 \xf0\x9f\x98\x80", "\"caf\xc3\xa9 \xf0\x9f\x98\x80\""},
                      // Longer texts are scanned eight bytes at a time: the byte to escape in each place.
                      JsonStringCase{"event_local_hour_minute", "\"event_local_hour_minute\""},
                      JsonStringCase{"abcdefgh\"ijklmnop", "\"abcdefgh\\\"ijklmnop\""},
                      JsonStringCase{"abcdefghijklmno\\", "\"abcdefghijklmno\\\\\""},
                      JsonStringCase{"abcdefgh\x1fijklmnop", "\"abcdefgh\\u001fijklmnop\""},
                      JsonStringCase{"abcdefghijk\xc3\xa9", "\"abcdefghijk\xc3\xa9\""}));

struct JsonDoubleCase {
    double value;
    std::string written;
};

void PrintTo(const JsonDoubleCase& row, std::ostream* out) {
    *out << ::testing::PrintToString(row.written);
}

class JsonDoubleTest : public ::testing::TestWithParam<JsonDoubleCase> {};

TEST_P(JsonDoubleTest, WritesTheShortestFormThatReadsBackAsADouble) {
    std::string text;
    ASSERT_TRUE(AppendJsonDouble(text, GetParam().value));
    EXPECT_EQ(text, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Doubles, JsonDoubleTest,
                         ::testing::Values(JsonDoubleCase{1.0, "1.0"}, JsonDoubleCase{-0.5, "-0.5"},
                                           JsonDoubleCase{0.1, "0.1"}, JsonDoubleCase{2.5, "2.5"},
                                           JsonDoubleCase{1e20, "1e+20"},
                                           JsonDoubleCase{123456789012.0, "123456789012.0"},
                                           JsonDoubleCase{5e-324, "5e-324"}));

TEST(CompactJsonWriterTest, WritesMembersInOrderWithoutWhiteSpace) {
    CompactJsonWriter writer;
    writer.BeginObject();
    writer.Key("z");
    writer.Integer(std::numeric_limits<int64_t>::min());
    writer.Key("a");
    writer.BeginArray();
    writer.Boolean(true);
    writer.Null();
    writer.BeginObject();
    writer.EndObject();
    writer.EndArray();
    writer.Key("m");
    writer.Double(0.25);
    writer.EndObject();
    EXPECT_FALSE(writer.Failed());
    EXPECT_EQ(writer.Text(), "{\"z\":-9223372036854775808,\"a\":[true,null,{}],\"m\":0.25}");
}

TEST(CompactJsonWriterTest, FailsOnTextItCannotWrite) {
    const double kNotWritable[] = {std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::infinity()};
    for (const double value : kNotWritable) {
        CompactJsonWriter writer;
        writer.Double(value);
        EXPECT_TRUE(writer.Failed()) << value;
    }
    CompactJsonWriter badKey;
    badKey.BeginObject();
    badKey.Key("\xff");
    EXPECT_TRUE(badKey.Failed());
    for (const char* bad : {"ok\xc3", "a plain start\xc3", "abcdefgh\"ijk\xff"}) {
        CompactJsonWriter badValue;
        badValue.String(bad);
        EXPECT_TRUE(badValue.Failed()) << bad;
    }
}

struct Utf16Case {
    std::string text;
    std::optional<std::size_t> units;
};

void PrintTo(const Utf16Case& row, std::ostream* out) {
    *out << ::testing::PrintToString(row.text);
}

class Utf16LengthTest : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16LengthTest, CountsCodeUnitsOfWellFormedTextOnly) {
    EXPECT_EQ(Utf16LengthOf(GetParam().text), GetParam().units);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16LengthTest,
    ::testing::Values(Utf16Case{"", 0}, Utf16Case{"abc", 3}, Utf16Case{"\xc3\xa9", 1},
                      Utf16Case{"\xe2\x82\xac", 1}, Utf16Case{"\xf0\x9f\x98\x80", 2},
                      Utf16Case{"\xc0\x80", std::nullopt}, Utf16Case{"\xe0\x80\xaf", std::nullopt},
                      Utf16Case{"\xed\xa0\x80", std::nullopt}, Utf16Case{"\xf4\x90\x80\x80", std::nullopt},
                      Utf16Case{"\xe2\x82", std::nullopt}, Utf16Case{"\x80", std::nullopt},
                      Utf16Case{"abcdefghij\xc3\xa9klmnopqrs", 20}, Utf16Case{"abcdefgh\xf0\x9f\x98\x80", 10},
                      Utf16Case{"abcdefghijklmnop\xc3", std::nullopt}));

}  // namespace
}  // namespace engine::json
