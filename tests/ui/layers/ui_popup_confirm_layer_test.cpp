/*
 * Drives the confirm popup through a layer manager: SetUp puts a template in a catalogue, Open
 * shows a copy of it with the given data, and the tests press the copy's buttons. OK and Cancel do
 * not run their actions at once but in a later frame, so a test steps the host between a press and
 * its counts. The closures of Counted share three counters in the fixture, and a loop that opens
 * the popup repeatedly sets them back itself.
 */
#include "ui/layers/ui_popup_confirm_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Used for opening, for closing and for the wait on a delayed action alike, so it has to cover the
// longest of the three.
constexpr int kConfirmOpenFrames = 3;

// A layer manager whose confirm popup has its texts, its two buttons side by side and one close button.
class UIPopupConfirmLayerTest : public ::testing::Test {
protected:
    // Terms the popup and the manager fall back on, such as btn_yes and btn_no, sit beside those
    // the tests pass in; the expected texts below are these translations.
    void SetUp() override {
        engine::Localization::Main().SetTerm("en", "btn_yes", "Yes");
        engine::Localization::Main().SetTerm("en", "btn_no", "No");
        engine::Localization::Main().SetTerm("en", "title_term", "Translated title");
        engine::Localization::Main().SetTerm("en", "ok_term", "Translated OK");
        engine::Localization::Main().SetTerm("en", "ui_popup_notify_title", "Notice");
        engine::Localization::Main().SetTerm("en", "btn_ok", "OK");
        engine::Localization::Main().SetTerm("en", "notice_term", "Translated notice");
        engine::Localization::Main().SetTerm("en", "ui_popup_noti_last_chance", "Leave anyway?");
        auto catalogue = std::make_shared<testing::LayerCatalogue>();
        // This is the template; the presses and checks go to the copy that Open returns.
        popup = static_cast<UIPopupConfirmLayer*>(
            catalogue->Add(LayerType::PopupConfirmLayer, [this](engine::GameObject& object, LayerType) {
                auto* layer = object.AddComponent<UIPopupConfirmLayer>();
                layer->titleText = TextUnder(object, "Title");
                layer->contentText = TextUnder(object, "Content");
                engine::GameObject* buttons = Node(object, "Buttons");
                // Cancel is made before OK, so it is the first child of Buttons; the sibling
                // indexes in the first test count within this node.
                layer->cancelButton = Node(*buttons, "Cancel")->AddComponent<engine::Button>();
                layer->okButton = Node(*buttons, "Ok")->AddComponent<engine::Button>();
                layer->okText = TextUnder(*layer->okButton->gameObject(), "Label");
                layer->cancelText = TextUnder(*layer->cancelButton->gameObject(), "Label");
                // emplace_back returns the new, empty link, which is then pointed at the button.
                layer->closeButtons.emplace_back() = Node(object, "Close")->AddComponent<engine::Button>();
                return layer;
            }));
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
    }

    static engine::GameObject* Node(engine::GameObject& parent, const char* name) {
        engine::GameObject* node = engine::GameObject::Create(name);
        node->transform()->SetParent(parent.transform(), false);
        node->AddComponent<engine::RectTransform>();
        return node;
    }
    static engine::Text* TextUnder(engine::GameObject& parent, const char* name) {
        return Node(parent, name)->AddComponent<engine::Text>();
    }

    // The popup the manager shows (a copy of the template), open with data.
    UIPopupConfirmLayer& Open(PopupConfirmLayerData data) {
        layers->ShowPopupConfirmLayer(std::move(data));
        host.Step(kConfirmOpenFrames);
        return *static_cast<UIPopupConfirmLayer*>(layers->GetLayerBase(LayerType::PopupConfirmLayer));
    }
    // Counts of OK, Cancel and dismissal, with the data that raises them.
    PopupConfirmLayerData Counted() {
        // The closures hold this fixture, not copies of the counts, so a press on any copy of the
        // popup is seen in the same three members.
        return {.OnOkClick = engine::Action::Closure([this] { ++oks; }),
                .OnCancelClick = engine::Action::Closure([this] { ++cancels; }),
                .OnDismissed = engine::Action::Closure([this] { ++dismissals; })};
    }

    engine::TestHost host;
    UIPopupConfirmLayer* popup = nullptr;
    LayerManager* layers = nullptr;
    int oks = 0;
    int cancels = 0;
    int dismissals = 0;
};

TEST_F(UIPopupConfirmLayerTest, ATermBeatsItsTextAndTheButtonsDefaultToYesAndNo) {
    // The title and OK get a term and a text, the message a text alone, and Cancel neither, so one
    // opening covers term, text and default.
    PopupConfirmLayerData data;
    data.TitleTerm = "title_term";
    data.Title = "Literal title";
    data.Content = "Literal message";
    data.OkTerm = "ok_term";
    data.OkText = "Literal OK";
    UIPopupConfirmLayer& shown = Open(std::move(data));
    EXPECT_EQ(shown.titleText->text(), "Translated title");
    EXPECT_EQ(shown.contentText->text(), "Literal message");
    EXPECT_EQ(shown.okText->text(), "Translated OK");
    EXPECT_EQ(shown.cancelText->text(), "No");
    EXPECT_EQ(shown.okButton->transform()->GetSiblingIndex(), 1) << "Cancel first, OK last";

    // Closed and stepped first, so the second data goes to a popup opened anew.
    shown.HideThis();
    host.Step(kConfirmOpenFrames);
    UIPopupConfirmLayer& reversed = Open({.IsReverseButton = true});
    EXPECT_EQ(reversed.okText->text(), "Yes");
    EXPECT_EQ(reversed.okButton->transform()->GetSiblingIndex(), 0) << "reversed: OK first";
}

TEST_F(UIPopupConfirmLayerTest, OkAndCancelRunTheirActionAFrameLaterAndNeverTheDismissal) {
    const struct {
        const char* press;
        int oks, cancels, dismissals;
    } cases[] = {{"ok", 1, 0, 0}, {"cancel", 0, 1, 0}, {"close", 0, 0, 1}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.press);
        // The fixture lasts for the whole loop, so the counts of the last press have to go.
        oks = cancels = dismissals = 0;
        UIPopupConfirmLayer& shown = Open(Counted());
        const std::string press = expected.press;
        if (press == "ok") shown.okButton->Press();
        if (press == "cancel") shown.cancelButton->Press();
        if (press == "close") shown.closeButtons[0]->Press();
        // Dismissals are left out of the sum: this holds OK and Cancel to the delay and says
        // nothing of when a dismissal runs.
        EXPECT_EQ(oks + cancels, 0) << "not in the frame of the press";
        host.Step(kConfirmOpenFrames);
        shown.CloseLayerAsync(true);  // a further close runs nothing more
        EXPECT_EQ(oks, expected.oks);
        EXPECT_EQ(cancels, expected.cancels);
        EXPECT_EQ(dismissals, expected.dismissals);
    }
}

// Opened again without data, the popup offers no action: OK cannot run an earlier confirmation again.
TEST_F(UIPopupConfirmLayerTest, AReopenWithoutDataOffersNoAction) {
    UIPopupConfirmLayer& shown = Open(Counted());
    shown.okButton->Press();
    host.Step(kConfirmOpenFrames);
    ASSERT_EQ(oks, 1);

    // InitData without arguments drops the data, and with no actions to offer both buttons are
    // hidden.
    shown.InitData();
    EXPECT_FALSE(shown.data());
    EXPECT_FALSE(shown.okButton->gameObject()->activeSelf());
    EXPECT_FALSE(shown.cancelButton->gameObject()->activeSelf());
    // Called directly, as the button is hidden by now; with no data it must run nothing.
    shown.OnOkButtonClick();
    host.Step(kConfirmOpenFrames);
    EXPECT_EQ(oks, 1) << "the earlier action is gone";
}

// The layer manager's two ready-made confirmations: a notice by message key (OK alone) and the last-chance
// question, whose OK and Cancel run the caller's actions.
TEST_F(UIPopupConfirmLayerTest, TheNoticeByTermAndTheLastChanceQuestionShowTheirTextsAndActions) {
    layers->hasLayerRoot = false;  // each popup's group closes on the choice
    layers->ShowPopupNotifyLayerByTerm("notice_term");
    host.Step(kConfirmOpenFrames);
    // Casting null gives null, so the assertion below still catches a popup that did not open.
    auto* shown = static_cast<UIPopupConfirmLayer*>(layers->GetLayerBase(LayerType::PopupConfirmLayer));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->titleText->text(), "Notice");
    EXPECT_EQ(shown->contentText->text(), "Translated notice");
    // From btn_ok; a confirmation opened with no OK text of its own says Yes.
    EXPECT_EQ(shown->okText->text(), "OK");
    EXPECT_TRUE(shown->okButton->gameObject()->activeSelf());
    EXPECT_FALSE(shown->cancelButton->gameObject()->activeSelf());
    shown->okButton->Press();
    host.Step(kConfirmOpenFrames);

    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "ok" : "cancel");
        oks = cancels = 0;
        layers->ShowPopupLastChange(engine::Action::Closure([this] { ++oks; }),
                                    engine::Action::Closure([this] { ++cancels; }));
        host.Step(kConfirmOpenFrames);
        // Looked up again after each opening, since the manager decides which popup it shows.
        shown = static_cast<UIPopupConfirmLayer*>(layers->GetLayerBase(LayerType::PopupConfirmLayer));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->titleText->text(), "Notice");
        EXPECT_EQ(shown->contentText->text(), "Leave anyway?");
        EXPECT_TRUE(shown->cancelButton->gameObject()->activeSelf());
        (ok ? shown->okButton : shown->cancelButton)->Press();
        host.Step(kConfirmOpenFrames);
        // Each pass expects exactly one action: OK gives 1 and 0, Cancel 0 and 1.
        EXPECT_EQ(oks, ok ? 1 : 0);
        EXPECT_EQ(cancels, ok ? 0 : 1);
    }
}

}  // namespace
}  // namespace game
