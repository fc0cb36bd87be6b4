/*
 * Dresses a hero with worn equipment and checks which slot renderers show, which bones they follow
 * and when the hero is let go. Wear chooses the items, BindHero maps their meshes onto the hero's
 * bones by name, and host steps then carry the rig along and notice a hero that has gone. Showing
 * gives one digit per slot, 1 for visible, with the helmet first and the three body renderers
 * after it.
 */
#include "run/equipment/environment_hero_equipment.h"

#include <gtest/gtest.h>

#include "engine/scene/destroy.h"
#include "run/equipment/hero_dressing_scene.h"

namespace game {
namespace {

using EnvironmentHeroEquipmentTest = testing::HeroDressingTest;

TEST_F(EnvironmentHeroEquipmentTest, TheWornHelmetIsBoundToTheHerosHeadAndTheRigFollowsHim) {
    EXPECT_EQ(Showing(), "0000") << "slots start hidden";
    Wear(1, EquipmentType::HeadArmor);
    equipment->BindHero(hero);
    ASSERT_EQ(equipment->BoundResolver(), resolver);
    EXPECT_EQ(Showing(), "1000");
    engine::SkinnedMeshRenderer* helmetSlot = slotRenderers[0];
    EXPECT_EQ(helmetSlot->sharedMesh(), helmet);
    EXPECT_EQ(helmetSlot->sharedMaterial()->name(), "HelmetMaterial");
    EXPECT_EQ(helmetSlot->rootBone.Get(), heroHead);
    ASSERT_EQ(helmetSlot->bones().size(), 1u);
    EXPECT_EQ(helmetSlot->bones()[0].Get(), heroHead);
    EXPECT_EQ(helmetSlot->localBounds().center, (engine::Vector3{0, 0.2f, 0})) << "the source renderer's box";

    // The rig's parent scales by 2, 4 and 0.5; the hero's model stands elsewhere, turned and scaled by 3.
    rig->parent()->SetLocalScale({2, 4, 0.5f});
    hero->transform()->SetPosition({5, 0, -2});
    heroVisual->SetLocalRotation(engine::VectorMath::Euler(0.0f, 90.0f, 0.0f));
    heroVisual->SetLocalScale(engine::Vector3(3.0f));
    host.Step();
    EXPECT_LT(glm::length(rig->position() - heroVisual->position()), 1e-5f);
    // Compares the turned forward axes instead of the quaternions, because q and -q describe the
    // same rotation.
    EXPECT_LT(glm::length(rig->rotation() * engine::Vector3(0, 0, 1) -
                          heroVisual->rotation() * engine::Vector3(0, 0, 1)),
              1e-5f);
    // The rig's parent is scaled unevenly, so its scale has to be divided out on each axis: 3 / 2
    // = 1.5, 3 / 4 = 0.75 and 3 / 0.5 = 6.
    EXPECT_LT(glm::length(rig->localScale() - engine::Vector3{1.5f, 0.75f, 6}), 1e-4f)
        << "the visual's world scale";

    equipment->BindHero(hero);
    EXPECT_EQ(Showing(), "1000") << "binding the bound hero again changes nothing";
}

TEST_F(EnvironmentHeroEquipmentTest, ABoneTheHeroLacksIsMadeOnceUnderItsParentAndTheExtraRendererHides) {
    Wear(2, EquipmentType::BodyArmor);
    equipment->BindHero(hero);
    EXPECT_EQ(Showing(), "0110") << "two parts for three body renderers";
    engine::Transform* made = heroSpine->Find("Cape");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->localPosition(), (engine::Vector3{0, 0.1f, -0.2f})) << "the source bone's pose";
    // Find yields a single match and would not reveal a duplicate, so the children are counted.
    int capes = 0;
    for (int i = 0; i < heroSpine->childCount(); ++i)
        capes += heroSpine->GetChild(i)->gameObject()->name() == "Cape";
    EXPECT_EQ(capes, 1) << "the second mesh reuses it";
    // The cape is bone 1 of the first mesh and bone 0 of the second, so each mesh keeps its own
    // bone order while sharing the transform.
    EXPECT_EQ(slotRenderers[1]->bones()[1].Get(), made);
    EXPECT_EQ(slotRenderers[2]->bones()[0].Get(), made);
}

TEST_F(EnvironmentHeroEquipmentTest, ABoneNameTwiceInTheHeroHidesEveryMeshThatUsesIt) {
    // With two bones of that name there is no telling which one is meant, so both body meshes stay
    // hidden rather than follow the wrong one.
    Child(heroSpine, "Cape");
    Child(heroVisual, "Cape");
    Wear(1, EquipmentType::HeadArmor);
    Wear(2, EquipmentType::BodyArmor);
    equipment->BindHero(hero);
    EXPECT_EQ(Showing(), "1000") << "the helmet needs no cape";
}

TEST_F(EnvironmentHeroEquipmentTest, AHeroWithoutAResolverOrAVisualBindsNothing) {
    Wear(1, EquipmentType::HeadArmor);
    hero->visual = nullptr;
    equipment->BindHero(hero);
    EXPECT_EQ(equipment->BoundHero(), nullptr);
    // The visual is restored first, so that the missing resolver is the only reason left for the
    // second refusal.
    hero->visual = heroVisual;
    // Removed immediately, because BindHero runs next with no frame in between for a deferred
    // destroy to take effect.
    engine::DestroyImmediate(resolver);
    equipment->BindHero(hero);
    EXPECT_EQ(equipment->BoundHero(), nullptr);
    EXPECT_EQ(Showing(), "0000");
}

TEST_F(EnvironmentHeroEquipmentTest, AHeroDeactivatedOrDestroyedIsLetGoAfterThatFrame) {
    // Deactivation has to come first: the same hero is switched on again and bound for the second
    // pass, and nothing is left to reuse after he is destroyed.
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        if (destroy) hero->gameObject()->SetActive(true);
        Wear(1, EquipmentType::HeadArmor);
        equipment->BindHero(hero);
        ASSERT_EQ(Showing(), "1000");
        if (destroy) {
            engine::Destroy(hero->gameObject());
        } else {
            hero->gameObject()->SetActive(false);
        }
        host.Step(2);
        EXPECT_EQ(equipment->BoundHero(), nullptr);
        EXPECT_EQ(Showing(), "0000");
        // The resolver goes away with the destroyed hero, so it can be asked only after the
        // deactivation.
        if (!destroy) {
            EXPECT_TRUE(resolver->Renderers().empty()) << "the resolver holds no renderers";
        }
    }
}

}  // namespace
}  // namespace game
