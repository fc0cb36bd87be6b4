/*
 * Checks how the account texts are chosen: a real translation from the localisation table wins,
 * otherwise a built-in English text is used, with the provider's name put in where needed. The
 * tests set terms in the shared English table, ask AccountSyncText for the finished text and
 * compare it whole.
 */
#include "account/account_sync_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/test_host.h"
#include "engine/text/localization.h"

namespace game {
namespace {

constexpr ExternalAuthProvider kTextGoogle = ExternalAuthProvider::Google;
constexpr ExternalAuthProvider kTextGameCenter = ExternalAuthProvider::GameCenter;

class AccountSyncTextTest : public ::testing::Test {
protected:
    static void Translate(const std::string& term, std::string text) {
        engine::Localization::Main().SetTerm("en", term, std::move(text));
    }
    // The table is reached through the static Main(), so the terms set by these tests are blanked
    // again here. A test that sets a further term should add it to this list.
    void TearDown() override {
        for (const char* term : {"ui_account_card_level", "ui_account_use_cloud", "ui_GameCenter_link_fail",
                                 "ui_setting_unlink_account"})
            Translate(term, "");
    }

    engine::TestHost host_;
};

TEST_F(AccountSyncTextTest, LocalisedTextsWinOnlyWhenTheyAreRealTranslations) {
    struct Case {
        const char* name;
        const char* term;
        const char* translation;  // none: the term has no entry
        std::string expected;
    };
    // A translation equal to its own term counts as missing. A format that asks for more than its
    // arguments is dropped as a whole: "{1}" has no value for CardLevel(12), so the result is
    // "Stage 12" and not a half-filled text.
    const Case cases[] = {
        {"missing term", "ui_account_use_cloud", nullptr, "Use cloud data"},
        {"term translating to itself", "ui_account_use_cloud", "ui_account_use_cloud", "Use cloud data"},
        {"translated", "ui_account_use_cloud", "Dùng dữ liệu đám mây", "Dùng dữ liệu đám mây"},
        {"format with a placeholder beyond its arguments", "ui_account_card_level", "Màn {0} / {1}",
         "Stage 12"},
        {"translated format", "ui_account_card_level", "Màn {0}", "Màn 12"},
    };
    for (const Case& c : cases) {
        // An empty translation stands for no entry, which also clears what an earlier case set for
        // the same term.
        Translate(c.term, c.translation ? c.translation : "");
        const std::string text = std::string(c.term) == "ui_account_card_level"
                                     ? AccountSyncText::CardLevel(12)
                                     : AccountSyncText::UseCloud();
        EXPECT_EQ(text, c.expected) << c.name;
    }
}

TEST_F(AccountSyncTextTest, FallbacksNameTheProviderAndItsFailureTerms) {
    EXPECT_EQ(AccountSyncText::ConflictContent(kTextGameCenter),
              "This Game Center account already has saved progress. Which data do you want to use?");
    EXPECT_EQ(AccountSyncText::CardGem(40), "Gem: 40");
    EXPECT_EQ(AccountSyncText::UnlinkNo(), "No");

    Translate("ui_GameCenter_link_fail", "Liên kết Game Center thất bại");
    EXPECT_EQ(AccountSyncText::LinkFail(kTextGameCenter), "Liên kết Game Center thất bại");
    // The failure term is specific to provider and action, so the Game Center link text must not
    // show for Google or for unlinking.
    EXPECT_EQ(AccountSyncText::LinkFail(kTextGoogle), "Could not link account. Please try again.");
    EXPECT_EQ(AccountSyncText::UnlinkFail(kTextGameCenter), "Could not unlink account. Please try again.");
}

TEST_F(AccountSyncTextTest, ForProviderAdaptsGoogleTextsToTheGameCentre) {
    // Each "Google" in the text is replaced, here both of them; a text without the word passes
    // through unchanged.
    EXPECT_EQ(AccountSyncText::ForProvider("Unlink Google account (Google)", kTextGameCenter),
              "Unlink Game Center account (Game Center)");
    EXPECT_EQ(AccountSyncText::ForProvider("Unlink Google account", kTextGoogle), "Unlink Google account");
    EXPECT_EQ(AccountSyncText::ForProvider("Hủy liên kết", kTextGameCenter), "Hủy liên kết");

    Translate("ui_setting_unlink_account", "Unlink Google");
    EXPECT_EQ(AccountSyncText::UnlinkTitle(kTextGameCenter), "Unlink Game Center");
    EXPECT_EQ(AccountSyncText::UnlinkTitle(kTextGoogle), "Unlink Google");
    EXPECT_EQ(AccountSyncText::ProviderName(kTextGoogle), "Google Play Games");
    EXPECT_EQ(AccountSyncText::ProviderName(static_cast<ExternalAuthProvider>(5)), "Game Center");
}

}  // namespace
}  // namespace game
