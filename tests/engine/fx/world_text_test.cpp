/*
 * Checks when a world label is drawn and how content fills its fields. A label shows if it has
 * text, or an icon that is both named and switched on, provided its alpha is not zero and its
 * object is active. The content test loads a template with a label and a sprite renderer on one
 * object, to show that each component receives its own fields.
 */
#include "engine/fx/world_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/component_types.h"
#include "engine/content/template_library.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace engine::testing {
namespace {

TEST(WorldTextTest, DrawnWithTextOrAVisibleIconWhileNotTransparent) {
    TestHost host;
    auto* label = GameObject::Create("label")->AddComponent<WorldText>();
    struct Case {
        const char* text;
        const char* icon;
        bool iconVisible;
        float alpha;
        bool drawn;
    };
    // One label serves all rows, so every pass sets all four values and nothing carries over. An
    // icon needs both its name and its switch: "crit" while hidden draws nothing, and neither does
    // a visible icon without a name.
    for (const Case c :
         {Case{"", "", false, 1, false}, Case{"12", "", false, 1, true}, Case{"12", "", false, 0, false},
          Case{"", "crit", false, 1, false}, Case{"", "crit", true, 1, true}, Case{"", "", true, 1, false}}) {
        label->SetText(c.text);
        label->SetIconSprite(c.icon);
        label->SetIconVisible(c.iconVisible);
        label->SetAlpha(c.alpha);
        EXPECT_EQ(label->IsDrawn(), c.drawn) << c.text << "|" << c.icon << c.iconVisible << c.alpha;
    }
    // The last row left the label empty. Text makes it drawable again, so only the inactive object
    // can explain the result.
    label->SetText("12");
    label->gameObject()->SetActive(false);
    EXPECT_FALSE(label->IsDrawn());
}

TEST(WorldTextTest, ContentSetsTheLabelAndTheSpriteBesideIt) {
    TestHost host;
    ComponentTypes types;
    // Types are registered before the list is moved into the library, which needs them to build
    // components from their names in the content.
    types.Register<WorldText>("WorldText");
    types.Register<SpriteRenderer>("SpriteRenderer");
    TemplateLibrary library(std::move(types));
    const auto report = library.Load(nlohmann::json::parse(R"({"templates": [{"name": "Label", "components": [
        {"type": "WorldText", "fields": {"text": "MISS", "color": [1, 0.5, 0, 1], "fontSize": 0.6,
            "alignment": 2, "pivot": [0, 0.5], "iconSprite": "crit", "iconVisible": true}},
        {"type": "SpriteRenderer", "fields": {"sprite": "icons/critical", "size": [0.5, 0.5]}}]}]})"),
                                     "test");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    GameObject* copy = library.Instantiate("Label", Vector3(0.0f), IdentityRotation());
    ASSERT_NE(copy, nullptr);
    const auto* label = copy->GetComponent<WorldText>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "MISS");
    EXPECT_EQ(label->color(), Vector4(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(label->fontSize(), 0.6f);
    // Content gives the alignment as a number, and 2 is read as Right.
    EXPECT_EQ(label->alignment(), WorldTextAlignment::Right);
    EXPECT_EQ(label->pivot(), Vector2(0, 0.5f));
    EXPECT_TRUE(label->iconVisible());
    const auto* sprite = copy->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite(), "icons/critical");
    EXPECT_EQ(sprite->size(), Vector2(0.5f));
}

}  // namespace
}  // namespace engine::testing
