/*
 * Checks the rules that decide which property maps and event names the SDK accepts, and the form
 * in which accepted values are kept. A table of maps runs through TryCanonicalizeProperties, each
 * row expecting either acceptance or one particular error code. Separate tests then look at the
 * converted values, at equality between them, at names and reserved keys, and at the warning log.
 * The diagnostics keep state for the whole process, so the test that counts log lines resets them
 * before and after.
 */
#include "analytics_sdk/analytics_property_contract.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#include "analytics_sdk/sdk_diagnostics.h"
#include "engine/platform/log.h"

namespace game {
namespace {

// Bound by reference, so the rows use the limits the contract declares. The sizes in the rows are
// written out as numbers, though, so a changed limit shows up as failing rows that need new sizes.
const AnalyticsPropertyLimits& kContractCommonLimits = AnalyticsPropertyContract::CommonPropertyLimits;
const AnalyticsPropertyLimits& kContractEventLimits = AnalyticsPropertyContract::EventPropertyLimits;

// Numbering from 0 keeps the keys distinct, so a count of 65 really offers 65 properties. The
// values are plain integers, which leaves the number of keys as the one thing that can be refused.
PropertyMap ContractKeysNamed(int count, const std::string& prefix = "k") {
    PropertyMap properties;
    for (int i = 0; i < count; ++i) properties.emplace_back(fmt::format("{}{}", prefix, i), PropertyValue(i));
    return properties;
}

// The parentheses choose the constructor that repeats a value. With braces this would be a list of
// two elements, the count and the value.
PropertyValue::List RepeatedListValue(int count, const PropertyValue& value) {
    return PropertyValue::List(static_cast<std::size_t>(count), value);
}

// A map whose enumeration fails, as a map changed underneath would.
struct FailingPropertyMap {
    // A range-based for loop asks for begin first, so the failure comes before any element is
    // seen.
    const std::pair<std::string, PropertyValue>* begin() const {
        throw std::runtime_error("changed underneath");
    }
    // Needed for the type to compile in a loop; with begin throwing, its result is not used.
    const std::pair<std::string, PropertyValue>* end() const { return nullptr; }
};

// One row of the table: the map, the limits and null rule to apply, and the outcome. The limits
// are held by value, so a row can use the common or the event set.
struct PropertyContractCase {
    const char* name;
    PropertyMap properties;
    AnalyticsPropertyLimits limits;
    // Concerns a null standing alone as a property's value. Nulls inside a list are accepted even
    // under Refused, as the NumberList and NullList rows show.
    ScalarNull null;
    std::string errorCode;  // empty when accepted
};

void PrintTo(const PropertyContractCase& row, std::ostream* out) {
    *out << row.name;
}

class PropertyContractTest : public ::testing::TestWithParam<PropertyContractCase> {};

// Runs a row and compares both the result and the code. The two must agree: a row with an empty
// code has to be accepted, and a row with a code has to be refused with exactly that one.
TEST_P(PropertyContractTest, AcceptsOrRefusesWithTheFirstFailingCode) {
    const PropertyContractCase& c = GetParam();
    AnalyticsPropertyMap canonical;
    bool skipped = false;
    // Starts with leftover text so that accepted rows prove the call clears the code. Starting
    // empty, a call that never touched it would pass.
    std::string errorCode = "stale";
    const bool accepted = AnalyticsPropertyContract::TryCanonicalizeProperties(
        &c.properties, c.limits, c.null, canonical, skipped, errorCode);
    EXPECT_EQ(accepted, c.errorCode.empty());
    EXPECT_EQ(errorCode, c.errorCode);
}

// With ASCII alone, bytes, characters and UTF-16 units are the same number, so this key cannot
// show which one is counted. The emoji key can: it has 66 bytes, 63 characters and 64 units. A
// limit on bytes would refuse it, and a limit on characters would let through the KeyOf65Units
// row, which has only 64 characters.
const std::string kKeyOf64Units(64, 'k');
// 62 ASCII characters and one character beyond the basic plane: 64 UTF-16 code units.
const std::string kKeyOf64UnitsWithEmoji = std::string(62, 'k') + "\xf0\x9f\x98\x80";

// Most limits are tried at the last accepted size and one step beyond. Strings inside a list share
// one budget: 256 + 256 = 512 passes, 256 + 257 = 513 does not, although each string alone is
// short enough. Unsigned numbers must fit int64_t, so 2^63 - 1 passes and 2^63 is out of range. In
// the last row both properties are bad, and the code belongs to "a" because it comes first.
INSTANTIATE_TEST_SUITE_P(
    Maps, PropertyContractTest,
    ::testing::Values(
        PropertyContractCase{"SixtyFourKeys", ContractKeysNamed(64), kContractCommonLimits,
                             ScalarNull::Refused, ""},
        PropertyContractCase{"SixtyFiveKeys", ContractKeysNamed(65), kContractCommonLimits,
                             ScalarNull::Refused, "too_many_properties"},
        PropertyContractCase{"ReservedKeysUncounted",
                             [] {
                                 // Makes 66 entries, two of them reserved. Reserved keys are set
                                 // aside before the count, so the map stays at the limit of 64 and
                                 // is accepted.
                                 PropertyMap map = ContractKeysNamed(64);
                                 map.emplace_back("country", "US");
                                 map.emplace_back("_ts", 1);
                                 return map;
                             }(),
                             kContractCommonLimits, ScalarNull::Refused, ""},
        PropertyContractCase{"EventLimitsTakeMoreKeys", ContractKeysNamed(128), kContractEventLimits,
                             ScalarNull::Refused, ""},
        PropertyContractCase{
            "KeyOf64Units", {{kKeyOf64Units, 1}}, kContractCommonLimits, ScalarNull::Refused, ""},
        PropertyContractCase{"KeyOf64UnitsWithANonBmpCharacter",
                             {{kKeyOf64UnitsWithEmoji, 1}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             ""},
        PropertyContractCase{"KeyOf65Units",
                             {{kKeyOf64UnitsWithEmoji + "k", 1}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             "invalid_property_key"},
        PropertyContractCase{
            "BlankKey", {{" \t", 1}}, kContractCommonLimits, ScalarNull::Refused, "invalid_property_key"},
        PropertyContractCase{"InvalidUtf8Key",
                             {{"le\xffvel", 1}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             "invalid_property_key"},
        PropertyContractCase{"NullRefused",
                             {{"a", nullptr}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             "null_property_value"},
        PropertyContractCase{"NullAllowed", {{"a", nullptr}}, kContractCommonLimits, ScalarNull::Allowed, ""},
        PropertyContractCase{
            "StringOf512", {{"a", std::string(512, 's')}}, kContractCommonLimits, ScalarNull::Refused, ""},
        PropertyContractCase{"StringOf513",
                             {{"a", std::string(513, 's')}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             "property_string_too_long"},
        PropertyContractCase{"EventStringOf1024",
                             {{"a", std::string(1024, 's')}},
                             kContractEventLimits,
                             ScalarNull::Refused,
                             ""},
        PropertyContractCase{"InvalidUtf8String",
                             {{"a", "ok\xc3"}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             "unsupported_property_value"},
        PropertyContractCase{"LargestSigned",
                             {{"a", uint64_t{9223372036854775807u}}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             ""},
        PropertyContractCase{"TwoToThe63",
                             {{"a", uint64_t{9223372036854775808u}}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             "number_out_of_range"},
        PropertyContractCase{"SingleNaN",
                             {{"a", std::numeric_limits<float>::quiet_NaN()}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             "non_finite_number"},
        PropertyContractCase{"Infinity",
                             {{"a", std::numeric_limits<double>::infinity()}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             "non_finite_number"},
        PropertyContractCase{"Character",
                             {{"a", 'x'}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             "unsupported_property_value"},
        PropertyContractCase{"NestedMap",
                             {{"a", PropertyValue::Map{{"b", 1}}}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             "unsupported_property_value"},
        PropertyContractCase{"NumberList",
                             {{"a", PropertyValue::List{1, 2.5, nullptr}}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             ""},
        PropertyContractCase{"NullList",
                             {{"a", PropertyValue::List{nullptr, nullptr}}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             ""},
        PropertyContractCase{"NaNInList",
                             {{"a", PropertyValue::List{1, std::numeric_limits<float>::quiet_NaN()}}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             "non_finite_number"},
        PropertyContractCase{"MixedList",
                             {{"a", PropertyValue::List{1, "a"}}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             "mixed_property_list_types"},
        PropertyContractCase{"NestedList",
                             {{"a", PropertyValue::List{PropertyValue(PropertyValue::List{1})}}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             "unsupported_property_list_value"},
        PropertyContractCase{"ListOf65",
                             {{"a", RepeatedListValue(65, true)}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             "property_list_too_long"},
        PropertyContractCase{"ListStringsOf512",
                             {{"a", RepeatedListValue(2, std::string(256, 's'))}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             ""},
        PropertyContractCase{"ListStringsOf513",
                             {{"a", PropertyValue::List{std::string(256, 's'), std::string(257, 's')}}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             "property_list_strings_too_long"},
        PropertyContractCase{"FirstFailureDecides",
                             {{"a", std::string(513, 's')}, {"b", nullptr}},
                             kContractCommonLimits,
                             ScalarNull::Refused,
                             "property_string_too_long"}),
    [](const ::testing::TestParamInfo<PropertyContractCase>& row) { return std::string(row.param.name); });

// Covers the conversion to the few kinds that are kept. Integers of any width become int64_t, so
// int8_t -3 is accepted, unlike the character 'x' in the table above. A float becomes a double,
// and 0.5 is exact in both, which makes the comparison reliable. List elements keep their own
// kinds: 1 stays an integer beside 2.5.
TEST(PropertyContractValuesTest, TurnsValuesIntoCanonicalOnes) {
    const PropertyMap properties{{"country", "US"},
                                 {"Country", "us"},
                                 {"small", int8_t{-3}},
                                 {"f", 0.5f},
                                 {"max", uint64_t{9223372036854775807u}},
                                 {"list", PropertyValue::List{1, 2.5, nullptr}}};
    AnalyticsPropertyMap canonical;
    bool skipped = false;
    std::string errorCode;
    // Has to stop the test on failure, because the lookups below dereference what Find returns.
    ASSERT_TRUE(AnalyticsPropertyContract::TryCanonicalizeProperties(
        &properties, kContractCommonLimits, ScalarNull::Refused, canonical, skipped, errorCode));
    // Tells the caller that a reserved key was left out, which is not an error: the call still
    // succeeds. Reserved keys match by exact case, so "country" goes and "Country" stays.
    EXPECT_TRUE(skipped);
    EXPECT_FALSE(canonical.Contains("country"));
    EXPECT_EQ(*canonical.Find("Country"), AnalyticsValue(std::string("us")));
    EXPECT_EQ(*canonical.Find("small"), AnalyticsValue(int64_t{-3}));
    EXPECT_EQ(*canonical.Find("f"), AnalyticsValue(0.5));
    EXPECT_EQ(*canonical.Find("max"), AnalyticsValue(std::numeric_limits<int64_t>::max()));
    EXPECT_EQ(*canonical.Find("list"), AnalyticsValue(AnalyticsList{int64_t{1}, 2.5, nullptr}));
    // The dropped key leaves no gap or placeholder, so the second property passed in is now the
    // first.
    EXPECT_EQ(canonical.begin()->first, "Country");
}

// Having no map at all is valid and gives an empty result, whereas a map that fails while being
// read is refused.
TEST(PropertyContractValuesTest, NullAndFailingMaps) {
    AnalyticsPropertyMap canonical;
    // Starts as true so that the check below proves the call resets it.
    bool skipped = true;
    std::string errorCode;
    // The map type is spelled out because it cannot be deduced from nullptr.
    EXPECT_TRUE(AnalyticsPropertyContract::TryCanonicalizeProperties<PropertyMap>(
        nullptr, kContractCommonLimits, ScalarNull::Refused, canonical, skipped, errorCode));
    EXPECT_TRUE(canonical.Empty());
    EXPECT_FALSE(skipped);
    const FailingPropertyMap failing;
    // The exception from begin does not leave the call; it comes back as a false result with its
    // own code.
    EXPECT_FALSE(AnalyticsPropertyContract::TryCanonicalizeProperties(
        &failing, kContractCommonLimits, ScalarNull::Refused, canonical, skipped, errorCode));
    EXPECT_EQ(errorCode, "invalid_property_collection");
}

// An integer 1 and a double 1.0 count as different values, also inside lists. This matches the
// event text, where the double is written as 1.0. Two maps are equal when they hold the same
// pairs, whatever order they were set in.
TEST(PropertyContractValuesTest, EqualityKeepsKindsApartAndIgnoresOrder) {
    EXPECT_FALSE(AnalyticsPropertyContract::ValuesEqual(int64_t{1}, 1.0));
    EXPECT_TRUE(AnalyticsPropertyContract::ValuesEqual(AnalyticsList{int64_t{1}, nullptr},
                                                       AnalyticsList{int64_t{1}, nullptr}));
    EXPECT_FALSE(AnalyticsPropertyContract::ValuesEqual(AnalyticsList{int64_t{1}}, AnalyticsList{1.0}));
    AnalyticsPropertyMap left;
    left.Set("a", int64_t{1});
    left.Set("b", std::string("x"));
    // Set in the opposite order to the left map, so a comparison entry by entry would fail.
    AnalyticsPropertyMap right;
    right.Set("b", std::string("x"));
    right.Set("a", int64_t{1});
    EXPECT_TRUE(AnalyticsPropertyContract::DictionariesEqual(left, right));
    // Setting an existing key replaces its value. The number is the same and only its kind has
    // changed, which is enough to make the maps differ.
    right.Set("a", 1.0);
    EXPECT_FALSE(AnalyticsPropertyContract::DictionariesEqual(left, right));
}

// An event name may have 128 characters, twice the length allowed for a property key, and must be
// valid UTF-8 and not blank.
TEST(PropertyContractNamesTest, EventNamesAndReservedKeys) {
    EXPECT_TRUE(AnalyticsPropertyContract::IsValidEventName("level_start"));
    EXPECT_TRUE(AnalyticsPropertyContract::IsValidEventName(std::string(128, 'e')));
    EXPECT_FALSE(AnalyticsPropertyContract::IsValidEventName(std::string(129, 'e')));
    EXPECT_FALSE(AnalyticsPropertyContract::IsValidEventName("  "));
    EXPECT_FALSE(AnalyticsPropertyContract::IsValidEventName("bad\xff"));
    // The 21 keys equal in number the top-level fields the SDK itself adds to a full event, from
    // event_id to device. A new field of that sort needs its key reserved and this count raised,
    // or a caller's property could clash with it.
    EXPECT_EQ(AnalyticsPropertyContract::ReservedKeys().size(), 21u);
    EXPECT_TRUE(AnalyticsPropertyContract::IsReservedKey("engagement_time_msec"));
    // Same rule of exact case as in the conversion: only the lowercase spelling is taken by the
    // SDK.
    EXPECT_FALSE(AnalyticsPropertyContract::IsReservedKey("Country"));
}

// Three calls give two lines, because the repeated code_a call is dropped while code_b is still
// new.
TEST(SdkDiagnosticsTest, WarnsOncePerCode) {
    // An earlier test in the same process may have used up a code, which would lower the count
    // below.
    SdkDiagnostics::Reset();
    engine::LogCapture log;
    SdkDiagnostics::WarningOnce("code_a", "first message");
    SdkDiagnostics::WarningOnce("code_a", "first message");
    SdkDiagnostics::WarningOnce("code_b", "second message");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "first message"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "second message"));
    // Forgets the two codes again, so a later test that uses them starts fresh.
    SdkDiagnostics::Reset();
}

}  // namespace
}  // namespace game
