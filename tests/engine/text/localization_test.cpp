/*
 * Checks that a lookup reads the current language's table and gives back the key when no usable
 * text is found, and that a bad document is refused.
 */
#include "engine/text/localization.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LocalizationTest, LooksUpTheCurrentLanguageAndFallsBackToTheKey) {
    Localization terms;
    ASSERT_TRUE(terms.LoadJson(R"({"en": {"play": "Play", "empty": "", "num": 5}, "vi": {"play": "Choi"}})"));
    EXPECT_EQ(terms.Get("play"), "Play");
    EXPECT_EQ(terms.Get("missing"), "missing");
    // An empty text and a number both count as missing.
    EXPECT_EQ(terms.Get("empty"), "empty");
    EXPECT_EQ(terms.Get("num"), "num");
    terms.SetLanguage("vi");
    EXPECT_EQ(terms.CurrentLanguage(), "vi");
    EXPECT_EQ(terms.Get("play"), "Choi");
    terms.SetLanguage("fr");
    // English has this term, but an unknown language gives the key, not the English text.
    EXPECT_EQ(terms.Get("play"), "play");
    EXPECT_EQ(terms.Languages(), (std::vector<std::string>{"en", "vi"}));
}

TEST(LocalizationTest, RefusesMalformedTablesWhole) {
    Localization terms;
    // The fourth text has a valid en table before the bad vi one, so the empty language list shows
    // that nothing of it was kept.
    for (const char* json : {"", "[1]", "{\"en\": 3}", "{\"en\": {\"a\": \"A\"}, \"vi\": []}", "{oops"}) {
        EXPECT_FALSE(terms.LoadJson(json)) << json;
    }
    EXPECT_TRUE(terms.Languages().empty());
}

}  // namespace
}  // namespace engine
