// The row builders every tab of the development tool uses.
#include <utility>

#include "development_tool/development_tool_controller.h"
#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {
namespace {

// Builds the UI objects that the tool's rows are assembled from. CreateChild makes a bare object
// with a rect, LayoutElementOf and SizeElement give it a size for layout groups, and the text,
// button and input builders add components on top. Those three also enter what they make in
// controls_, newest last. Code that reuses a label for something else edits or removes that last
// entry straight after CreateText, so no other control may be registered in between. Labels and
// inputs draw with font_ when it is set and with the default font otherwise.
constexpr engine::Vector4 kSectionTitleColour{0.78f, 0.9f, 1.0f, 1.0f};
constexpr engine::Vector4 kSectionDescriptionColour{0.8f, 0.85f, 0.9f, 1.0f};

}  // namespace

// A null parent is allowed: the object is then created with a null scene and left without a
// parent. The RectTransform added here is what SetRect and Stretch later look up, so objects that
// go to them should come from this method.
engine::GameObject* DevelopmentToolController::CreateChild(engine::Transform* parent,
                                                           const std::string& name) {
    engine::GameObject* object =
        engine::GameObject::Create(name, parent != nullptr ? parent->gameObject()->scene() : nullptr);
    if (parent != nullptr) object->transform()->SetParent(parent, false);
    object->AddComponent<engine::RectTransform>();
    return object;
}

// Reuses an element that is already there, so successive calls tune one set of sizes. AddButton
// depends on this to replace the minimum height CreateButton has set.
engine::LayoutElement* DevelopmentToolController::LayoutElementOf(engine::GameObject* object) {
    auto* element = object->GetComponent<engine::LayoutElement>();
    return element != nullptr ? element : object->AddComponent<engine::LayoutElement>();
}

// Zero or less means "not fixed", but differently per axis: a width of 0 makes the object share
// the leftover width, while a height of 0 changes nothing. So (340, 0) pins the width at 340 and
// keeps the present height, and (0, 64) stretches sideways at a height of 64. The element is
// returned so that a caller can go on adjusting it.
engine::LayoutElement* DevelopmentToolController::SizeElement(engine::GameObject* object, float width,
                                                              float height) {
    engine::LayoutElement* element = LayoutElementOf(object);
    if (width > 0) {
        element->SetMinWidth(width);
        element->SetPreferredWidth(width);
    } else {
        element->SetFlexibleWidth(1);
    }
    // An earlier minimum height, such as the one CreateText sets, stays in force when no height is
    // given.
    if (height > 0) {
        element->SetMinHeight(height);
        element->SetPreferredHeight(height);
    }
    return element;
}

// The panel is not entered in controls_. Callers that need to tell panels apart rename it
// afterwards, before adding an input, because CreateInput registers under its parent's name.
engine::GameObject* DevelopmentToolController::CreatePanel(engine::Transform* parent,
                                                           engine::Vector4 colour) {
    engine::GameObject* panel = CreateChild(parent, "Panel");
    panel->AddComponent<engine::Image>()->SetColor(colour);
    Stretch(panel);
    return panel;
}

// The object must already have a RectTransform; the lookup result is used without a check.
void DevelopmentToolController::SetRect(engine::GameObject* object, engine::Vector2 anchorMin,
                                        engine::Vector2 anchorMax, engine::Vector2 anchoredPosition,
                                        engine::Vector2 sizeDelta) {
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetAnchoredPosition(anchoredPosition);
    rect->SetSizeDelta(sizeDelta);
}

// Anchors at opposite corners with no offset and no size difference make the object cover its
// parent's whole rect.
void DevelopmentToolController::Stretch(engine::GameObject* object) {
    SetRect(object, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
}

// Passes two alignments through and turns every other value into UpperLeft, so a caller that wants
// another alignment needs a case here first.
engine::TextAlignment DevelopmentToolController::ToTmpAlignment(engine::TextAlignment alignment) {
    switch (alignment) {
        case engine::TextAlignment::MiddleLeft:
        case engine::TextAlignment::MiddleCenter:
            return alignment;
        default:
            return engine::TextAlignment::UpperLeft;
    }
}

// The text is both what is drawn and what the control is registered under.
engine::Text* DevelopmentToolController::CreateText(engine::Transform* parent, const std::string& text,
                                                    float fontSize, engine::TextAlignment alignment) {
    engine::GameObject* object = CreateChild(parent, "Text");
    auto* label = object->AddComponent<engine::Text>();
    label->SetFont(font_ ? font_ : engine::Font::Default());
    label->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    label->SetFontSize(fontSize);
    label->SetAlignment(ToTmpAlignment(alignment));
    label->SetWrap(true);
    label->SetOverflowMode(engine::TextOverflowModes::Overflow);
    label->SetMargin({8.0f, 0.0f, 8.0f, 0.0f});
    // A label must not catch the pointer, or a caption would take the clicks meant for the button
    // under it.
    label->SetRaycastTarget(false);
    label->SetText(text);
    // The 16 is room around a single line: size 27 gives a minimum height of 43.
    LayoutElementOf(object)->SetMinHeight(fontSize + 16);
    Register(DevelopmentToolControlKind::Label, text, object);
    return label;
}

// The object is named and registered by its label. The caption goes through CreateText for its
// styling, which also registers it, so that entry is taken off again before the button adds its
// own.
engine::Button* DevelopmentToolController::CreateButton(engine::Transform* parent, const std::string& label,
                                                        std::function<void()> action,
                                                        engine::Vector4 colour) {
    engine::GameObject* object = CreateChild(parent, label);
    object->AddComponent<engine::Image>()->SetColor(colour);
    auto* button = object->AddComponent<engine::Button>();
    LayoutElementOf(object)->SetMinHeight(55);
    engine::Text* caption = CreateText(object->transform(), label, 27, engine::TextAlignment::MiddleCenter);
    controls_.pop_back();  // the caption is the button's, not a control of its own
    // The button has no layout group to place its caption, so the caption is stretched over it by
    // its anchors.
    Stretch(caption->gameObject());
    button->onClick().AddListener(engine::Delegate<>::Closure(object, std::move(action)));
    Register(DevelopmentToolControlKind::Button, label, object);
    return button;
}

// Minimum and preferred size get the same value, so a row neither squeezes the button below it nor
// asks for more. The height replaces CreateButton's 55, even when it is smaller, such as 42. Zero
// has no special meaning here, unlike in SizeElement.
engine::Button* DevelopmentToolController::AddButton(engine::Transform* parent, const std::string& label,
                                                     std::function<void()> action, engine::Vector4 colour,
                                                     float width, float height) {
    engine::Button* button = CreateButton(parent, label, std::move(action), colour);
    engine::LayoutElement* element = LayoutElementOf(button->gameObject());
    element->SetMinWidth(width);
    element->SetPreferredWidth(width);
    element->SetMinHeight(height);
    element->SetPreferredHeight(height);
    return button;
}

// The control is registered under the parent's name, not its own, so a row has to be given its
// name before its input is created.
engine::InputField* DevelopmentToolController::CreateInput(engine::Transform* parent, const std::string& text,
                                                           bool password) {
    engine::GameObject* object = CreateChild(parent, "Input");
    object->AddComponent<engine::Image>()->SetColor({0.78f, 0.84f, 0.86f, 1.0f});
    LayoutElementOf(object)->SetMinHeight(55);
    engine::GameObject* area = CreateChild(object->transform(), "Text Area");
    area->AddComponent<engine::RectMask2D>();
    // The text area is 32 narrower and 14 lower than the field: a field 55 high leaves 41 for
    // text. The mask cuts off whatever runs past that.
    SetRect(area, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-32.0f, -14.0f});

    // Built by hand and not with CreateText, which would add both inner labels to controls_ as
    // controls of their own.
    auto makeLabel = [&](const char* name, engine::Vector4 colour, bool wrap) {
        engine::GameObject* child = CreateChild(area->transform(), name);
        Stretch(child);
        auto* label = child->AddComponent<engine::Text>();
        label->SetFont(font_ ? font_ : engine::Font::Default());
        label->SetFontSize(20);
        label->SetAlignment(engine::TextAlignment::MiddleLeft);
        label->SetColor(colour);
        label->SetWrap(wrap);
        label->SetRaycastTarget(false);
        return label;
    };
    engine::Text* placeholder = makeLabel("Placeholder", {0.36f, 0.44f, 0.51f, 1.0f}, true);
    // Password text stays on one line; other text may wrap.
    engine::Text* shown = makeLabel("Text", {0.1f, 0.15f, 0.2f, 1.0f}, !password);

    auto* input = object->AddComponent<engine::InputField>();
    input->textComponent = shown;
    input->placeholder = placeholder;
    input->SetContentType(password ? engine::InputField::ContentType::Password
                                   : engine::InputField::ContentType::Standard);
    // Filling in the starting value is not an edit, so it is set without a notification.
    input->SetTextWithoutNotify(text);
    Register(DevelopmentToolControlKind::Input, parent->gameObject()->name(), object);
    return input;
}

// Turns a fresh label into a read-only control by changing the kind of the newest entry in
// controls_, which is the one CreateText has just added. The object takes the bare label as its
// name, while the entry was registered with the joined "label — value" text.
engine::Text* DevelopmentToolController::CreateReadOnlyRow(engine::Transform* parent,
                                                           const std::string& label,
                                                           const std::string& value) {
    engine::Text* text = CreateText(parent, label + " — " + value, 27, engine::TextAlignment::MiddleLeft);
    text->gameObject()->SetName(label);
    controls_.back().kind = DevelopmentToolControlKind::ReadOnly;
    engine::LayoutElement* element = LayoutElementOf(text->gameObject());
    element->SetMinHeight(60);
    element->SetPreferredHeight(60);
    return text;
}

void DevelopmentToolController::CreateSectionHeader(const std::string& title,
                                                    const std::string& description) {
    engine::Text* heading = CreateText(Content(), title, 30, engine::TextAlignment::MiddleLeft);
    heading->SetFontStyle(engine::FontStyles::Bold);
    // The default font has a bold face of its own; a font set for the tool draws as it is.
    if (font_ == engine::Font::Default()) heading->SetFont(engine::Font::DefaultBold());
    heading->SetColor(kSectionTitleColour);
    CreateText(Content(), description, 22, engine::TextAlignment::MiddleLeft)
        ->SetColor(kSectionDescriptionColour);
}

// Returns the transform that callers put their cells under. Width is not force-expanded, so cells
// keep the widths their layout elements ask for: three of 100 take 320 with the two gaps of 10.
// Height is expanded, so the cells fill the row.
engine::Transform* DevelopmentToolController::CreateHorizontalRow(const std::string& name, float height) {
    engine::GameObject* row = CreateChild(Content(), name);
    auto* group = row->AddComponent<engine::HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(true);
    group->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    engine::LayoutElement* element = LayoutElementOf(row);
    element->SetMinHeight(height);
    element->SetPreferredHeight(height);
    return row->transform();
}

}  // namespace game
