/*
 * Checks how a short notice is shown, fades and goes. The host steps 0.1 s a frame and the fade
 * lasts 0.2 s, so a fade takes two steps: half way after the first, hidden after the second.
 * Hidden is read from the canvas being switched off; the same notice can be shown again, and a new
 * show cancels a fade under way.
 */
#include "ui/layers/ui_popup_feedback_layer.h"

#include <gtest/gtest.h>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

// A shown notice with its title and message, stepped at a tenth of a second a frame.
class UIPopupFeedbackLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* object = engine::GameObject::Create("notice");
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::CanvasGroup>();
        notice = object->AddComponent<UIPopupFeedbackLayer>();
        notice->titleTxt = TextNode(*object, "Title");
        notice->contentTxt = TextNode(*object, "Content");
        notice->Reset();
        // Shown here, so each test starts from a visible notice.
        notice->ShowLayerAsync();
    }
    static engine::Text* TextNode(engine::GameObject& parent, const char* name) {
        engine::GameObject* node = engine::GameObject::Create(name);
        node->transform()->SetParent(parent.transform(), false);
        node->AddComponent<engine::RectTransform>();
        return node->AddComponent<engine::Text>();
    }
    bool Visible() const { return notice->canvas()->enabled(); }

    engine::TestHost host{{.frameSeconds = 0.1f}};
    UIPopupFeedbackLayer* notice = nullptr;
};

TEST_F(UIPopupFeedbackLayerTest, TheTitleShowsOnlyWhenThereIsOne) {
    notice->InitData({.Title = "Careful", .Content = "Not enough gems"});
    EXPECT_TRUE(notice->titleTxt->gameObject()->activeSelf());
    EXPECT_EQ(notice->titleTxt->text(), "Careful");
    // No title this time, so the node that still showed Careful has to be switched off.
    notice->InitData({.Content = "Saved"});
    EXPECT_FALSE(notice->titleTxt->gameObject()->activeSelf());
    EXPECT_EQ(notice->contentTxt->text(), "Saved");
}

TEST_F(UIPopupFeedbackLayerTest, HidingFadesOutInItsDurationTakingNoTouchMeanwhile) {
    engine::CanvasGroup* group = notice->canvasGroup();
    notice->HideLayerAsync();
    EXPECT_TRUE(notice->fading());
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    host.Step();
    EXPECT_TRUE(Visible()) << "half way";
    EXPECT_GT(group->alpha(), 0);
    EXPECT_LT(group->alpha(), 1);
    // Had this begun the fade again, the one step below would not end it.
    notice->HideLayerAsync();  // ignored while fading
    host.Step();
    EXPECT_FALSE(notice->fading());
    EXPECT_FALSE(Visible()) << "hidden once 0.2 s have passed";

    notice->ShowLayerAsync();
    notice->HideLayerAsync();
    host.Step();
    notice->ShowLayerAsync();  // a new show stops the fade
    // 0.3 s more, past the end of the stopped fade; had it gone on, the canvas would be off.
    host.Step(3);
    EXPECT_TRUE(Visible());
    EXPECT_FLOAT_EQ(group->alpha(), 1);
}

// The dim takes every touch over the screens: a tap on it, or on the message, is how a player sends the
// notice away.
TEST_F(UIPopupFeedbackLayerTest, ATapOnItsDimOrItsMessageHidesIt) {
    for (const char* tapped : {"Dim", "Panel"}) {
        SCOPED_TRACE(tapped);
        engine::GameObject* node = engine::GameObject::Create(tapped);
        node->transform()->SetParent(notice->transform(), false);
        node->AddComponent<engine::RectTransform>();
        notice->dismissButtons.emplace_back() = node->AddComponent<engine::Button>();
    }
    // The buttons came after the notice was enabled, so it is switched off and on to take up their
    // presses.
    notice->gameObject()->SetActive(false);
    notice->gameObject()->SetActive(true);
    for (const auto& button : notice->dismissButtons) {
        notice->ShowLayerAsync();
        host.Step();
        button->Press();
        EXPECT_TRUE(notice->fading());
        host.Step(3);
        EXPECT_FALSE(Visible());
    }
}

TEST_F(UIPopupFeedbackLayerTest, WithoutAFadeDurationItHidesAtOnceAndADestroyedNoticeIsLeftAlone) {
    // With no duration the canvas is off before the call returns; no frame is stepped.
    notice->fadeOutDuration = 0;
    notice->HideLayerAsync();
    EXPECT_FALSE(Visible());

    notice->fadeOutDuration = 0.2f;
    notice->ShowLayerAsync();
    notice->HideLayerAsync();
    // Destroyed with the fade under way; the five steps, 0.5 s, run past its 0.2 s. There is
    // nothing left to compare, so the test passes by getting through them.
    engine::Destroy(notice->gameObject());
    host.Step(5);  // nothing steps a fade of a notice that is gone
}

}  // namespace
}  // namespace game
