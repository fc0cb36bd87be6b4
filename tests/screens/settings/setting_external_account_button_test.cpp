// The settings' account button over the account flows, for a player the loopback game server knows.
#include "screens/settings/setting_external_account_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "account/account_link_manager.h"
#include "account/linked_player_fixture.h"
#include "core/game_event_bus.h"
#include "engine/tasks/completion_source.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

// A sign-in that answers when the test says so.
class PendingSignIn final : public IExternalAuthProvider {
public:
    // Answers for Google alone, so a Game Center button in these tests has no sign-in behind it.
    ExternalAuthProvider Provider() const override { return ExternalAuthProvider::Google; }
    bool IsAvailable() const override { return true; }
    engine::Task<std::optional<std::string>> SignInSilentAsync() override { co_return std::nullopt; }
    // Counts the call before it suspends, so asked includes a sign-in that is still waiting for
    // its answer. That is what lets a test tell "one sign-in running" from "two started".
    engine::Task<std::optional<std::string>> SignInInteractiveAsync() override {
        ++asked;
        // Stays parked here until a test completes answer. An empty optional is the result the
        // tests use for a player who cancels.
        std::optional<std::string> id = co_await answer.Task();
        co_return id;
    }
    engine::Task<void> SignOutAsync() override { co_return; }

    int asked = 0;
    engine::CompletionSource<std::optional<std::string>> answer;
};

// The base fixture's player starts linked to Google, so a button built without calling Unlink()
// first shows its unlink side. Tests of linking clear the id themselves.
class SettingExternalAccountButtonTest : public testing::LinkedPlayerTest {
protected:
    void SetUp() override {
        LinkedPlayerTest::SetUp();
        // The terms are shared by the whole process. With none set, labels fall back to the
        // built-in English texts the tests compare against.
        engine::Localization::Main().Clear();
        // The null second argument leaves Game Center without a provider, which the first test
        // depends on.
        AccountLinkManager::Register(signIn, nullptr);
    }
    // Undoes SetUp in reverse order. The manager's registration is static, so without the null
    // call this test's signIn would still be registered when the next test begins.
    void TearDown() override {
        engine::Localization::Main().Clear();
        AccountLinkManager::Register(nullptr, nullptr);
        LinkedPlayerTest::TearDown();
    }

    static engine::GameObject* Child(engine::GameObject& parent, const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->SetParent(&parent, false);
        child->AddComponent<engine::RectTransform>();
        return child;
    }
    // A button of the provider with a label and both groups, woken and started.
    SettingExternalAccountButton* Build(ExternalAuthProvider provider, const std::string& linkText = "",
                                        const std::string& unlinkText = "") {
        engine::GameObject* object = engine::GameObject::Create("account");
        // Kept inactive while it is put together, so the button wakes only after its provider,
        // texts, label and groups are set.
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::Button>();
        auto* button = object->AddComponent<SettingExternalAccountButton>();
        // Runs before the assignments below, so the values a test passes win over whatever Reset
        // writes to the same fields.
        button->Reset();
        button->_provider = provider;
        button->linkText = linkText;
        button->unlinkText = unlinkText;
        button->labelText = Child(*object, "label")->AddComponent<engine::Text>();
        button->linkGroup = Child(*object, "link");
        button->unlinkGroup = Child(*object, "unlink");
        object->SetActive(true);
        // Activating wakes the component; the frame stepped here gives it its start before the
        // test looks at it.
        host_.Step(1);
        return button;
    }
    // Changes only the stored id and raises no event. A button that is already built keeps its old
    // label until it is refreshed or told of the change.
    static void Unlink() { DataManager::PlayerData->GoogleId = std::nullopt; }

    // Shared between the manager and the fixture, so a test can answer the sign-in after the
    // button's flow has begun waiting on it.
    std::shared_ptr<PendingSignIn> signIn = std::make_shared<PendingSignIn>();
};

// The Google button is the control case: it is built the same way and stays active, so the Game
// Center button's absence comes from its provider and not from the setup.
TEST_F(SettingExternalAccountButtonTest, AProviderThatCannotSignInHasNoButtonForGood) {
    SettingExternalAccountButton* gameCenter = Build(ExternalAuthProvider::GameCenter);
    EXPECT_FALSE(gameCenter->gameObject()->activeSelf());
    gameCenter->RefreshState();
    EXPECT_FALSE(gameCenter->gameObject()->activeSelf()) << "a redraw does not bring it back";

    SettingExternalAccountButton* google = Build(ExternalAuthProvider::Google);
    EXPECT_TRUE(google->gameObject()->activeSelf());
    EXPECT_EQ(google->labelText->text(), "Unlink Google Play Games");
}

TEST_F(SettingExternalAccountButtonTest, TheLabelFollowsTheLinkStateThroughItsTextsTermsAndProvider) {
    // The rows show the order in which a label is chosen: a non-empty linkText wins, then the
    // term, then the built-in text. In the fifth row linkText looks like a term key, yet it is
    // drawn as it stands and "Translated" is ignored. For Game Center the word Google in a text or
    // term is swapped, so "Sign in with Google" becomes "Sign in with Game Center".
    const struct {
        ExternalAuthProvider provider;
        bool linked;
        const char* linkText;
        const char* linkTerm;
        const char* label;
    } cases[] = {
        {ExternalAuthProvider::Google, false, "", "", "Link Google Play Games"},
        {ExternalAuthProvider::Google, true, "", "", "Unlink Google Play Games"},
        {ExternalAuthProvider::GameCenter, true, "", "", "Unlink Game Center"},
        {ExternalAuthProvider::GameCenter, false, "", "Link your Google account",
         "Link your Game Center account"},
        {ExternalAuthProvider::Google, false, "ui_setting_link_account", "Translated",
         "ui_setting_link_account"},
        {ExternalAuthProvider::GameCenter, false, "Sign in with Google", "", "Sign in with Game Center"},
    };
    // Built for Google because a Game Center button would switch itself off. The rows then change
    // the provider on this one object.
    SettingExternalAccountButton* button = Build(ExternalAuthProvider::Google);
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.label);
        engine::Localization::Main().Clear();
        // An empty linkTerm means that no term is set at all, not that a term with empty text
        // exists.
        if (*expected.linkTerm != '\0')
            engine::Localization::Main().SetTerm("en", "ui_setting_link_account", expected.linkTerm);
        Unlink();
        DataManager::PlayerData->GameCenterId = std::nullopt;
        // Both ids were just cleared and only the row's own provider gets one back, so the linked
        // state has to come from the right id.
        if (expected.linked) {
            if (expected.provider == ExternalAuthProvider::Google)
                DataManager::PlayerData->GoogleId = kExternalId;
            if (expected.provider == ExternalAuthProvider::GameCenter)
                DataManager::PlayerData->GameCenterId = "gc-1";
        }
        button->_provider = expected.provider;
        button->linkText = expected.linkText;
        // Writing the fields and ids raises nothing, so the redraw is asked for directly.
        button->RefreshState();
        EXPECT_EQ(button->labelText->text(), expected.label);
        EXPECT_EQ(button->linkGroup->activeSelf(), !expected.linked);
        EXPECT_EQ(button->unlinkGroup->activeSelf(), expected.linked);
    }
}

TEST_F(SettingExternalAccountButtonTest, WhileActiveItRedrawsOnALinkChangeAndALanguageChange) {
    Unlink();
    SettingExternalAccountButton* button = Build(ExternalAuthProvider::Google);
    ASSERT_EQ(button->labelText->text(), "Link Google Play Games");
    DataManager::PlayerData->GoogleId = kExternalId;
    // The event carries no state. The id is written first because the button reads the player data
    // again when it is told of a change.
    AccountSyncFlow::AccountStateChanged.Invoke();
    EXPECT_EQ(button->labelText->text(), "Unlink Google Play Games");
    engine::Localization::Main().SetTerm("en", "ui_setting_unlink_account", "Disconnect Google");
    GameEventBus::OnLanguageChanged.Invoke("en");
    EXPECT_EQ(button->labelText->text(), "Disconnect Google");

    button->gameObject()->SetActive(false);
    // Were the inactive button still listening, its label would turn to "Link Google Play Games"
    // here.
    Unlink();
    AccountSyncFlow::AccountStateChanged.Invoke();
    EXPECT_EQ(button->labelText->text(), "Disconnect Google") << "an inactive button follows nothing";
}

TEST_F(SettingExternalAccountButtonTest, ASecondPressDuringALinkDoesNothingAndAPressWhileLinkedAsksToUnlink) {
    AddLayerManager();
    Unlink();
    SettingExternalAccountButton* button = Build(ExternalAuthProvider::Google);
    button->OnButtonClicked();
    // The step lets the link flow reach the provider, where it waits because answer is still open.
    host_.Step(1);
    EXPECT_TRUE(button->isBusy());
    button->OnButtonClicked();
    host_.Step(1);
    EXPECT_EQ(signIn->asked, 1) << "one link at a time";

    signIn->answer.TrySetResult(std::optional<std::string>{});
    // Steps as many frames as a popup needs to open, so finding none afterwards means that none
    // was on its way.
    host_.Step(kOpenFrames);
    EXPECT_FALSE(button->isBusy()) << "a cancelled sign-in ends the link";
    EXPECT_EQ(button->labelText->text(), "Link Google Play Games");
    EXPECT_FALSE(layers->HasPopupGroupOnTop()) << "a cancelled sign-in shows nothing";

    // No event follows this write, so the label still offers to link. The press asks to unlink
    // because it checks the link state at the moment of the click.
    DataManager::PlayerData->GoogleId = kExternalId;
    button->OnButtonClicked();
    host_.Step(kOpenFrames);
    EXPECT_TRUE(layers->IsTopLayer(LayerType::PopupConfirmLayer)) << "the unlink confirmation";
    EXPECT_EQ(signIn->asked, 1);
}

}  // namespace
}  // namespace game
