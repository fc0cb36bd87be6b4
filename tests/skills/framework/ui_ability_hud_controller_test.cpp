#include "skills/framework/ui_ability_hud_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "skills/framework/base_abilities.h"

namespace game {
namespace {

TEST(UIAbilityHUDControllerTest, OnlyEnabledBarsAreListedAndAResetForgetsOwnerAndSlots) {
    engine::TestHost host;
    auto* first = engine::GameObject::Create("first")->AddComponent<UIAbilityHUDController>();
    auto* hidden = engine::GameObject::Create("hidden")->AddComponent<UIAbilityHUDController>();
    auto* destroyed = engine::GameObject::Create("destroyed")->AddComponent<UIAbilityHUDController>();
    hidden->gameObject()->SetActive(false);
    engine::DestroyImmediate(destroyed->gameObject());

    std::vector<UIAbilityHUDController*> bars{hidden};
    UIAbilityHUDController::CopyActiveTo(bars);
    EXPECT_EQ(bars, (std::vector<UIAbilityHUDController*>{first}));

    BaseAbilities skill, other;
    first->abilityOwner = engine::GameObject::Create("hero");
    first->BindSlotToAbility(0, skill);
    first->BindSlotToAbility(0, other);
    EXPECT_EQ(first->BoundSlotOf(skill), -1) << "the slot took the other skill";
    EXPECT_EQ(first->BoundSlotOf(other), 0);
    first->EnableDevelopmentSkillSlots();

    first->ResetForNewRun();
    EXPECT_FALSE(first->abilityOwner);
    EXPECT_EQ(first->BoundSlotOf(other), -1);
    EXPECT_FALSE(first->DevelopmentSlotsEnabled());
}

}  // namespace
}  // namespace game
