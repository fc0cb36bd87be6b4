/*
 * Feeds one-template documents to a template library that knows only the types the collider
 * content registers, and checks which sizes are accepted. A table gives the collider fields and
 * the field expected in the error, with null for a size that must load. An accepted radius is read
 * back from the loaded component, and a refused size must leave one error and no template.
 */
#include "run/collision/cylinder_collider_content.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/template_library.h"
#include "engine/test_host.h"
#include "run/collision/custom_cylinder_collider.h"

namespace game {
namespace {

engine::ComponentTypes ColliderContentTypes() {
    engine::ComponentTypes types;
    RegisterCylinderColliderContent(types);
    return types;
}

// The doubled braces matter: a braced list of string-keyed pairs becomes a JSON object, and one
// more pair around it makes the array used for templates and components.
nlohmann::json TemplateWithCollider(const nlohmann::json& fields) {
    return {
        {"templates",
         {{{"name", "Walker"}, {"components", {{{"type", "CustomCylinderCollider"}, {"fields", fields}}}}}}}};
}

// A size the arena cannot hold, or none at all, refuses the template and names the field; sizes in the
// range are read as given.
TEST(CylinderColliderContentTest, AnAbsurdSizeRefusesTheTemplateNamingTheField) {
    struct Case {
        nlohmann::json fields;
        const char* refusedField;
    };
    const Case cases[] = {
        {{{"radius", 0.45}, {"height", 1.8}}, nullptr},
        {{{"radius", kMaxContentColliderSize}}, nullptr},
        {{{"radius", 100000.0}}, "radius"},
        {{{"radius", 0.0}}, "radius"},
        {{{"radius", -1.0}}, "radius"},
        {{{"radius", 0.5}, {"height", 3000.0}}, "height"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.dump());
        // A fresh library per case keeps a Walker loaded earlier from answering Find for a refused
        // one.
        engine::TestHost host;
        engine::TemplateLibrary library(ColliderContentTypes());
        const engine::TemplateLibrary::LoadReport report =
            library.Load(TemplateWithCollider(c.fields), "test");
        if (c.refusedField == nullptr) {
            EXPECT_TRUE(report.errors.empty());
            const engine::GameObject* root = library.Find("Walker");
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(root->GetComponent<CustomCylinderCollider>()->radius,
                      c.fields.at("radius").get<float>());
            continue;
        }
        ASSERT_EQ(report.errors.size(), 1u);
        EXPECT_NE(report.errors.front().find(c.refusedField), std::string::npos) << report.errors.front();
        EXPECT_EQ(library.Find("Walker"), nullptr);
    }
}

}  // namespace
}  // namespace game
