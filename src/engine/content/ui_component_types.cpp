/*
 * Registers the UI component types that content can name, and turns each one's JSON fields into
 * setter calls on a new component. Most types have a fields struct of optionals: Describe lists
 * the JSON names and Apply passes on the values that were written, so an omitted field generally
 * leaves the component as it was. RegisterUiType ties the two together: it refuses unknown fields,
 * reads the JSON, adds the component and then calls Apply. Some Apply functions look at other
 * components already on the object, so the order in which components are added matters.
 */
#include "engine/content/ui_component_types.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/component_types.h"
#include "engine/content/vector_fields.h"
#include "engine/fx/material.h"
#include "engine/scene/game_object.h"
#include "engine/text/font_material.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_particle.h"
#include "engine/ui/vertical_layout_group.h"

namespace engine {

namespace {

// One row of a table pairing the spelling used in content with the enumerator it stands for.
template <class Enum>
struct UiEnumName {
    const char* name;
    Enum value;
};

// The value content names for an enumeration field; a name the table lacks is an error.
template <class Enum, std::size_t N>
std::optional<Enum> UiEnumNamed(const std::optional<std::string>& written, const UiEnumName<Enum> (&names)[N],
                                const char* field, json::FieldContext& context) {
    // An omitted field gives nullopt, which callers take as leave the setting alone. It is kept
    // apart from a wrong name, which fails.
    if (!written) return std::nullopt;
    for (const auto& entry : names) {
        // The match is exact, case included: "Sliced" is found, "sliced" is an error.
        if (*written == entry.name) return entry.value;
    }
    json::FieldContext::Step step(context, field);
    // Fail throws, so no value has to be returned after it. The step above puts the field's name
    // into the error, since by now the reader has finished with that field.
    context.Fail("no such value '" + *written + "'");
}

// UiEnumNamed takes the row count from the array type, so a row can be added without changing a
// size. An enumerator without a row cannot be named in content.
constexpr UiEnumName<ImageType> kUiImageTypeNames[] = {
    {"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}};
constexpr UiEnumName<FillMethod> kUiFillMethodNames[] = {{"Horizontal", FillMethod::Horizontal},
                                                         {"Vertical", FillMethod::Vertical},
                                                         {"Radial90", FillMethod::Radial90},
                                                         {"Radial180", FillMethod::Radial180},
                                                         {"Radial360", FillMethod::Radial360}};
// The same nine spellings appear in kUiTextAnchorNames, but the enum types differ, and each table
// can only yield its own type.
constexpr UiEnumName<TextAlignment> kUiTextAlignmentNames[] = {
    {"UpperLeft", TextAlignment::UpperLeft},       {"UpperCenter", TextAlignment::UpperCenter},
    {"UpperRight", TextAlignment::UpperRight},     {"MiddleLeft", TextAlignment::MiddleLeft},
    {"MiddleCenter", TextAlignment::MiddleCenter}, {"MiddleRight", TextAlignment::MiddleRight},
    {"LowerLeft", TextAlignment::LowerLeft},       {"LowerCenter", TextAlignment::LowerCenter},
    {"LowerRight", TextAlignment::LowerRight}};
// One name is matched per field, so content picks a single style; a joined spelling such as
// "BoldItalic" is not in the table and fails.
constexpr UiEnumName<FontStyles> kUiFontStyleNames[] = {
    {"Normal", FontStyles::Normal}, {"Bold", FontStyles::Bold}, {"Italic", FontStyles::Italic}};
constexpr UiEnumName<TextAnchor> kUiTextAnchorNames[] = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};
constexpr UiEnumName<GridLayoutGroup::Corner> kUiGridCornerNames[] = {
    {"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
    {"UpperRight", GridLayoutGroup::Corner::UpperRight},
    {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
    {"LowerRight", GridLayoutGroup::Corner::LowerRight}};
constexpr UiEnumName<GridLayoutGroup::Axis> kUiGridAxisNames[] = {
    {"Horizontal", GridLayoutGroup::Axis::Horizontal}, {"Vertical", GridLayoutGroup::Axis::Vertical}};
constexpr UiEnumName<GridLayoutGroup::Constraint> kUiGridConstraintNames[] = {
    {"Flexible", GridLayoutGroup::Constraint::Flexible},
    {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
    {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}};

// Shared by both axes of the fitter; the field name passed to UiEnumNamed tells them apart in an
// error.
constexpr UiEnumName<ContentSizeFitter::FitMode> kUiFitModeNames[] = {
    {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
    {"MinSize", ContentSizeFitter::FitMode::MinSize},
    {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}};

// Adds C to the object and applies the fields read into Fields (which names every field C takes).
template <class Fields, class C>
void RegisterUiType(ComponentTypes& types, std::string name,
                    void (*apply)(const Fields&, C&, GameObject&, json::FieldContext&)) {
    // The lambda runs later, whenever content asks for this type, so it holds the apply pointer by
    // value. The name is moved into the registry call because it is not needed again here.
    types.Register(
        std::move(name),
        [apply](GameObject& object, const nlohmann::json& fields, json::FieldContext& context) -> Component* {
            // TemplateTheme::Apply hands back fields that are neither an object nor null
            // unchanged, and this check is where they are reported.
            if (!fields.is_object()) context.Fail("expected an object");
            Fields read;
            // Unknown names are refused and values read before the component is added, so a
            // misspelt or mistyped field fails with nothing added to the object. Errors raised in
            // apply, such as an unknown enum name, come when the component is already there.
            ComponentTypes::RefuseUnknownFields(read, fields, context);
            json::ValueReader<Fields>::Read(fields, read, context);
            C* component = object.AddComponent<C>();
            if (component == nullptr) context.Fail("the component could not be added");
            // Runs once the component is on its object, so apply may look up its neighbours
            // through object as well as set its own values.
            apply(read, *component, object, context);
            return component;
        });
}

struct RectTransformFields {
    std::optional<Vector2> anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Written against any visitor V, so that one list of names can serve both the check for
    // unknown fields and the reading. A field added to the struct needs a line here too, or
    // content cannot set it. The other fields structs follow the same pattern.
    template <class V>
    static void Describe(V& v, RectTransformFields& f) {
        v.Member("anchorMin", f.anchorMin);
        v.Member("anchorMax", f.anchorMax);
        v.Member("pivot", f.pivot);
        v.Member("anchoredPosition", f.anchoredPosition);
        v.Member("sizeDelta", f.sizeDelta);
    }
    static void Apply(const RectTransformFields& f, RectTransform& rect, GameObject&, json::FieldContext&) {
        // The test is for presence, not for value: a written [0, 0] is applied, while an omitted
        // anchor keeps what the component has.
        if (f.anchorMin) rect.SetAnchorMin(*f.anchorMin);
        if (f.anchorMax) rect.SetAnchorMax(*f.anchorMax);
        if (f.pivot) rect.SetPivot(*f.pivot);
        if (f.anchoredPosition) rect.SetAnchoredPosition(*f.anchoredPosition);
        if (f.sizeDelta) rect.SetSizeDelta(*f.sizeDelta);
    }
};

struct ImageFields {
    std::optional<std::string> sprite;
    std::optional<Vector4> color;
    std::optional<bool> raycastTarget;
    // Enumerations are read as plain strings and looked up in Apply, where a wrong name can be
    // reported under its field.
    std::optional<std::string> type, fillMethod;
    std::optional<int> fillOrigin;
    std::optional<float> fillAmount;
    std::optional<bool> fillClockwise;
    std::optional<float> cornerRadius, borderWidth, shadowSoftness;
    std::optional<Vector4> borderColor, shadowColor;
    std::optional<Vector2> shadowOffset;
    template <class V>
    static void Describe(V& v, ImageFields& f) {
        v.Member("sprite", f.sprite);
        v.Member("color", f.color);
        v.Member("raycastTarget", f.raycastTarget);
        v.Member("type", f.type);
        v.Member("fillMethod", f.fillMethod);
        v.Member("fillOrigin", f.fillOrigin);
        v.Member("fillAmount", f.fillAmount);
        v.Member("fillClockwise", f.fillClockwise);
        v.Member("cornerRadius", f.cornerRadius);
        v.Member("borderWidth", f.borderWidth);
        v.Member("borderColor", f.borderColor);
        v.Member("shadowOffset", f.shadowOffset);
        v.Member("shadowSoftness", f.shadowSoftness);
        v.Member("shadowColor", f.shadowColor);
    }
    static void Apply(const ImageFields& f, Image& image, GameObject&, json::FieldContext& context) {
        if (f.sprite) image.SetSprite(*f.sprite);
        if (f.color) image.SetColor(*f.color);
        if (f.raycastTarget) image.SetRaycastTarget(*f.raycastTarget);
        // A wrong name throws out of Apply at once, so the setters below it do not run.
        if (auto type = UiEnumNamed(f.type, kUiImageTypeNames, "type", context)) image.SetType(*type);
        if (auto method = UiEnumNamed(f.fillMethod, kUiFillMethodNames, "fillMethod", context))
            image.SetFillMethod(*method);
        if (f.fillOrigin) image.SetFillOrigin(*f.fillOrigin);
        if (f.fillAmount) image.SetFillAmount(*f.fillAmount);
        if (f.fillClockwise) image.SetFillClockwise(*f.fillClockwise);
        // The panel settings are set as one value, so a copy of the current shape is taken, the
        // written fields are laid over it and the whole is put back. With cornerRadius 8 alone,
        // only the radius changes; border and shadow keep their present values.
        PanelShape shape = image.panelShape();
        if (f.cornerRadius) shape.cornerRadius = *f.cornerRadius;
        if (f.borderWidth) shape.borderWidth = *f.borderWidth;
        if (f.borderColor) shape.borderColor = *f.borderColor;
        if (f.shadowOffset) shape.shadowOffset = *f.shadowOffset;
        if (f.shadowSoftness) shape.shadowSoftness = *f.shadowSoftness;
        if (f.shadowColor) shape.shadowColor = *f.shadowColor;
        // Called even when no panel field was written; the shape then goes back with the values it
        // came with.
        image.SetPanelShape(shape);
    }
};

struct RawImageFields {
    std::optional<std::string> texture;
    std::optional<Vector4> color;
    std::optional<bool> raycastTarget;
    template <class V>
    static void Describe(V& v, RawImageFields& f) {
        v.Member("texture", f.texture);
        v.Member("color", f.color);
        v.Member("raycastTarget", f.raycastTarget);
    }
    // No field here needs a lookup or a check, so this Apply reports no errors of its own and
    // leaves the context unnamed.
    static void Apply(const RawImageFields& f, RawImage& image, GameObject&, json::FieldContext&) {
        if (f.texture) image.SetTexture(*f.texture);
        if (f.color) image.SetColor(*f.color);
        if (f.raycastTarget) image.SetRaycastTarget(*f.raycastTarget);
    }
};

// A label's outline: outlineWidth in its rectangle's units at its full size (fontSize, or fontSizeMax when
// auto-sized; a label shrunk to fit thins its outline with it), outlineColor its colour.
struct TextFields {
    std::optional<std::string> text;
    std::optional<float> fontSize, outlineWidth;
    std::optional<Vector4> color, outlineColor;
    std::optional<bool> raycastTarget, wrap, richText, enableAutoSizing;
    std::optional<float> fontSizeMin, fontSizeMax;
    std::optional<std::string> alignment, fontStyle;
    template <class V>
    static void Describe(V& v, TextFields& f) {
        v.Member("text", f.text);
        v.Member("fontSize", f.fontSize);
        v.Member("color", f.color);
        v.Member("raycastTarget", f.raycastTarget);
        v.Member("wrap", f.wrap);
        v.Member("richText", f.richText);
        v.Member("enableAutoSizing", f.enableAutoSizing);
        v.Member("fontSizeMin", f.fontSizeMin);
        v.Member("fontSizeMax", f.fontSizeMax);
        v.Member("alignment", f.alignment);
        v.Member("fontStyle", f.fontStyle);
        v.Member("outlineWidth", f.outlineWidth);
        v.Member("outlineColor", f.outlineColor);
    }
    static void Apply(const TextFields& f, Text& text, GameObject&, json::FieldContext& context) {
        if (f.text) text.SetText(*f.text);
        if (f.fontSize) text.SetFontSize(*f.fontSize);
        if (f.color) text.SetColor(*f.color);
        if (f.raycastTarget) text.SetRaycastTarget(*f.raycastTarget);
        if (f.wrap) text.SetWrap(*f.wrap);
        if (f.richText) text.SetRichText(*f.richText);
        // Sizes and auto-sizing have to be set before the outline below, which reads them back
        // from the label to find its full size.
        if (f.enableAutoSizing) text.SetEnableAutoSizing(*f.enableAutoSizing);
        if (f.fontSizeMin) text.SetFontSizeMin(*f.fontSizeMin);
        if (f.fontSizeMax) text.SetFontSizeMax(*f.fontSizeMax);
        if (auto alignment = UiEnumNamed(f.alignment, kUiTextAlignmentNames, "alignment", context))
            text.SetAlignment(*alignment);
        if (auto style = UiEnumNamed(f.fontStyle, kUiFontStyleNames, "fontStyle", context))
            text.SetFontStyle(*style);
        // Written as a negated comparison so that NaN is refused as well: NaN >= 0 is false,
        // whereas a test for < 0 would let it through. A width of 0 passes.
        if (f.outlineWidth && !(*f.outlineWidth >= 0)) {
            json::FieldContext::Step step(context, "outlineWidth");
            context.Fail("expected a width of 0 or more");
        }
        // Without a font the label draws nothing, outline or not (the missing font is logged).
        if (!f.outlineWidth && !f.outlineColor) return;
        if (const std::shared_ptr<Material>& material = text.fontMaterial()) {
            // With fontSize 40 and fontSizeMax 60, the size is 60 when auto-sizing is on and 40
            // when it is off. It is read from the label rather than from f, so sizes that content
            // left out still count.
            const float size = text.enableAutoSizing() ? text.fontSizeMax() : text.fontSize();
            // A width alone keeps the outline colour the material already has. A colour alone sets
            // that colour with a width of 0.
            font_material::SetOutline(
                *material, f.outlineColor.value_or(material->GetColor(font_material::kOutlineColor)),
                f.outlineWidth.value_or(0.0f), size);
        }
    }
};

// The grey whose relative luminance is the colour's (so a label keeps its contrast on it), mixed back
// toward the colour by saturation (0: grey, 1: the colour); alpha kept.
Vector4 DesaturatedKeepingLuminance(Vector4 color, float saturation) {
    // Undoes the sRGB encoding of one channel, because the luminance weights below hold for linear
    // light. An encoded 0.5 becomes about 0.214; values up to 0.04045 lie on the curve's straight
    // part.
    const auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    // The weights add up to 1, so a colour that is already grey comes back as the same grey,
    // within rounding.
    const float luminance = 0.2126f * linear(color.x) + 0.7152f * linear(color.y) + 0.0722f * linear(color.z);
    // Encodes the luminance again, the inverse of linear. Pure red has luminance 0.2126, which
    // gives a grey of about 0.498.
    const float grey =
        luminance <= 0.0031308f ? luminance * 12.92f : 1.055f * std::pow(luminance, 1.0f / 2.4f) - 0.055f;
    // Out-of-range saturations are clamped rather than refused: 1.5 acts as 1 and -1 as 0.
    const float keep = std::clamp(saturation, 0.0f, 1.0f);
    // For pure red at saturation 0.5, the red channel is 0.498 + (1 - 0.498) * 0.5 = 0.749, and
    // green and blue are 0.249 each.
    const auto mix = [&](float c) { return grey + (c - grey) * keep; };
    return {mix(color.x), mix(color.y), mix(color.z), color.w};
}

// Read directly for a Button. Toggle has its own struct but reaches the same code through ApplyTo,
// which takes any Selectable.
struct SelectableFields {
    std::optional<bool> interactable;
    std::optional<Vector4> pressedTint, highlightedTint;
    std::optional<float> disabledSaturation;
    template <class V>
    static void Describe(V& v, SelectableFields& f) {
        v.Member("interactable", f.interactable);
        v.Member("pressedTint", f.pressedTint);
        v.Member("highlightedTint", f.highlightedTint);
        v.Member("disabledSaturation", f.disabledSaturation);
    }
    static void ApplyTo(const SelectableFields& f, Selectable& selectable, GameObject& object) {
        // The graphic keeps its colour as the normal tint; pressed (hovered) multiplies it by the pressed
        // (highlighted) tint, the default tint without one, each channel kept within 0 to 1; switched off,
        // it shows that colour desaturated when asked to.
        if (Graphic* graphic = object.GetComponent<Graphic>()) {
            // Only a graphic already on the object is found, so it has to be added before the
            // button or toggle, and its colour must be set by then. Without one, the tints and
            // disabledSaturation have no effect and only interactable is applied.
            const Vector4 color = graphic->color();
            // Works channel by channel, alpha included: a colour of 0.8 with a tint of 0.5 gives
            // 0.4, and with a tint of 1.5 gives 1.2, held to 1.
            const auto tinted = [&color](Vector4 tint) { return glm::clamp(color * tint, 0.0f, 1.0f); };
            // The fallback is the selectable's current pressed colour, read before it is
            // overwritten with the product. Applying this again to the same component would
            // multiply the graphic's colour in a second time.
            selectable.SetPressedColor(tinted(f.pressedTint.value_or(selectable.pressedColor())));
            selectable.SetHighlightedColor(tinted(f.highlightedTint.value_or(selectable.highlightedColor())));
            selectable.SetNormalColor(color);
            // When the field is omitted, the selectable keeps its own disabled colour. A written 0
            // counts as present and gives the full grey.
            if (f.disabledSaturation)
                selectable.SetDisabledColor(DesaturatedKeepingLuminance(color, *f.disabledSaturation));
            selectable.SetTargetGraphic(graphic);
        }
        // Outside the graphic block, so a selectable without a graphic can still be switched off.
        if (f.interactable) selectable.SetInteractable(*f.interactable);
    }
    static void Apply(const SelectableFields& f, Button& button, GameObject& object, json::FieldContext&) {
        ApplyTo(f, button, object);
    }
};

struct ToggleFields {
    std::optional<bool> interactable, isOn;
    template <class V>
    static void Describe(V& v, ToggleFields& f) {
        v.Member("interactable", f.interactable);
        v.Member("isOn", f.isOn);
    }
    static void Apply(const ToggleFields& f, Toggle& toggle, GameObject& object, json::FieldContext&) {
        // The values are matched by position to interactable, pressedTint, highlightedTint and
        // disabledSaturation, so the order of members in SelectableFields matters here. Leaving
        // the last three empty gives a toggle the default tints and its own disabled colour.
        SelectableFields::ApplyTo({f.interactable, std::nullopt, std::nullopt, std::nullopt}, toggle, object);
        if (f.isOn) toggle.SetIsOnWithoutNotify(*f.isOn);
    }
};

struct SliderFields {
    std::optional<float> minValue, maxValue, value;
    template <class V>
    static void Describe(V& v, SliderFields& f) {
        v.Member("minValue", f.minValue);
        v.Member("maxValue", f.maxValue);
        v.Member("value", f.value);
    }
    // A Filled image before it on its object is its fill.
    static void Apply(const SliderFields& f, Slider& slider, GameObject& object, json::FieldContext&) {
        // The image's type has to be Filled already, so the Image, with its fields applied, must
        // come before the Slider. An image of another type is left alone, and the slider's fill is
        // then not set here.
        if (Image* own = object.GetComponent<Image>(); own != nullptr && own->type() == ImageType::Filled)
            slider.SetFillImage(own);
        // One bound may be written alone; the other is taken from the slider. On a slider running
        // from 0 to 1, maxValue 10 alone gives 0 to 10.
        if (f.minValue || f.maxValue)
            slider.SetRange(f.minValue.value_or(slider.minValue()), f.maxValue.value_or(slider.maxValue()));
        // Comes after the range, so that the value is set against the final bounds and not the
        // earlier ones.
        if (f.value) slider.SetValueWithoutNotify(*f.value);
    }
};

struct CanvasGroupFields {
    std::optional<float> alpha;
    std::optional<bool> interactable, blocksRaycasts;
    template <class V>
    static void Describe(V& v, CanvasGroupFields& f) {
        v.Member("alpha", f.alpha);
        v.Member("interactable", f.interactable);
        v.Member("blocksRaycasts", f.blocksRaycasts);
    }
    static void Apply(const CanvasGroupFields& f, CanvasGroup& group, GameObject&, json::FieldContext&) {
        // No range is checked here; alpha reaches the group as written.
        if (f.alpha) group.SetAlpha(*f.alpha);
        if (f.interactable) group.SetInteractable(*f.interactable);
        if (f.blocksRaycasts) group.SetBlocksRaycasts(*f.blocksRaycasts);
    }
};

struct CanvasFields {
    std::optional<int> sortingOrder;
    std::optional<bool> overrideSorting;
    template <class V>
    static void Describe(V& v, CanvasFields& f) {
        v.Member("sortingOrder", f.sortingOrder);
        v.Member("overrideSorting", f.overrideSorting);
    }
    static void Apply(const CanvasFields& f, Canvas& canvas, GameObject&, json::FieldContext&) {
        // The two settings are independent here: a sortingOrder is stored whether or not
        // overrideSorting is written.
        if (f.sortingOrder) canvas.SetSortingOrder(*f.sortingOrder);
        if (f.overrideSorting) canvas.SetOverrideSorting(*f.overrideSorting);
    }
};

// The fields every layout group takes.
struct LayoutGroupFields {
    std::optional<std::vector<int>> padding;  // left, right, top, bottom
    std::optional<std::string> childAlignment;
    // Named apart from Describe and Apply, so that the structs built on this one can call the
    // shared part from their own functions of those names.
    template <class V>
    void DescribeLayout(V& v) {
        v.Member("padding", padding);
        v.Member("childAlignment", childAlignment);
    }
    void ApplyLayout(LayoutGroup& group, json::FieldContext& context) const {
        if (padding) {
            // A list can be read with any number of entries, so the count is checked before the
            // four are indexed; a shorter list would be read past its end. For example, [8, 8, 4,
            // 2] means left 8, right 8, top 4 and bottom 2.
            if (padding->size() != 4) {
                json::FieldContext::Step step(context, "padding");
                context.Fail("expected four whole numbers: left, right, top, bottom");
            }
            group.SetPadding({(*padding)[0], (*padding)[1], (*padding)[2], (*padding)[3]});
        }
        if (auto anchor = UiEnumNamed(childAlignment, kUiTextAnchorNames, "childAlignment", context))
            group.SetChildAlignment(*anchor);
    }
};

// Serves the horizontal and the vertical group alike, since both take the same fields.
struct LineLayoutFields : LayoutGroupFields {
    std::optional<float> spacing;
    std::optional<bool> childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight;
    template <class V>
    static void Describe(V& v, LineLayoutFields& f) {
        // The shared fields have to be listed as well, or padding and childAlignment would count
        // as unknown.
        f.DescribeLayout(v);
        v.Member("spacing", f.spacing);
        v.Member("childControlWidth", f.childControlWidth);
        v.Member("childControlHeight", f.childControlHeight);
        v.Member("childForceExpandWidth", f.childForceExpandWidth);
        v.Member("childForceExpandHeight", f.childForceExpandHeight);
    }
    // A template because the setters below are called on the concrete group type; each
    // registration names the instance it needs.
    template <class Group>
    static void Apply(const LineLayoutFields& f, Group& group, GameObject&, json::FieldContext& context) {
        // Goes first, so a wrong padding or childAlignment throws before any of the group's own
        // fields are set.
        f.ApplyLayout(group, context);
        if (f.spacing) group.SetSpacing(*f.spacing);
        if (f.childControlWidth) group.SetChildControlWidth(*f.childControlWidth);
        if (f.childControlHeight) group.SetChildControlHeight(*f.childControlHeight);
        if (f.childForceExpandWidth) group.SetChildForceExpandWidth(*f.childForceExpandWidth);
        if (f.childForceExpandHeight) group.SetChildForceExpandHeight(*f.childForceExpandHeight);
    }
};

struct GridLayoutFields : LayoutGroupFields {
    // Spacing is a pair here, whereas the line groups take a single number under the same name.
    std::optional<Vector2> cellSize, spacing;
    std::optional<std::string> startCorner, startAxis, constraint;
    std::optional<int> constraintCount;
    template <class V>
    static void Describe(V& v, GridLayoutFields& f) {
        f.DescribeLayout(v);
        v.Member("cellSize", f.cellSize);
        v.Member("spacing", f.spacing);
        v.Member("startCorner", f.startCorner);
        v.Member("startAxis", f.startAxis);
        v.Member("constraint", f.constraint);
        v.Member("constraintCount", f.constraintCount);
    }
    static void Apply(const GridLayoutFields& f, GridLayoutGroup& grid, GameObject&,
                      json::FieldContext& context) {
        f.ApplyLayout(grid, context);
        if (f.cellSize) grid.SetCellSize(*f.cellSize);
        if (f.spacing) grid.SetSpacing(*f.spacing);
        if (auto corner = UiEnumNamed(f.startCorner, kUiGridCornerNames, "startCorner", context))
            grid.SetStartCorner(*corner);
        if (auto axis = UiEnumNamed(f.startAxis, kUiGridAxisNames, "startAxis", context))
            grid.SetStartAxis(*axis);
        if (auto constraint = UiEnumNamed(f.constraint, kUiGridConstraintNames, "constraint", context))
            grid.SetConstraint(*constraint);
        // Passed on even when constraint is omitted, so the count can be written alone and goes
        // with whatever constraint the grid already has.
        if (f.constraintCount) grid.SetConstraintCount(*f.constraintCount);
    }
};

struct ContentSizeFitterFields {
    std::optional<std::string> horizontalFit, verticalFit;
    template <class V>
    static void Describe(V& v, ContentSizeFitterFields& f) {
        v.Member("horizontalFit", f.horizontalFit);
        v.Member("verticalFit", f.verticalFit);
    }
    static void Apply(const ContentSizeFitterFields& f, ContentSizeFitter& fitter, GameObject&,
                      json::FieldContext& context) {
        // Each axis is looked up and set on its own, so content may fit one and leave the other as
        // it is.
        if (auto mode = UiEnumNamed(f.horizontalFit, kUiFitModeNames, "horizontalFit", context))
            fitter.SetHorizontalFit(*mode);
        if (auto mode = UiEnumNamed(f.verticalFit, kUiFitModeNames, "verticalFit", context))
            fitter.SetVerticalFit(*mode);
    }
};

struct LayoutElementFields {
    std::optional<bool> ignoreLayout;
    std::optional<float> preferredWidth, preferredHeight;
    template <class V>
    static void Describe(V& v, LayoutElementFields& f) {
        v.Member("ignoreLayout", f.ignoreLayout);
        v.Member("preferredWidth", f.preferredWidth);
        v.Member("preferredHeight", f.preferredHeight);
    }
    static void Apply(const LayoutElementFields& f, LayoutElement& element, GameObject&,
                      json::FieldContext&) {
        // A written false is applied too, since the test is only whether the field is present.
        if (f.ignoreLayout) element.SetIgnoreLayout(*f.ignoreLayout);
        if (f.preferredWidth) element.SetPreferredWidth(*f.preferredWidth);
        if (f.preferredHeight) element.SetPreferredHeight(*f.preferredHeight);
    }
};

}  // namespace

// The strings are the type names content writes, and a theme style of the same name serves
// components that name no style. Renaming one therefore affects both templates and themes.
void RegisterUIComponentTypes(ComponentTypes& types) {
    RegisterUiType<RectTransformFields, RectTransform>(types, "RectTransform", &RectTransformFields::Apply);
    RegisterUiType<ImageFields, Image>(types, "Image", &ImageFields::Apply);
    RegisterUiType<RawImageFields, RawImage>(types, "RawImage", &RawImageFields::Apply);
    RegisterUiType<TextFields, Text>(types, "Text", &TextFields::Apply);
    // Button has no struct of its own: all its fields are those of SelectableFields.
    RegisterUiType<SelectableFields, Button>(types, "Button", &SelectableFields::Apply);
    RegisterUiType<ToggleFields, Toggle>(types, "Toggle", &ToggleFields::Apply);
    RegisterUiType<SliderFields, Slider>(types, "Slider", &SliderFields::Apply);
    RegisterUiType<CanvasGroupFields, CanvasGroup>(types, "CanvasGroup", &CanvasGroupFields::Apply);
    RegisterUiType<CanvasFields, Canvas>(types, "Canvas", &CanvasFields::Apply);
    // Both line groups share one fields struct and differ only in the component added and the
    // instance of Apply.
    RegisterUiType<LineLayoutFields, HorizontalLayoutGroup>(types, "HorizontalLayoutGroup",
                                                            &LineLayoutFields::Apply<HorizontalLayoutGroup>);
    RegisterUiType<LineLayoutFields, VerticalLayoutGroup>(types, "VerticalLayoutGroup",
                                                          &LineLayoutFields::Apply<VerticalLayoutGroup>);
    RegisterUiType<GridLayoutFields, GridLayoutGroup>(types, "GridLayoutGroup", &GridLayoutFields::Apply);
    RegisterUiType<ContentSizeFitterFields, ContentSizeFitter>(types, "ContentSizeFitter",
                                                               &ContentSizeFitterFields::Apply);
    RegisterUiType<LayoutElementFields, LayoutElement>(types, "LayoutElement", &LayoutElementFields::Apply);
    // These four have no fields struct here, so they use the registry's own typed Register instead
    // of RegisterUiType.
    types.Register<ScrollRect>("ScrollRect");
    types.Register<RectMask2D>("RectMask2D");
    types.Register<InputField>("InputField");
    types.Register<UIParticle>("UIParticle");
}

}  // namespace engine
