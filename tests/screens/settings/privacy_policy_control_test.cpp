/*
 * Tests that the legal buttons open their own addresses when there is a connection, and that a
 * refused link does no harm. SetUp() installs a recording opener and the two addresses, then
 * activates a control wired to two buttons. The tests press the buttons and read the opener's
 * list.
 */
#include "screens/settings/privacy_policy_control.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/device_info.h"
#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "engine/services/url_opener.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "screens/settings/settings_build_info.h"

namespace game {
namespace {

// The legal buttons with the build's two addresses; the sandbox opener records what opened.
class PrivacyPolicyControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Forces a connection, so the result does not depend on the machine that runs the test.
        engine::DeviceInfo::SetReachabilityOverride(true);
        engine::OutsideServices::Install(urls);
        auto content = std::make_shared<SettingsContentSO>();
        content->PrivacyPolicyUrl = "https://example.com/privacy";
        content->TermsUrl = "https://example.com/terms";
        SettingsBuildInfo::Install(content, nullptr);
        engine::GameObject* object = engine::GameObject::Create("legal");
        // Inactive until both buttons are assigned, so the control finds them when it is
        // activated.
        object->SetActive(false);
        auto* control = object->AddComponent<PrivacyPolicyControl>();
        policy = AddButton(*object, "policy");
        terms = AddButton(*object, "terms");
        control->policyButton = policy;
        control->termButton = terms;
        object->SetActive(true);
    }
    // The override and the installed content are process-wide. An empty optional removes the
    // override, which is not the same as forcing false.
    void TearDown() override {
        engine::DeviceInfo::SetReachabilityOverride(std::nullopt);
        SettingsBuildInfo::Install(nullptr, nullptr);
    }
    static engine::Button* AddButton(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* node = engine::GameObject::Create(name);
        node->SetParent(&parent, false);
        return node->AddComponent<engine::Button>();
    }

    // Declared first, so the engine host is constructed before the other members and destroyed
    // after them.
    engine::TestHost host;
    std::shared_ptr<engine::SandboxUrlOpener> urls = std::make_shared<engine::SandboxUrlOpener>();
    engine::Button* policy = nullptr;
    engine::Button* terms = nullptr;
};

// The terms button is pressed first, so the expected list checks both the order and that the
// addresses are not swapped. The third press comes without a connection and must add nothing.
TEST_F(PrivacyPolicyControlTest, EachButtonOpensItsPageOnlyWithAConnection) {
    terms->Press();
    policy->Press();
    engine::DeviceInfo::SetReachabilityOverride(false);
    policy->Press();
    EXPECT_EQ(urls->Opened(),
              (std::vector<std::string>{"https://example.com/terms", "https://example.com/privacy"}));
}

TEST_F(PrivacyPolicyControlTest, ARefusedLinkIsLoggedNotThrown) {
    // Both addresses use this scheme, so the opener turns the link down even though there is a
    // connection. The press must neither throw nor record an opened page.
    urls->refusedSchemes = {"https"};
    EXPECT_NO_THROW(policy->Press());
    EXPECT_TRUE(urls->Opened().empty());
}

}  // namespace
}  // namespace game
