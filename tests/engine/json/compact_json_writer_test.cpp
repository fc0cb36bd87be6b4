/*
 * Pins down the exact bytes of compact JSON: how strings are escaped, how doubles are written and
 * that members keep their order. Text that isn't well-formed UTF-8, and numbers JSON can't
 * express, must mark the writer as failed. The size counter is given the same calls as the writer
 * and must agree with it on size and failure. The string, double and UTF-16 checks are tables of
 * input and expected result, run as gtest parameters.
 */
#include "engine/json/compact_json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/json/json_size_counter.h"
#include "engine/json/utf8_text.h"

namespace engine::json {
namespace {

struct JsonStringCase {
    std::string value;
    // The whole JSON form, with the outer quotes.
    std::string written;
};

// gtest finds this overload through the namespace of the row type, so the two have to stay
// together. It gives a readable row in the test's output.
void PrintTo(const JsonStringCase& row, std::ostream* out) {
    *out << ::testing::PrintToString(row.value);
}

class JsonStringEscapingTest : public ::testing::TestWithParam<JsonStringCase> {};

TEST_P(JsonStringEscapingTest, WritesTheOneEscaping) {
    std::string text;
    ASSERT_TRUE(AppendJsonString(text, GetParam().value));
    EXPECT_EQ(text, GetParam().written);
}

// Quote, backslash and bytes below 0x20 are escaped; the slash, 0x7f and multi-byte characters
// pass through unchanged. Control bytes without a short form get four lower-case hex digits. The
// row with a zero byte states its length, 3, because a plain literal would end at the zero. In the
// longer rows, counting from 0, the quote is byte 8, the first of the second eight, and the
// backslash is byte 15, the last of them.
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

// A whole number keeps its .0 so that it reads back as a double and not as an integer; in the
// exponent form, as in 1e+20, the exponent does that. 5e-324 is the smallest positive double.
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
    // The lowest 64-bit value has no positive counterpart, so writing it by negating first would
    // overflow.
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
    // The keys come out as z, a, m, in the order they were given and not sorted.
    EXPECT_EQ(writer.Text(), "{\"z\":-9223372036854775808,\"a\":[true,null,{}],\"m\":0.25}");
}

TEST(CompactJsonWriterTest, FailsOnTextItCannotWrite) {
    const double kNotWritable[] = {std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::infinity()};
    for (const double value : kNotWritable) {
        // A new writer for each value, so that a failure can't carry over from the one before.
        CompactJsonWriter writer;
        writer.Double(value);
        EXPECT_TRUE(writer.Failed()) << value;
    }
    CompactJsonWriter badKey;
    badKey.BeginObject();
    // The byte 0xff never occurs in UTF-8; keys are checked just as values are.
    badKey.Key("\xff");
    EXPECT_TRUE(badKey.Failed());
    // The bad byte ends a short text, a text longer than eight bytes, and a text that already
    // needed an escape. 0xc3 opens a two-byte character whose second byte never comes.
    for (const char* bad : {"ok\xc3", "a plain start\xc3", "abcdefgh\"ijk\xff"}) {
        CompactJsonWriter badValue;
        badValue.String(bad);
        EXPECT_TRUE(badValue.Failed()) << bad;
    }
}

struct Utf16Case {
    std::string text;
    // No value means the text is malformed, which is not the same as 0, the length of an empty
    // text.
    std::optional<std::size_t> units;
};

void PrintTo(const Utf16Case& row, std::ostream* out) {
    *out << ::testing::PrintToString(row.text);
}

class Utf16LengthTest : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16LengthTest, CountsCodeUnitsOfWellFormedTextOnly) {
    EXPECT_EQ(Utf16LengthOf(GetParam().text), GetParam().units);
}

// A character up to U+FFFF counts as one unit and one above it as two, so eight letters and an
// emoji give 10, and 10 letters, an accented one and 9 more give 20. The rejected rows hold
// overlong forms (c0 80 and e0 80 af), a surrogate (ed a0 80), a value above U+10FFFF (f4 90 80
// 80), characters cut short, and a continuation byte on its own.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16LengthTest,
    ::testing::Values(Utf16Case{"", 0}, Utf16Case{"abc", 3}, Utf16Case{"\xc3\xa9", 1},
                      Utf16Case{"\xe2\x82\xac", 1}, Utf16Case{"\xf0\x9f\x98\x80", 2},
                      Utf16Case{"\xc0\x80", std::nullopt}, Utf16Case{"\xe0\x80\xaf", std::nullopt},
                      Utf16Case{"\xed\xa0\x80", std::nullopt}, Utf16Case{"\xf4\x90\x80\x80", std::nullopt},
                      Utf16Case{"\xe2\x82", std::nullopt}, Utf16Case{"\x80", std::nullopt},
                      Utf16Case{"abcdefghij\xc3\xa9klmnopqrs", 20}, Utf16Case{"abcdefgh\xf0\x9f\x98\x80", 10},
                      Utf16Case{"abcdefghijklmnop\xc3", std::nullopt}));

// Each document written to the writer and to the counter: the counter gives the text's exact size, and
// fails where the writer fails.
TEST(JsonSizeCounterTest, CountsWhatTheWriterWritesAndFailsWhereItFails) {
    struct Case {
        const char* name;
        std::function<void(CompactJsonWriter&, JsonSizeCounter&)> write;
    };
    // Runs one generic lambda on both sinks, so the two can't be given different calls. The steps
    // are captured by copy because the returned function outlives the argument.
    const auto both = [](auto&& steps) {
        return [steps](CompactJsonWriter& writer, JsonSizeCounter& counter) {
            steps(writer);
            steps(counter);
        };
    };
    const std::vector<Case> cases = {
        {"flat", both([](auto& sink) {
             sink.BeginObject();
             sink.Key("name");
             sink.String("plain ascii text that spans words");
             sink.Key("n");
             sink.Integer(-1234567890123);
             sink.Key("d");
             // This value and 1.5e-300 below make the counter size both forms of a double, with a
             // point and with an exponent.
             sink.Double(2.0);
             sink.Key("e");
             sink.Double(1.5e-300);
             sink.Key("b");
             sink.Boolean(false);
             sink.Key("z");
             sink.Null();
             sink.EndObject();
         })},
        {"escapes and unicode", both([](auto& sink) {
             sink.BeginArray();
             // Escapes make the output longer than the input: the quote takes two bytes and 0x07
             // takes six.
             sink.String("quote \" back \\ tab \t nl \n bell \x07 end");
             sink.String("h\xC3\xA9llo \xE2\x82\xAC \xF0\x9F\x98\x80");
             sink.BeginArray();
             sink.EndArray();
             sink.BeginObject();
             sink.EndObject();
             sink.EndArray();
         })},
        {"bad utf-8", both([](auto& sink) {
             sink.BeginArray();
             sink.String("bad \xC3");
             sink.EndArray();
         })},
        {"nan", both([](auto& sink) {
             sink.BeginArray();
             sink.Double(std::nan(""));
             sink.EndArray();
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompactJsonWriter writer;
        JsonSizeCounter counter;
        c.write(writer, counter);
        EXPECT_EQ(counter.Failed(), writer.Failed());
        // After a failure the sizes aren't compared; the two only have to agree that they failed.
        if (!writer.Failed()) {
            EXPECT_EQ(counter.Bytes(), writer.Text().size()) << writer.Text();
        }
    }
}

}  // namespace
}  // namespace engine::json
