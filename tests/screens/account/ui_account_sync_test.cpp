// The account popup on its shipped template, opened through the layer manager as the account flows open it.
#include "screens/account/ui_account_sync.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/account_link_result.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen.h"
#include "support/shipped_layer_catalogue.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Frames stepped after every open, close and press. A choice callback arrives a frame after the
// popup has closed, so a single step after a press would be too few to see it.
constexpr int kFrames = 3;

// Sets just the two values the cards display; the other fields keep their defaults. A null pointer
// in place of the result stands for a save that does not exist.
std::shared_ptr<const RemotePlayerSummary> Summary(int level, int gem) {
    auto summary = std::make_shared<RemotePlayerSummary>();
    summary->Level = level;
    summary->Gem = gem;
    return summary;
}

// Reads the node's own flag, not its parents', and an empty link counts as hidden.
bool Shown(const engine::ObjectLink<engine::GameObject>& node) {
    return node && node->activeSelf();
}

// Owns the host and counts the popup's callbacks. A test fills data with Counted, passes it to
// Open, then closes the popup and steps the host before it opens another or reads the counters.
class UIAccountSyncTest : public ::testing::Test {
protected:
    UIAccountSyncTest() {
        // Resolution and localisation are reached through static calls, so whatever an earlier
        // test set would still hold here. Both are put in a known state before the layer manager
        // exists.
        engine::Screen::SetResolution(1080, 1920);
        engine::Localization::Main().Clear();
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->hasLayerRoot = false;
        layers->layerReferenceSO = std::make_shared<testing::ShippedLayerCatalogue>(
            std::initializer_list<LayerType>{LayerType::AccountSync});
    }
    // Terms a test sets, such as the gem format, must not reach the tests that run after it.
    ~UIAccountSyncTest() override { engine::Localization::Main().Clear(); }

    // Shows the popup and steps until it is the top layer. Callers go on using the returned
    // reference after the popup has closed, so these tests rely on the object outliving its
    // closing.
    UIAccountSync& Open(AccountSyncLayerData data) {
        layers->ShowAccountSyncLayer(std::move(data));
        host.Step(kFrames);
        auto* popup = dynamic_cast<UIAccountSync*>(layers->GetLayerBase(LayerType::AccountSync));
        EXPECT_NE(popup, nullptr);
        EXPECT_TRUE(layers->IsTopLayer(LayerType::AccountSync));
        return *popup;
    }
    // Both saves, and counts of each way the popup can end.
    AccountSyncLayerData Counted(AccountSyncMode mode = AccountSyncMode::Overwritten) {
        // The two saves differ in both numbers, so a swapped pair of cards would fail the text
        // checks. The callbacks capture the fixture and write to its counters.
        return {.Mode = mode,
                .Title = "Choose your save",
                .Description = "Which data?",
                .Local = Summary(3, 7),
                .Server = Summary(12, 40),
                .ServerText = "Use cloud data",
                .LocalText = "Keep this device's data",
                .OnUseServer = engine::Action::Closure([this] { ++usedServer; }),
                .OnKeepLocal = engine::Action::Closure([this] { ++keptLocal; }),
                .OnDismissed = engine::Action::Closure([this] { ++dismissed; })};
    }

    // Declared first, so it exists before the constructor body creates objects and is destroyed
    // after the other members.
    engine::TestHost host;
    LayerManager* layers = nullptr;
    int usedServer = 0;
    int keptLocal = 0;
    int dismissed = 0;
};

TEST_F(UIAccountSyncTest, EachModeShowsItsOwnBlockAndTheWarningOnlyWhenOverwrittenWithOne) {
    // The first case passes a warning in Link mode and expects it hidden: the text alone does not
    // bring it up, the mode must be Overwritten too.
    const struct {
        AccountSyncMode mode;
        const char* warning;
        bool linkShown, overwrittenShown, warningShown;
    } cases[] = {{AccountSyncMode::Link, "Choose soon", true, false, false},
                 {AccountSyncMode::Overwritten, "", false, true, false},
                 {AccountSyncMode::Overwritten, "Choose soon", false, true, true}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.mode));
        AccountSyncLayerData data = Counted(expected.mode);
        data.Warning = expected.warning;
        UIAccountSync& popup = Open(std::move(data));
        EXPECT_EQ(popup.titleText->text(), "Choose your save");
        EXPECT_EQ(popup.okText->text(), "Use cloud data");
        EXPECT_EQ(popup.cancelText->text(), "Keep this device's data");
        EXPECT_EQ(Shown(popup.linkContent), expected.linkShown);
        EXPECT_EQ(Shown(popup.overwrittenContent), expected.overwrittenShown);
        // Unlike Shown, this takes the parents into account, so a warning inside a hidden block
        // counts as hidden.
        EXPECT_EQ(popup.overwrittenWarningText->gameObject()->activeInHierarchy(), expected.warningShown);
        // Each block has a description text of its own; the one in the visible block is checked.
        const engine::Text* description =
            expected.linkShown ? popup.linkDescText.Get() : popup.overwrittenDescText.Get();
        EXPECT_EQ(description->text(), "Which data?");
        if (expected.warningShown) {
            EXPECT_EQ(popup.overwrittenWarningText->text(), "Choose soon");
        }
        popup.HideThis();
        host.Step(kFrames);
    }
}

TEST_F(UIAccountSyncTest, ACardShowsItsSourceStageAndGemsAndHidesWithoutASummary) {
    // The single term set here; the source and stage lines are expected in wording the test
    // supplies no term for. With 7 gems, {0} gives "Gems 7".
    engine::Localization::Main().SetTerm("en", "ui_account_card_gem", "Gems {0}");
    const struct { bool local, server; } cases[] = {{true, true}, {true, false}, {false, true}};
    for (const auto& expected : cases) {
        // A bool prints as 1 or 0, so the case with only the local save is traced as "10".
        SCOPED_TRACE(std::to_string(expected.local) + std::to_string(expected.server));
        AccountSyncLayerData data = Counted();
        if (!expected.local) data.Local.reset();
        if (!expected.server) data.Server.reset();
        UIAccountSync& popup = Open(std::move(data));
        EXPECT_EQ(Shown(popup.localCard.root), expected.local);
        EXPECT_EQ(Shown(popup.serverCard.root), expected.server);
        if (expected.local) {
            EXPECT_EQ(popup.localCard.sourceText->text(), "This device (Local)");
            EXPECT_EQ(popup.localCard.levelText->text(), "Stage 3");
            EXPECT_EQ(popup.localCard.gemText->text(), "Gems 7") << "the localised format";
        }
        if (expected.server) {
            EXPECT_EQ(popup.serverCard.sourceText->text(), "Cloud (Server)");
            EXPECT_EQ(popup.serverCard.levelText->text(), "Stage 12");
            EXPECT_EQ(popup.serverCard.gemText->text(), "Gems 40");
        }
        popup.HideThis();
        host.Step(kFrames);
    }
}

// A choice runs only its own side, a frame after the popup closed; a close without a choice runs the
// dismissal once; nothing runs twice, whatever is pressed or closed afterwards.
TEST_F(UIAccountSyncTest, AChoiceRunsItsSideAFrameLaterAndACloseRunsTheDismissalOnce) {
    const struct {
        const char* press;
        int usedServer, keptLocal, dismissed;
    } cases[] = {{"okButton", 1, 0, 0}, {"cancelButton", 0, 1, 0}, {"closeButton", 0, 0, 1}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.press);
        // The cases share one fixture, so counts from the previous case would otherwise add up.
        usedServer = keptLocal = dismissed = 0;
        UIAccountSync& popup = Open(Counted());
        // As a std::string the name is compared by content; two const char pointers would compare
        // addresses.
        const std::string press = expected.press;
        engine::Button* button = press == "okButton"       ? popup.okButton.Get()
                                 : press == "cancelButton" ? popup.cancelButton.Get()
                                                           : popup.closeButtons.at(0).Get();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->gameObject()->name(), press) << "the template names the button as the flows do";
        button->Press();
        // The second press comes before any frame is stepped, while the first is still pending,
        // and must not add a second callback.
        button->Press();
        EXPECT_EQ(usedServer + keptLocal, 0) << "not in the frame of the press";
        host.Step(kFrames);
        EXPECT_FALSE(layers->IsTopLayer(LayerType::AccountSync));
        // Tries all the endings again on the closed popup. After okButton the counts must stay 1,
        // 0, 0 despite the late close, confirm and cancel.
        popup.CloseLayerAsync(true);
        popup.OnOkButtonClick();
        popup.OnCancelButtonClick();
        host.Step(kFrames);
        EXPECT_EQ(usedServer, expected.usedServer);
        EXPECT_EQ(keptLocal, expected.keptLocal);
        EXPECT_EQ(dismissed, expected.dismissed);
    }
}

TEST_F(UIAccountSyncTest, ANewOpenReplacesTheDataAndAnOpenWithoutDataChangesNothing) {
    UIAccountSync& popup = Open(Counted());
    // No new data has been supplied since Open, so the title must survive this call.
    popup.InitData();
    EXPECT_EQ(popup.titleText->text(), "Choose your save");
    popup.HideThis();
    host.Step(kFrames);
    ASSERT_EQ(dismissed, 1);

    AccountSyncLayerData next = Counted(AccountSyncMode::Link);
    next.Title = "Account";
    // If the first popup's callback were kept when the data is replaced, closing the second would
    // raise dismissed from 1 to 2.
    next.OnDismissed = {};
    UIAccountSync& again = Open(std::move(next));
    EXPECT_EQ(again.titleText->text(), "Account");
    again.HideThis();
    host.Step(kFrames);
    EXPECT_EQ(dismissed, 1) << "the second popup has no dismissal of its own";
}

}  // namespace
}  // namespace game
