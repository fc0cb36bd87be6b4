#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string_view>

#include "engine/content/template_library.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/logic/hero_logic_component_types.h"

namespace game::testing {

// A library of the hero logic's component types, for tests of a hero copied from a template of theirs.
class HeroTemplateTest : public ::testing::Test {
protected:
    // Loads the templates and copies the named one into hero; its "Model" node, nullptr (and the test
    // failed) when the templates do not load or the copy has none.
    engine::Transform* InstantiateModel(const nlohmann::json& templates, std::string_view name) {
        EXPECT_TRUE(library.Load(templates, "test").errors.empty());
        hero = library.Instantiate(name, {}, engine::IdentityRotation());
        engine::Transform* model = hero != nullptr ? hero->transform()->Find("Model") : nullptr;
        EXPECT_NE(model, nullptr);
        return model;
    }

    engine::TestHost host;
    engine::TemplateLibrary library{LogicTypes()};
    engine::GameObject* hero = nullptr;

private:
    static engine::ComponentTypes LogicTypes() {
        engine::ComponentTypes types;
        RegisterHeroLogicComponentTypes(types);
        return types;
    }
};

}  // namespace game::testing
