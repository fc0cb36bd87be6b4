#include "engine/content/template_theme.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/template_library.h"
#include "engine/content/ui_component_types.h"
#include "engine/host.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

const nlohmann::json kTheme = nlohmann::json::parse(R"({
  "palette": {"panel": [0.1, 0.2, 0.3, 0.9], "gold": [1, 0.8, 0.2, 1]},
  "styles": {"popup_panel": {"color": "panel", "raycastTarget": true},
             "states": {"states": [{"Index": 1, "Color": "gold"}]}}
})");

TEST(TemplateThemeTest, AStyleLiesBeneathTheComponentsOwnFieldsAndColourNamesBecomeColours) {
    const TemplateTheme theme = TemplateTheme::Read(kTheme);
    json::FieldContext context;
    const nlohmann::json fields = theme.Apply(
        "popup_panel",
        nlohmann::json::parse(R"({"raycastTarget": false, "sprite": "panel", "outlineColor": "gold"})"),
        context);
    EXPECT_EQ(fields, nlohmann::json::parse(R"({"color": [0.1, 0.2, 0.3, 0.9], "raycastTarget": false,
                                                "sprite": "panel", "outlineColor": [1, 0.8, 0.2, 1]})"))
        << "own fields win; only colour members are looked up in the palette";
    EXPECT_EQ(theme.Apply("states", nlohmann::json::object(), context),
              nlohmann::json::parse(R"({"states": [{"Index": 1, "Color": [1, 0.8, 0.2, 1]}]})"))
        << "a colour inside a list of a style, named in any case";
    EXPECT_EQ(theme.Apply("", nlohmann::json::parse(R"({"color": [1, 1, 1, 1]})"), context),
              nlohmann::json::parse(R"({"color": [1, 1, 1, 1]})"));
}

TEST(TemplateThemeTest, UnknownNamesAndMalformedThemesAreRefusedWithTheirPath) {
    const TemplateTheme theme = TemplateTheme::Read(kTheme);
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
        json::FieldContext context;
        try {
            theme.Apply(use.style, nlohmann::json::parse(use.fields), context);
            ADD_FAILURE() << use.fields << " was accepted";
        } catch (const json::FieldError& error) {
            EXPECT_EQ(std::string(error.what()), use.error);
        }
    }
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
    const TemplateLibrary::LoadReport report = library.Load(nlohmann::json::parse(R"({"templates": [
        {"name": "Popup", "components": [{"type": "Image", "theme": "popup_panel"}],
         "children": [{"name": "Badge", "components": [{"type": "Image", "fields": {"color": "gold"}}]}]},
        {"name": "Bad", "components": [{"type": "Image", "theme": "fancy"}]}]})"),
                                                            "test");
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0], "template Bad.components[0].fields: no theme style named 'fancy'");
    GameObject* popup = library.Find("Popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetComponent<Image>()->color(), Vector4(0.1f, 0.2f, 0.3f, 0.9f));
    EXPECT_TRUE(popup->GetComponent<Image>()->raycastTarget());
    EXPECT_EQ(popup->transform()->Find("Badge")->gameObject()->GetComponent<Image>()->color(),
              Vector4(1.f, 0.8f, 0.2f, 1.f));
}

}  // namespace
}  // namespace engine
