/*
 * Builds a hero from a JSON template and checks that the references his model holds lead to
 * objects inside the copy. Fields set in the template are compared with nodes looked up by path,
 * and fields left out must give null or their default.
 */
#include "hero/logic/hero_refs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "hero_template_test.h"

namespace game {
namespace {

// Socket paths start at the object that holds the refs, as in "Hand_R", while the hand socket and
// the projectile are named from the template's root, as in "Model/Hand_R".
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

using HeroRefsTest = testing::HeroTemplateTest;

TEST_F(HeroRefsTest, SocketsAndTemplatesOfACopyAreTheCopysOwn) {
    engine::Transform* model = InstantiateModel(kGunner, "Gunner");
    ASSERT_NE(model, nullptr);
    const auto* refs = model->gameObject()->GetComponent<HeroGunnerRefs>();
    ASSERT_NE(refs, nullptr);

    EXPECT_EQ(refs->GetSocket("Muzzle"), model->Find("Hand_R")) << "the first socket of the id";
    EXPECT_EQ(refs->GetSocket("Body"), model) << "an empty path is the refs' own object";
    // An empty or unknown id gives null and does not fall back to the refs' own object.
    EXPECT_EQ(refs->GetSocket(""), nullptr);
    EXPECT_EQ(refs->GetSocket("Missing"), nullptr);
    EXPECT_EQ(refs->RightHandSocket(), model->Find("Hand_R"));
    EXPECT_EQ(refs->LeftHandSocket(), nullptr);
    EXPECT_EQ(refs->BasicProjectilePrefab(), hero->transform()->Find("Bullet")->gameObject());
    EXPECT_EQ(refs->TwinShotProjectilePrefab(), nullptr);
    EXPECT_FLOAT_EQ(refs->TwinShotVisualScale(), 2.0f);
    // A freshly made component shows the scale used when a template doesn't set one.
    EXPECT_FLOAT_EQ(HeroGunnerRefs{}.TwinShotVisualScale(), 1.6f);
}

}  // namespace
}  // namespace game
