#include "hero/logic/hero_refs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/logic/hero_logic_component_types.h"

namespace game {
namespace {

engine::ComponentTypes LogicTypes() {
    engine::ComponentTypes types;
    RegisterHeroLogicComponentTypes(types);
    return types;
}

const nlohmann::json kGunner = nlohmann::json::parse(R"({"templates": [{
  "name": "Gunner",
  "children": [{
    "name": "Model",
    "components": [{"type": "HeroGunnerRefs", "fields": {
      "sockets": [{"Id": "Muzzle", "path": "Hand_R"}, {"Id": "Muzzle", "path": "Hand_L"},
                  {"Id": "Body", "path": ""}],
      "basicProjectilePrefab": "Bullet",
      "rightHandSocket": "Model/Hand_R",
      "twinShotVisualScale": 2.0}}],
    "children": [{"name": "Hand_R"}, {"name": "Hand_L"}]
  }, {"name": "Bullet", "active": false}]
}]})");

TEST(HeroRefsTest, SocketsAndTemplatesOfACopyAreTheCopysOwn) {
    engine::TestHost host;
    engine::TemplateLibrary library{LogicTypes()};
    ASSERT_TRUE(library.Load(kGunner, "test").errors.empty());
    engine::GameObject* hero = library.Instantiate("Gunner", {}, engine::IdentityRotation());
    ASSERT_NE(hero, nullptr);
    engine::Transform* model = hero->transform()->Find("Model");
    ASSERT_NE(model, nullptr);
    const auto* refs = model->gameObject()->GetComponent<HeroGunnerRefs>();
    ASSERT_NE(refs, nullptr);

    EXPECT_EQ(refs->GetSocket("Muzzle"), model->Find("Hand_R")) << "the first socket of the id";
    EXPECT_EQ(refs->GetSocket("Body"), model) << "an empty path is the refs' own object";
    EXPECT_EQ(refs->GetSocket(""), nullptr);
    EXPECT_EQ(refs->GetSocket("Missing"), nullptr);
    EXPECT_EQ(refs->RightHandSocket(), model->Find("Hand_R"));
    EXPECT_EQ(refs->LeftHandSocket(), nullptr);
    EXPECT_EQ(refs->BasicProjectilePrefab(), hero->transform()->Find("Bullet")->gameObject());
    EXPECT_EQ(refs->TwinShotProjectilePrefab(), nullptr);
    EXPECT_FLOAT_EQ(refs->TwinShotVisualScale(), 2.0f);
    EXPECT_FLOAT_EQ(HeroGunnerRefs{}.TwinShotVisualScale(), 1.6f);
}

}  // namespace
}  // namespace game
