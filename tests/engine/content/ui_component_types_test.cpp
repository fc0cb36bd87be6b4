/*
 * Loads JSON templates through a library that knows the UI component types and compares the
 * components built from them with the document. One screen covers accepted fields, a table of
 * small documents covers refused ones, and a scroll list covers a field that refers to another
 * object. For that last kind the path in the document has to become a pointer inside the template,
 * and in a copy a pointer to the copy's own object. Each test gets a new host and library from the
 * fixture, so templates do not carry over between tests.
 */
#include "engine/content/ui_component_types.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "engine/content/template_library.h"
#include "engine/host.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/vertical_layout_group.h"

namespace engine {
namespace {

// Returns the filled registry by value, so that the fixture can build its library in a member
// initialiser.
ComponentTypes UiTypes() {
    ComponentTypes types;
    RegisterUIComponentTypes(types);
    return types;
}

class UIComponentTypesTest : public ::testing::Test {
protected:
    // The order of these two counts: members are constructed as declared and destroyed in reverse,
    // so the library is created after the host and goes before it.
    Host host;
    TemplateLibrary library{UiTypes()};
};

// "Bar" puts an Image, a Button and a Slider on one object because the test also checks how they
// act together. The slider's value agrees with the image's fillAmount: 2 in the range 1 to 5 is (2
// - 1) / (5 - 1) = 0.25. Changing one without the other could break the fillAmount check if the
// slider drives the image.
const char* kScreen = R"({"templates": [{
  "name": "Screen",
  "components": [{"type": "Canvas", "fields": {"sortingOrder": 4, "overrideSorting": true}},
                 {"type": "CanvasGroup", "fields": {"alpha": 0.5, "interactable": false, "blocksRaycasts": false}}],
  "children": [
    {"name": "Bar", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                           "anchoredPosition": [0, -20], "sizeDelta": [-40, 30]}},
      {"type": "Image", "fields": {"sprite": "bar", "color": [1, 0, 0, 0.5], "raycastTarget": false,
                                   "type": "Filled", "fillMethod": "Horizontal", "fillOrigin": 1,
                                   "fillAmount": 0.25}},
      {"type": "Button", "fields": {"interactable": false}},
      {"type": "Slider", "fields": {"minValue": 1, "maxValue": 5, "value": 2}}]},
    {"name": "Label", "components": [
      {"type": "RectTransform"},
      {"type": "Text", "fields": {"text": "Hi", "fontSize": 30, "alignment": "MiddleRight", "fontStyle": "Bold",
                                  "color": [0, 1, 0, 1], "wrap": false}},
      {"type": "Toggle", "fields": {"isOn": true}}]},
    {"name": "Row", "components": [
      {"type": "RectTransform"},
      {"type": "HorizontalLayoutGroup", "fields": {"padding": [1, 2, 3, 4], "spacing": 8,
                                                   "childAlignment": "UpperCenter", "childControlWidth": true}}]},
    {"name": "Cells", "components": [
      {"type": "RectTransform"},
      {"type": "GridLayoutGroup", "fields": {"cellSize": [50, 60], "spacing": [2, 3], "startCorner": "LowerRight",
                                             "constraint": "FixedColumnCount", "constraintCount": 3}}]}]
}]})";

TEST_F(UIComponentTypesTest, AScreenReadsEveryComponentsFields) {
    const TemplateLibrary::LoadReport report = library.Load(nlohmann::json::parse(kScreen), "test");
    // A single wrong field refuses the whole template, so this stops the test before the lookups
    // below, and the message shows the first field at fault.
    ASSERT_TRUE(report.errors.empty()) << report.errors[0];
    GameObject* screen = library.Find("Screen");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetComponent<Canvas>()->sortingOrder(), 4);
    EXPECT_TRUE(screen->GetComponent<Canvas>()->overrideSorting());
    EXPECT_FLOAT_EQ(screen->GetComponent<CanvasGroup>()->alpha(), 0.5f);
    EXPECT_FALSE(screen->GetComponent<CanvasGroup>()->interactable());
    EXPECT_FALSE(screen->GetComponent<CanvasGroup>()->blocksRaycasts());

    GameObject* bar = screen->transform()->Find("Bar")->gameObject();
    const auto* rect = bar->GetComponent<RectTransform>();
    EXPECT_EQ(rect->anchorMin(), Vector2(0, 1));
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(rect->pivot(), Vector2(0.5f, 1));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, -20));
    EXPECT_EQ(rect->sizeDelta(), Vector2(-40, 30));
    const auto* image = bar->GetComponent<Image>();
    EXPECT_EQ(image->sprite(), "bar");
    // The Button on this object is not interactable, yet the image keeps its own red: no theme is
    // set here to give the button a disabled colour.
    EXPECT_EQ(image->color(), Vector4(1, 0, 0, 0.5f));
    EXPECT_FALSE(image->raycastTarget());
    EXPECT_EQ(image->type(), ImageType::Filled);
    EXPECT_EQ(image->fillMethod(), FillMethod::Horizontal);
    EXPECT_EQ(image->fillOrigin(), 1);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    EXPECT_FALSE(bar->GetComponent<Button>()->interactable());
    EXPECT_EQ(bar->GetComponent<Button>()->normalColor(), image->color()) << "the button keeps the colour";
    EXPECT_FLOAT_EQ(bar->GetComponent<Slider>()->minValue(), 1);
    EXPECT_FLOAT_EQ(bar->GetComponent<Slider>()->maxValue(), 5);
    EXPECT_FLOAT_EQ(bar->GetComponent<Slider>()->value(), 2);
    // The document names no fill image for the slider; it picks up the Image of type Filled on its
    // own object.
    EXPECT_EQ(bar->GetComponent<Slider>()->fillImage(), bar->GetComponent<Image>()) << "its Filled image";

    GameObject* label = screen->transform()->Find("Label")->gameObject();
    const auto* text = label->GetComponent<Text>();
    EXPECT_EQ(text->text(), "Hi");
    EXPECT_FLOAT_EQ(text->fontSize(), 30);
    EXPECT_EQ(text->alignment(), TextAlignment::MiddleRight);
    EXPECT_EQ(text->fontStyle(), FontStyles::Bold);
    EXPECT_EQ(text->color(), Vector4(0, 1, 0, 1));
    EXPECT_FALSE(text->wrap());
    EXPECT_TRUE(label->GetComponent<Toggle>()->isOn());

    const auto* row = screen->transform()->Find("Row")->gameObject()->GetComponent<HorizontalLayoutGroup>();
    // The four numbers fill RectOffset in the order written. The extra parentheses are needed
    // because the macro would otherwise take the commas inside the braces as separators between
    // its arguments.
    EXPECT_EQ(row->padding(), (RectOffset{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(row->spacing(), 8);
    EXPECT_EQ(row->childAlignment(), TextAnchor::UpperCenter);
    EXPECT_TRUE(row->childControlWidth());
    const auto* grid = screen->transform()->Find("Cells")->gameObject()->GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid->cellSize(), Vector2(50, 60));
    EXPECT_EQ(grid->spacing(), Vector2(2, 3));
    EXPECT_EQ(grid->startCorner(), GridLayoutGroup::Corner::LowerRight);
    EXPECT_EQ(grid->constraint(), GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->constraintCount(), 3);
}

TEST_F(UIComponentTypesTest, AWrongFieldRefusesTheScreenNamingIt) {
    // One wrong field per row. Enum names have to match in full: "Middle" is refused although
    // MiddleRight exists, and "Preferred" although PreferredSize does. In the second row the inner
    // "type" is the Image's own field and not the component's type. The last row is well formed
    // and fails only because its path leads to no object, so its expected text holds the reason
    // without a field path.
    const struct {
        const char* component;
        const char* error;
    } cases[] = {
        {R"({"type": "Image", "fields": {"sprit": "a"}})", "components[0].fields.sprit: no such field"},
        {R"({"type": "Image", "fields": {"type": "Tiled"}})",
         "components[0].fields.type: no such value 'Tiled'"},
        {R"({"type": "Text", "fields": {"alignment": "Middle"}})",
         "components[0].fields.alignment: no such value 'Middle'"},
        {R"({"type": "RectTransform", "fields": {"pivot": [1]}})",
         "components[0].fields.pivot: expected two numbers"},
        {R"({"type": "CanvasGroup", "fields": {"alpha": "half"}})",
         "components[0].fields.alpha: expected a number"},
        {R"({"type": "VerticalLayoutGroup", "fields": {"padding": [1, 2]}})",
         "components[0].fields.padding: expected four whole numbers"},
        {R"({"type": "GridLayoutGroup", "fields": {"startAxis": "Diagonal"}})",
         "components[0].fields.startAxis: no such value 'Diagonal'"},
        {R"({"type": "ContentSizeFitter", "fields": {"verticalFit": "Preferred"}})",
         "components[0].fields.verticalFit: no such value 'Preferred'"},
        {R"({"type": "ScrollRect", "fields": {"content": "Missing"}})", "no object at 'Missing'"},
    };
    for (const auto& c : cases) {
        // The first piece is made a std::string because + cannot join two C strings; the rest is
        // then appended to it.
        const std::string document =
            std::string(R"({"templates": [{"name": "Bad", "components": [)") + c.component + "]}]}";
        const TemplateLibrary::LoadReport report = library.Load(nlohmann::json::parse(document), "test");
        // Exactly one error per document. The assertion ends the test on a mismatch, so errors[0]
        // below exists whenever it is read.
        ASSERT_EQ(report.errors.size(), 1u) << c.component;
        // Searched for as a part of the message, since the whole message also says which template
        // it is about.
        EXPECT_NE(report.errors[0].find(c.error), std::string::npos) << report.errors[0];
        // Nothing of a refused template is kept, which is also why each round can use the name
        // "Bad" again in the same library.
        EXPECT_EQ(library.Find("Bad"), nullptr);
    }
}

// A list whose content grows with its rows, in a clipping viewport that scrolls it vertically.
const char* kList = R"({"templates": [{
  "name": "List",
  "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}}],
  "children": [
    {"name": "Viewport", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "RectMask2D"},
      {"type": "ScrollRect", "fields": {"content": "Viewport/Content", "horizontal": false, "inertia": false}}],
     "children": [
      {"name": "Content", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                             "sizeDelta": [0, 0]}},
        {"type": "VerticalLayoutGroup", "fields": {"childControlHeight": false, "childForceExpandHeight": false}},
        {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}],
       "children": [
        {"name": "Row0", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 150]}}]},
        {"name": "Row1", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 150]}}]}]}]}]
}]})";

// The numbers follow from the document: the viewport stretches over the list and is 100 high, the
// two rows are 150 each, so the content is 300 high and can scroll by 300 - 100 = 200.
TEST_F(UIComponentTypesTest, AScrollListLinksItsContentAndACopyScrollsItsOwn) {
    const TemplateLibrary::LoadReport report = library.Load(nlohmann::json::parse(kList), "test");
    ASSERT_TRUE(report.errors.empty()) << report.errors[0];
    GameObject* list = library.Find("List");
    ASSERT_NE(list, nullptr);
    GameObject* viewport = list->transform()->Find("Viewport")->gameObject();
    EXPECT_NE(viewport->GetComponent<RectMask2D>(), nullptr);
    const auto* scroll = viewport->GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // The path "Viewport/Content" is read from the root of the template, although the ScrollRect
    // carrying it sits on "Viewport" itself.
    EXPECT_EQ(scroll->content(),
              list->transform()->Find("Viewport/Content")->gameObject()->GetComponent<RectTransform>());
    EXPECT_FALSE(scroll->horizontal());
    // Not set in the document, so this is the component's default; only horizontal was switched
    // off.
    EXPECT_TRUE(scroll->vertical());
    EXPECT_FALSE(scroll->inertia());
    EXPECT_EQ(scroll->viewport(), viewport->GetComponent<RectTransform>()) << "none set: its own rectangle";
    EXPECT_EQ(list->transform()
                  ->Find("Viewport/Content")
                  ->gameObject()
                  ->GetComponent<ContentSizeFitter>()
                  ->verticalFit(),
              ContentSizeFitter::FitMode::PreferredSize);

    // Instantiated through the library by name, with a default position and no rotation.
    GameObject* copy = library.Instantiate("List", {}, IdentityRotation());
    ASSERT_NE(copy, nullptr);
    // Both are looked up from the copy's root, so the comparison below is between objects of the
    // copy. A link copied as a bare pointer would still lead to the template, and scrolling one
    // list would then move the content of the template.
    auto* copied = copy->transform()->Find("Viewport")->gameObject()->GetComponent<ScrollRect>();
    auto* copiedContent =
        copy->transform()->Find("Viewport/Content")->gameObject()->GetComponent<RectTransform>();
    EXPECT_EQ(copied->content(), copiedContent) << "the copy moves its own content, not the template's";
    // Has to come before scrolling. The document gives the content a height of 0, and only a
    // layout pass lets the ContentSizeFitter set the real one; until then there is nothing to
    // scroll.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*copiedContent);
    // 150 + 150, with no spacing or padding given. childControlHeight is false, so the rows keep
    // the heights from their own sizeDelta.
    EXPECT_FLOAT_EQ(copiedContent->rect().height, 300) << "the content grew with its rows";
    // The normalised position counts from the bottom, so 0 is the end of the list. The content
    // hangs from the top edge by anchor and pivot, and so moves up by the 200 that do not fit.
    copied->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(copiedContent->anchoredPosition().y, 200) << "scrolled to the bottom";
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, 0) << "the template stays";
}

}  // namespace
}  // namespace engine
