/*
 * Checks how a holder component equips a copy of a weapon template, moves it between hands and
 * replaces it. The JSON template supplies the wrist bones, an inactive source weapon and the local
 * pose, and the checks follow the instance through each request.
 */
#include "hero/logic/hero_scarf_weapon_holder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "hero_template_test.h"

namespace game {
namespace {

// The holder names its weapon by a path from the template's root. Hand 1 is the left one, as the
// first parent check shows.
const nlohmann::json kScarf = nlohmann::json::parse(R"({"templates": [{
  "name": "Scarf",
  "children": [{
    "name": "Model",
    "components": [{"type": "HeroScarfWeaponHolder", "fields": {
      "weaponPrefab": "Weapons/Bow", "hand": 1, "localPosition": [0, 0.5, 0], "localScale": [2, 2, 2]}}],
    "children": [{"name": "Arm", "children": [{"name": "Wrist_R"}, {"name": "Wrist_L"}]}]
  }, {"name": "Weapons", "active": false, "children": [{"name": "Bow"}]}]
}]})");

using HeroScarfWeaponHolderTest = testing::HeroTemplateTest;

TEST_F(HeroScarfWeaponHolderTest, TheWeaponSitsInTheChosenHandAtItsLocalPoseAndMovesOnRequest) {
    engine::Transform* model = InstantiateModel(kScarf, "Scarf");
    ASSERT_NE(model, nullptr);
    auto* holder = model->gameObject()->GetComponent<HeroScarfWeaponHolder>();
    ASSERT_NE(holder, nullptr);
    engine::GameObject* weapon = holder->WeaponInstance();
    ASSERT_NE(weapon, nullptr) << "equipped when it wakes";
    // The source sits under an inactive parent, so the copy must be moved out to be visible.
    EXPECT_TRUE(weapon->activeInHierarchy()) << "the inactive template's copy is shown";
    EXPECT_EQ(weapon->transform()->parent(), model->Find("Arm/Wrist_L")) << "bones found by name";
    EXPECT_FLOAT_EQ(weapon->transform()->localPosition().y, 0.5f);
    EXPECT_FLOAT_EQ(weapon->transform()->localScale().x, 2.0f);

    holder->EquipRightHand();
    // Only the parent changes; this is still the first instance.
    EXPECT_EQ(weapon->transform()->parent(), model->Find("Arm/Wrist_R"));
    holder->EquipConfiguredWeapon();
    EXPECT_NE(holder->WeaponInstance(), weapon) << "a new copy replaces the old one";
    // The new copy goes to the right wrist although the template says hand 1, so the last chosen
    // hand is kept.
    EXPECT_EQ(holder->WeaponInstance()->transform()->parent(), model->Find("Arm/Wrist_R"));
    // The replaced copy is counted only after a frame has passed, as its removal need not be
    // immediate.
    host.Step();
    EXPECT_EQ(model->Find("Arm/Wrist_R")->childCount(), 1) << "the old copy is destroyed";
}

}  // namespace
}  // namespace game
