/*
 * Checks how a theme, a palette of named colours plus styles that are named sets of fields, is
 * read from JSON and laid beneath a component's own fields. The first two tests call Read and
 * Apply directly and look at the merged JSON or the error text. The others give the theme to a
 * TemplateLibrary, load templates through it and inspect the components that result. In those the
 * theme is set before Load, because style and colour names are resolved while the templates are
 * being read.
 */
#include "engine/content/template_theme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/content/template_library.h"
#include "engine/content/ui_component_types.h"
#include "engine/fx/material.h"
#include "engine/host.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/text/font.h"
#include "engine/text/font_material.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// "popup_panel" gives its colour by palette name at the top level, while "states" has one inside a
// list under the capitalised key "Color", so lookup is tried both at the surface and at depth.
const nlohmann::json kTheme = nlohmann::json::parse(R"({
  "palette": {"panel": [0.1, 0.2, 0.3, 0.9], "gold": [1, 0.8, 0.2, 1]},
  "styles": {"popup_panel": {"color": "panel", "raycastTarget": true},
             "states": {"states": [{"Index": 1, "Color": "gold"}]}}
})");

TEST(TemplateThemeTest, AStyleLiesBeneathTheComponentsOwnFieldsAndColourNamesBecomeColours) {
    const TemplateTheme theme = TemplateTheme::Read(kTheme);
    json::FieldContext context;
    // raycastTarget is true in the style and false here, so the result shows which layer wins. The
    // sprite is called "panel" like a palette entry yet stays a string, because the lookup goes by
    // the name of the member and not by its value.
    const nlohmann::json fields = theme.Apply(
        "popup_panel",
        nlohmann::json::parse(R"({"raycastTarget": false, "sprite": "panel", "outlineColor": "gold"})"),
        context);
    EXPECT_EQ(fields, nlohmann::json::parse(R"({"color": [0.1, 0.2, 0.3, 0.9], "raycastTarget": false,
                                                "sprite": "panel", "outlineColor": [1, 0.8, 0.2, 1]})"))
        << "own fields win; only colour members are looked up in the palette";
    // With no fields of its own the component gets the style alone. The key comes back as "Color",
    // in the case it was written in; only its value is replaced.
    EXPECT_EQ(theme.Apply("states", nlohmann::json::object(), context),
              nlohmann::json::parse(R"({"states": [{"Index": 1, "Color": [1, 0.8, 0.2, 1]}]})"))
        << "a colour inside a list of a style, named in any case";
    // A colour already given as four numbers needs no lookup and passes through unchanged.
    EXPECT_EQ(theme.Apply("", nlohmann::json::parse(R"({"color": [1, 1, 1, 1]})"), context),
              nlohmann::json::parse(R"({"color": [1, 1, 1, 1]})"));
}

TEST(TemplateThemeTest, UnknownNamesAndMalformedThemesAreRefusedWithTheirPath) {
    const TemplateTheme theme = TemplateTheme::Read(kTheme);
    // The expected paths start at the fields passed in, count list entries from 0 and keep the key
    // as the document spells it, as in states[0].Color.
    const struct {
        const char* style;
        const char* fields;
        const char* error;
    } uses[] = {
        {"popup", "{}", "no theme style named 'popup'"},
        {"", R"({"color": "silver"})", "color: no theme colour named 'silver'"},
        {"", R"({"states": [{"Color": "silver"}]})", "states[0].Color: no theme colour named 'silver'"},
    };
    for (const auto& use : uses) {
        // A new context for each case keeps whatever a throw leaves behind in it from reaching the
        // next case's path.
        json::FieldContext context;
        try {
            theme.Apply(use.style, nlohmann::json::parse(use.fields), context);
            // Reached only when Apply returns instead of throwing. ADD_FAILURE records the failure
            // without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << use.fields << " was accepted";
        } catch (const json::FieldError& error) {
            EXPECT_EQ(std::string(error.what()), use.error);
        }
    }
    // These are refused by Read itself, before any component uses the theme. The last row shows
    // that colour names inside styles are resolved there too: it has no palette, so "none" cannot
    // be found and the error names the style and the field.
    const struct {
        const char* document;
        const char* error;
    } themes[] = {
        {R"([])", "theme: expected an object with \"palette\" and \"styles\""},
        {R"({"palette": {"panel": [1, 1, 1]}})", "theme.palette.panel: expected four numbers"},
        {R"({"palette": [], "styles": {}})", "theme.palette: expected an object"},
        {R"({"styles": {"panel": 3}})", "theme.styles.panel: expected an object of fields"},
        {R"({"styles": {"panel": {"color": "none"}}})",
         "theme.styles.panel.color: no theme colour named 'none'"},
    };
    for (const auto& bad : themes) {
        try {
            TemplateTheme::Read(nlohmann::json::parse(bad.document));
            ADD_FAILURE() << bad.document << " was accepted";
        } catch (const json::FieldError& error) {
            EXPECT_EQ(std::string(error.what()), bad.error);
        }
    }
}

TEST(TemplateThemeTest, ALibraryDrawsItsTemplatesInTheThemeAndRefusesAnUnknownStyle) {
    Host host;
    ComponentTypes types;
    RegisterUIComponentTypes(types);
    TemplateLibrary library(std::move(types));
    library.SetTheme(std::make_shared<const TemplateTheme>(TemplateTheme::Read(kTheme)));
    // "Popup" takes its colour from a style, while its child "Badge" names no style and still has
    // "gold" looked up in the palette. "Bad" sits beside them to show that one refused template
    // does not stop the others from loading.
    const TemplateLibrary::LoadReport report = library.Load(nlohmann::json::parse(R"({"templates": [
        {"name": "Popup", "components": [{"type": "Image", "theme": "popup_panel"}],
         "children": [{"name": "Badge", "components": [{"type": "Image", "fields": {"color": "gold"}}]}]},
        {"name": "Bad", "components": [{"type": "Image", "theme": "fancy"}]}]})"),
                                                            "test");
    // An ASSERT, since the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0], "template Bad.components[0].fields: no theme style named 'fancy'");
    GameObject* popup = library.Find("Popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetComponent<Image>()->color(), Vector4(0.1f, 0.2f, 0.3f, 0.9f));
    EXPECT_TRUE(popup->GetComponent<Image>()->raycastTarget());
    EXPECT_EQ(popup->transform()->Find("Badge")->gameObject()->GetComponent<Image>()->color(),
              Vector4(1.f, 0.8f, 0.2f, 1.f));
}

// Relative luminance (WCAG) of a colour's red, green and blue.
float LuminanceOf(Vector4 color) {
    // Channels are stored gamma-encoded, so each is made linear before weighting: a straight line
    // near black, a power curve above it. For example 0.5 becomes ((0.5 + 0.055) / 1.055)^2.4,
    // about 0.214.
    const auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    // The weights add up to 1, so a grey has the linear value of its single channel level as its
    // luminance. That is what lets a grey be matched to a colour.
    return 0.2126f * linear(color.x) + 0.7152f * linear(color.y) + 0.0722f * linear(color.z);
}

// Neither component says "theme": "Button", so the style called "Button" reaches "Off" through the
// component's type alone. "Own" names "plain_button", which is empty, and so shows what a button
// looks like when the type's style is replaced.
TEST(TemplateThemeTest, EveryButtonTakesTheStatesOfTheButtonStyleAndTextsTheirSizeFromTheirRole) {
    Host host;
    ComponentTypes types;
    RegisterUIComponentTypes(types);
    TemplateLibrary library(std::move(types));
    library.SetTheme(std::make_shared<const TemplateTheme>(TemplateTheme::Read(nlohmann::json::parse(R"({
      "palette": {"gold": [0.95, 0.67, 0.16, 1]},
      "styles": {"Button": {"pressedTint": [0.5, 0.5, 0.5, 1], "highlightedTint": [1.2, 1.2, 1.2, 1],
                            "disabledSaturation": 0},
                 "plain_button": {},
                 "text_title": {"fontSize": 56, "fontSizeMin": 24, "color": "gold", "fontStyle": "Bold"}}})"))));
    const TemplateLibrary::LoadReport report = library.Load(nlohmann::json::parse(R"({"templates": [
        {"name": "Off", "components": [{"type": "Image", "fields": {"color": "gold"}},
                                       {"type": "Button", "fields": {"interactable": false}}],
         "children": [{"name": "Label", "components": [
             {"type": "Text", "theme": "text_title", "fields": {"text": "Go", "color": [1, 1, 1, 1]}}]}]},
        {"name": "Own", "components": [{"type": "Image", "fields": {"color": "gold"}},
                                       {"type": "Button", "theme": "plain_button"}]}]})"),
                                                            "test");
    // The streamed text is evaluated only when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    GameObject* off = library.Find("Off");
    ASSERT_NE(off, nullptr);
    const Vector4 gold{0.95f, 0.67f, 0.16f, 1};
    const Button& button = *off->GetComponent<Button>();
    // The normal colour is the gold given to the Image, although the Image itself now shows the
    // disabled colour. The button therefore has to keep the original apart from what is on screen.
    EXPECT_EQ(button.normalColor(), gold);
    EXPECT_EQ(button.pressedColor(), gold * Vector4(0.5f, 0.5f, 0.5f, 1));
    // Tints multiply the normal colour: red is 0.95 * 1.2 = 1.14 and is cut to 1, while green
    // (0.804) and blue (0.192) stay below the limit.
    EXPECT_EQ(button.highlightedColor(), Vector4(1.0f, 0.67f * 1.2f, 0.16f * 1.2f, 1))
        << "a brightening tint, each channel kept within 0 to 1";
    // Must hold before the optional is dereferenced below, which is undefined when it is empty.
    ASSERT_TRUE(button.disabledColor().has_value());
    const Vector4 shown = off->GetComponent<Image>()->color();
    EXPECT_EQ(shown, *button.disabledColor()) << "switched off in the template, it shows disabled";
    EXPECT_TRUE(shown.x == shown.y && shown.y == shown.z) << "grey";
    // Removing the saturation keeps the luminance, not the plain average of the channels. Gold has
    // a luminance of about 0.48, which a grey of about 0.72 matches; the average of its channels
    // would be 0.59 and look darker.
    EXPECT_NEAR(LuminanceOf(shown), LuminanceOf(gold), 1e-3f) << "a label keeps its contrast on it";
    const Text& label = *off->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    EXPECT_EQ(label.fontSize(), 56);
    EXPECT_EQ(label.fontSizeMin(), 24);
    EXPECT_EQ(label.fontStyle(), FontStyles::Bold);
    // The style's gold is overridden by the white in the label's fields, while the size, minimum
    // size and bold face, which the label does not set, still come from the style.
    EXPECT_EQ(label.color(), Vector4(1.0f)) << "its own colour wins";

    const Button& own = *library.Find("Own")->GetComponent<Button>();
    EXPECT_FALSE(own.disabledColor().has_value()) << "a button naming a style of its own takes only that";
    // The theme supplies no tints here, so 0.784 and 0.96 are the button's own defaults.
    EXPECT_EQ(own.pressedColor(), gold * Vector4(0.784f, 0.784f, 0.784f, 1));
    EXPECT_EQ(own.highlightedColor(), gold * Vector4(0.96f, 0.96f, 0.96f, 1));
}

TEST(TemplateThemeTest, ATextStylesOutlineReachesItsLabelsAndTheirCopiesAndNoneReachesTheOthers) {
    Host host;
    ComponentTypes types;
    RegisterUIComponentTypes(types);
    TemplateLibrary library(std::move(types));
    // "text_shrinking" has a size range instead of a fixed size, so its outline width of 5 needs a
    // size to refer to; the check below takes it at fontSizeMax, 50.
    library.SetTheme(std::make_shared<const TemplateTheme>(TemplateTheme::Read(nlohmann::json::parse(R"({
      "palette": {"ink": [0.05, 0.05, 0.1, 1]},
      "styles": {"text_number": {"fontSize": 40, "outlineColor": "ink", "outlineWidth": 4},
                 "text_shrinking": {"enableAutoSizing": true, "fontSizeMin": 20, "fontSizeMax": 50,
                                    "outlineColor": "ink", "outlineWidth": 5},
                 "text_plain": {"fontSize": 40}}})"))));
    const TemplateLibrary::LoadReport report = library.Load(nlohmann::json::parse(R"({"templates": [
        {"name": "Hud", "children": [
            {"name": "Count", "components": [{"type": "Text", "theme": "text_number"}]},
            {"name": "Fit", "components": [{"type": "Text", "theme": "text_shrinking"}]},
            {"name": "Name", "components": [{"type": "Text", "theme": "text_plain"}]},
            {"name": "OnAccent", "components": [
                {"type": "Text", "theme": "text_number", "fields": {"outlineWidth": 0}}]}]},
        {"name": "Bad", "components": [{"type": "Text", "fields": {"outlineWidth": -2}}]}]})"),
                                                            "test");
    ASSERT_EQ(report.errors.size(), 1u);
    // Only the field and the reason are compared, so the wording of the path before them is free
    // to differ.
    EXPECT_NE(report.errors[0].find("outlineWidth: expected a width of 0 or more"), std::string::npos)
        << report.errors[0];
    const GameObject* hud = library.Find("Hud");
    ASSERT_NE(hud, nullptr);
    // What a screen shows is a copy of the template.
    GameObject* shown = Instantiate(*hud);
    // The width is worked out from the material together with a font size, so callers pass the
    // size the style's width is meant for. A text with no material gives -1, which matches none of
    // the expected widths and so cannot pass for "no outline", 0.
    const auto outline = [shown](const char* name, float fontSize) {
        const Material* material =
            shown->transform()->Find(name)->gameObject()->GetComponent<Text>()->material();
        return material != nullptr ? font_material::OutlineWidth(*material, fontSize) : -1.0f;
    };
    EXPECT_NEAR(outline("Count", 40), 4.0f, 1e-4f);
    EXPECT_NEAR(outline("Fit", 50), 5.0f, 1e-4f) << "at its full size";
    EXPECT_EQ(outline("Name", 40), 0.0f);
    EXPECT_EQ(outline("OnAccent", 40), 0.0f) << "its own fields win";
    const Material* count = shown->transform()->Find("Count")->gameObject()->GetComponent<Text>()->material();
    EXPECT_EQ(count->GetColor(font_material::kOutlineColor), Vector4(0.05f, 0.05f, 0.1f, 1));
    // The outline has to live in a material of the label's own. Switching the keyword on in the
    // font's shared material would outline every text drawn with it.
    EXPECT_FALSE(Font::Default()->material()->IsKeywordEnabled(font_material::kOutlineOn))
        << "the font's shared material stays as it was";
}

}  // namespace
}  // namespace engine
