/*
 * Checks the support mail's text and its mailto link, then the button that opens it. The
 * SupportMail functions are called directly with sample content and compared as whole strings. For
 * the button, the fixture installs the content, a version and an opener that records links, and
 * the tests press it and read what was recorded. Reachability is overridden, so the outcome does
 * not depend on the machine's network.
 */
#include "screens/settings/support_mail.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/platform/device_info.h"
#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "engine/services/url_opener.h"
#include "engine/test_host.h"
#include "engine/text/uri_escape.h"
#include "engine/ui/button.h"
#include "screens/settings/send_support_button.h"
#include "screens/settings/settings_build_info.h"

namespace game {
namespace {

// The interstitial, rewarded interstitial and app-open units are left unset on purpose of the
// tester block, which prints NOT CONFIGURED for them. Two rewarded units show how several ids are
// joined: "rw-1, rw-2".
SettingsContentSO SupportMailContent() {
    SettingsContentSO content;
    content.ProductName = "Ostiv";
    content.SupportEmail = "help@example.com";
    content.RewardedAdUnits = {"rw-1", "rw-2"};
    content.BannerAdUnit = "bn-1";
    content.SocialAppId = "app-9";
    content.AttributionEnvironment = "production";
    content.AttributionInstallToken = "tok-i";
    content.AttributionPurchaseToken = "tok-p";
    return content;
}

// The content is fully filled in, yet the body must equal the greeting exactly, so none of its ids
// may reach a player without the flag.
TEST(SupportMailTest, APlayerWithoutTheTesterFlagGetsTheGreetingOnly) {
    EXPECT_EQ(SupportMail::Body("Kai", false, SupportMailContent(), {}), "Hi there!. My account is Kai");
}

TEST(SupportMailTest, TheTesterBlockListsThePublicIdsAndEachStatusOnItsLine) {
    // The members not named here keep their defaults, which is why analytics, social SDK and block
    // tracking print False.
    const SupportMailServiceStatus status{.AdsInitialized = true, .AttributionInitialized = true};
    const std::string body = SupportMail::Body("Kai", true, SupportMailContent(), status);
    EXPECT_EQ(body,
              "Hi there!. My account is Kai"
              "\n--- SDK Status ---\n"
              "Ad mediation initialized: True\n"
              "Interstitial: NOT CONFIGURED\n"
              "Rewarded: rw-1, rw-2\n"
              "RewardInter: NOT CONFIGURED\n"
              "Banner: bn-1\n"
              "AppOpen: NOT CONFIGURED\n"
              "Analytics initialized: False\n"
              "Social SDK initialized: False\n"
              "Social app id: app-9\n"
              "Attribution initialized: True\n"
              "Attribution environment: production\n"
              "Attribution install token: tok-i\n"
              "Attribution purchase token: tok-p\n"
              "Block tracking: False\n");
}

TEST(SupportMailTest, SubjectAndBodyAreEscapedAsUriDataInTheLink) {
    VersionDataSO version{.BundleVersion = "1.2", .BundleVersionCode = 12};
    EXPECT_EQ(SupportMail::Subject(SupportMailContent(), version, "dev-1"),
              "Ostiv - 1.2 - 12 - Android - USERID: dev-1");
    // Holds characters that would break a mailto link if left raw: an & would begin a new field.
    // Body returns them unchanged and Link escapes them, turning & into %26 and ? into %3F. The
    // two bytes of the UTF-8 letter are escaped one by one, as %C3%A9.
    const std::string body = SupportMail::Body("R&D?caf\xC3\xA9", false, SupportMailContent(), {});
    EXPECT_EQ(
        SupportMail::Link("help@example.com", "a b", body),
        "mailto:help@example.com?subject=a%20b&body=Hi%20there%21.%20My%20account%20is%20R%26D%3Fcaf%C3%A9");
}

// The support button on a save whose nickname needs escaping; the sandbox opener records the link.
class SendSupportButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DeviceInfo::SetReachabilityOverride(true);
        engine::OutsideServices::Install(urls);
        auto content = std::make_shared<SettingsContentSO>(SupportMailContent());
        SettingsBuildInfo::Install(content, std::make_shared<VersionDataSO>());
        // The player data has to exist before the nickname can be set on it. The nickname mixes
        // markup and URI characters, so both kinds must come out escaped.
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        DataManager::PlayerData->NickName = "<b>&?";
        engine::GameObject* object = engine::GameObject::Create("support");
        // Added ahead of SendSupportButton. The fixture does not assign support->button, which the
        // tests press.
        object->AddComponent<engine::Button>();
        support = object->AddComponent<SendSupportButton>();
    }
    // These three are static state that would otherwise carry over into the next test.
    void TearDown() override {
        engine::DeviceInfo::SetReachabilityOverride(std::nullopt);
        SettingsBuildInfo::Install(nullptr, nullptr);
        DataManager::PlayerData.reset();
    }

    engine::TestHost host;
    std::shared_ptr<engine::SandboxUrlOpener> urls = std::make_shared<engine::SandboxUrlOpener>();
    SendSupportButton* support = nullptr;
};

TEST_F(SendSupportButtonTest, APressOpensTheMailWithTheNicknameEscaped) {
    support->button->Press();
    ASSERT_EQ(urls->Opened().size(), 1u);
    const std::string& link = urls->Opened()[0];
    // With a start position of 0, rfind can match only at the front, so this is a "starts with"
    // check. The version is a default one here, so the check stops before it.
    EXPECT_EQ(link.rfind("mailto:help@example.com?subject=Ostiv%20-%20", 0), 0u) << link;
    const std::string escapedBody = engine::EscapeUriData("Hi there!. My account is <b>&?");
    // Comparing the tail with the whole escaped body also shows that nothing, such as a tester
    // block, follows the greeting.
    EXPECT_EQ(link.substr(link.size() - escapedBody.size()), escapedBody);
    EXPECT_EQ(link.find('<'), std::string::npos);
}

TEST_F(SendSupportButtonTest, WithoutAConnectionNoMailOpens) {
    // Set after the button was built, so connectivity has to be looked up when it is pressed.
    engine::DeviceInfo::SetReachabilityOverride(false);
    support->button->Press();
    EXPECT_TRUE(urls->Opened().empty());
}

}  // namespace
}  // namespace game
