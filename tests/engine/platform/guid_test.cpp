/*
 * Checks the layout of newly made GUIDs and which texts parse as one. Generation is tested with
 * seeded random sources, so a failure repeats on the next run. Parsing is tested by bringing each
 * accepted spelling back to one canonical lower-case form.
 */
#include "engine/platform/guid.h"

#include <gtest/gtest.h>

#include <cctype>

namespace engine {
namespace {

TEST(GuidTest, NewGuidIsVersionFourInBothTextForms) {
    RandomSource random(11);
    for (int i = 0; i < 50; ++i) {
        Guid guid = Guid::NewGuid(random);
        std::string d = guid.ToString();
        std::string n = guid.ToStringN();
        ASSERT_EQ(d.size(), 36u);
        ASSERT_EQ(n.size(), 32u);
        for (size_t at : {8u, 13u, 18u, 23u}) ASSERT_EQ(d[at], '-');
        // Index 14 opens the third group and holds the version. Index 19 opens the fourth, whose
        // top two bits are 10, which leaves only 8, 9, a or b.
        EXPECT_EQ(d[14], '4');
        EXPECT_NE(std::string("89ab").find(d[19]), std::string::npos);
        std::string stripped;
        for (char c : d) {
            if (c == '-') continue;
            ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f')) << d;
            stripped.push_back(c);
        }
        EXPECT_EQ(stripped, n);
    }
    // Equal seeds give equal GUIDs, while two calls without a source must differ.
    RandomSource a(5), b(5);
    EXPECT_EQ(Guid::NewGuid(a), Guid::NewGuid(b));
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());
}

TEST(GuidTest, ParseAcceptsTheUsualFormsOnly) {
    const std::string canonical = "0f8fad5b-d9cb-469f-a165-70867728950e";
    struct Case {
        const char* text;
        bool valid;
    };
    // Some rejected rows have a valid length: one has a hyphen a place too late, and another has
    // 32 characters but ends in a hyphen.
    const Case cases[] = {
        {"0f8fad5b-d9cb-469f-a165-70867728950e", true},  {"0F8FAD5B-D9CB-469F-A165-70867728950E", true},
        {"0f8fad5bd9cb469fa16570867728950e", true},      {"{0f8fad5b-d9cb-469f-a165-70867728950e}", true},
        {"0f8fad5b-d9cb-469f-a165-70867728950", false},  {"0f8fad5b-d9cb-469f-a165-70867728950e0", false},
        {"0f8fad5bd-9cb-469f-a165-70867728950e", false}, {"0f8fad5b-d9cb-469f-a165-70867728950g", false},
        {"0f8fad5bd9cb469fa16570867728950-", false},     {"", false},
    };
    for (const auto& c : cases) {
        auto parsed = Guid::Parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->ToString(), canonical) << c.text;
        }
    }
    EXPECT_TRUE(Guid().IsEmpty());
}

}  // namespace
}  // namespace engine
