/*
 * Reads parsed JSON into plain structs whose Describe functions name their members, and checks
 * either the resulting struct or the path and wording of the error. Each row of the table pairs a
 * JSON text with a policy for null, and the test compares the whole document by value. A separate
 * test uses the reader directly, for members that must be present.
 */
#include "engine/json/field_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::json {
namespace {

struct Item {
    // The defaults here are neither zero nor absent, so a member left alone can be told from one
    // that was cleared or overwritten.
    int32_t Count = 7;
    std::optional<std::string> Label = "x";

    // The names given here are both the JSON keys and the parts of an error path. Self is a
    // template parameter, so one list can serve const and non-const objects.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Count", self.Count);
        v.Member("Label", self.Label);
    }
    bool operator==(const Item&) const = default;
};

struct Document {
    bool Flag = true;
    float Ratio = 0.5f;
    std::vector<Item> Items;
    // Present by default, so that a null has something to clear.
    std::optional<Item> Extra = Item{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Flag", self.Flag);
        v.Member("Ratio", self.Ratio);
        v.Member("Items", self.Items);
        v.Member("Extra", self.Extra);
    }
    bool operator==(const Document&) const = default;
};

// Everything except the list keeps its default, as it must when the JSON text names only Items.
Document WithItems(std::vector<Item> items) {
    Document document;
    document.Items = std::move(items);
    return document;
}

Document WithoutExtra() {
    Document document;
    document.Extra.reset();
    return document;
}

struct FieldCase {
    const char* name;
    const char* text;
    NullMember null;
    // The document read, when the text fits.
    std::optional<Document> read;
    // Otherwise the error's path and whole text.
    const char* path = "";
    const char* error = "";
};

class FieldReaderTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldReaderTest, GivesTheDocumentOrAnErrorNamingTheFieldPath) {
    const FieldCase& c = GetParam();
    // Parsing stays outside the try block, so malformed JSON in a row fails the test by itself and
    // isn't taken for a reading error.
    const auto json = nlohmann::json::parse(c.text);
    if (c.read) {
        EXPECT_EQ(ReadDocument<Document>(json, c.null), *c.read);
        return;
    }
    try {
        (void)ReadDocument<Document>(json, c.null);
        // Without this line a reader that accepts bad input would pass.
        ADD_FAILURE() << "read without an error";
    } catch (const FieldError& error) {
        EXPECT_EQ(error.Path(), c.path);
        EXPECT_STREQ(error.what(), c.error);
    }
}

// The policy matters for plain values only: a null keeps their default under the first and is an
// error under the second. An optional becomes absent under both.
constexpr NullMember kDefault = NullMember::KeepsDefault;
constexpr NullMember kRejected = NullMember::Rejected;

// A missing member isn't an error under either policy. Integers aren't converted from other types:
// "3", 4.9 and true are all refused. 4294967300 is above the int32 limit of 2147483647 and would
// turn into 4 if cut to 32 bits. List positions count from 0, so the second item is Items[1]. An
// error at the root has an empty path, and its text has no prefix. The row names become test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldReaderTest,
    ::testing::Values(
        FieldCase{"MissingMembersKeepTheirDefaults", R"({"Items":[{}]})", kDefault, WithItems({Item{}})},
        FieldCase{"MissingMembersKeepTheirDefaultsWhenNullIsRejected", R"({"Items":[{}]})", kRejected,
                  WithItems({Item{}})},
        FieldCase{"UnknownMembersAreIgnored", R"({"Other":[1,2],"Items":[]})", kDefault, Document{}},
        FieldCase{"NullKeepsTheDefaultOfAValue", R"({"Flag":null,"Ratio":null,"Items":[{"Count":null}]})",
                  kDefault, WithItems({Item{}})},
        FieldCase{"NullMakesAnOptionalAbsent", R"({"Extra":null})", kDefault, WithoutExtra()},
        FieldCase{"NullMakesAnOptionalAbsentWhenNullIsRejected", R"({"Extra":null})", kRejected,
                  WithoutExtra()},
        FieldCase{"NullWhereAValueBelongsIsRejected", R"({"Items":[{"Count":1},{"Count":null}]})", kRejected,
                  std::nullopt, "Items[1].Count", "Items[1].Count: expected a value, not null"},
        FieldCase{"WrongTypeOfInteger", R"({"Items":[{"Count":"3"}]})", kDefault, std::nullopt,
                  "Items[0].Count", "Items[0].Count: expected an integer"},
        FieldCase{"FractionForAnInteger", R"({"Items":[{"Count":4.9}]})", kDefault, std::nullopt,
                  "Items[0].Count", "Items[0].Count: expected an integer"},
        FieldCase{"FlagForAnInteger", R"({"Items":[{"Count":true}]})", kDefault, std::nullopt,
                  "Items[0].Count", "Items[0].Count: expected an integer"},
        FieldCase{"IntegerOutOfRange", R"({"Items":[{"Count":4294967300}]})", kDefault, std::nullopt,
                  "Items[0].Count", "Items[0].Count: integer out of range"},
        FieldCase{"NumberForAFlag", R"({"Flag":1})", kDefault, std::nullopt, "Flag",
                  "Flag: expected true or false"},
        FieldCase{"TextForANumber", R"({"Ratio":"0.5"})", kDefault, std::nullopt, "Ratio",
                  "Ratio: expected a number"},
        FieldCase{"NumberForAText", R"({"Extra":{"Label":5}})", kDefault, std::nullopt, "Extra.Label",
                  "Extra.Label: expected a text"},
        FieldCase{"ObjectForAList", R"({"Items":{}})", kDefault, std::nullopt, "Items",
                  "Items: expected a list"},
        FieldCase{"NumberForAnObject", R"({"Extra":3})", kDefault, std::nullopt, "Extra",
                  "Extra: expected an object"},
        FieldCase{"DocumentOfAnotherKind", "[]", kDefault, std::nullopt, "", "expected an object"},
        FieldCase{"NullDocument", "null", kDefault, std::nullopt, "", "expected an object"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(FieldReaderRequiredTest, AMissingRequiredMemberIsAnErrorAtItsPath) {
    // The root name given here goes in front of the member: a missing url is reported as
    // catalog.url.
    FieldContext context(NullMember::Rejected, "catalog");
    const auto json = nlohmann::json::parse(R"({"id":"a"})");
    FieldReader<nlohmann::json> fields(json, context);
    std::string id;
    fields.Required("id", id);
    EXPECT_EQ(id, "a");
    try {
        // The same variable is passed again, already holding "a"; an earlier value doesn't make up
        // for the missing member.
        fields.Required("url", id);
        ADD_FAILURE() << "a missing member was read";
    } catch (const FieldError& error) {
        EXPECT_STREQ(error.what(), "catalog.url: missing");
    }
}

}  // namespace
}  // namespace engine::json
