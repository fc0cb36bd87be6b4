/*
 * Checks which worn equipment a hero shows, how the body's material is scaled, and how the id of a
 * worn item is looked up. The fixture tests change the loadout with Wear and SetSlot, then read
 * the slot renderers through Showing and the body's second material through ShownScale. While a
 * run is open the visuals follow the loadout captured for it, and otherwise they follow the save
 * data. The last test needs no scene, because it calls a static function on player data built by
 * hand.
 */
#include "run/equipment/equipment_visual_resolver.h"

#include <gtest/gtest.h>

#include "engine/scene/destroy.h"
#include "run/equipment/equipment_run_snapshot.h"
#include "run/equipment/hero_dressing_scene.h"

namespace game {
namespace {

using EquipmentVisualResolverTest = testing::HeroDressingTest;

// Reads index 1, the material to which the fixture gives the scale property, so the body must have
// at least two materials here.
float ShownScale(const engine::SkinnedMeshRenderer& body) {
    return body.sharedMaterials()[1]->GetFloat(EquipmentVisualResolver::kObjectScaleProperty);
}

TEST_F(EquipmentVisualResolverTest, AnItemOfNoSetShowsOnlyWithAnEntryForSetNone) {
    equipment->BindHero(hero);
    // Item 3 belongs to set None and the config starts with an Undying entry only, so no look
    // matches and all four renderers stay hidden.
    Wear(3, EquipmentType::HeadArmor);
    EXPECT_EQ(Showing(), "0000");
    config->sets.push_back(std::make_shared<EquipmentSetVisual>(
        EquipmentSetVisual{EquipmentSetType::None, {Look(EquipmentType::HeadArmor, {helmet})}}));
    // Adding a set to the config announces nothing, so the resolver has to be told to look again.
    resolver->Refresh();
    EXPECT_EQ(Showing(), "1000");
}

TEST_F(EquipmentVisualResolverTest, TheRunShowsTheLoadoutCapturedAtItsStartUntilItEnds) {
    equipment->BindHero(hero);
    Wear(1, EquipmentType::HeadArmor);
    // The helmet is worn before this call, so the captured loadout holds item 1 and no body
    // armour.
    ASSERT_TRUE(EquipmentRunState::BeginRun(EquipmentRunSnapshot::Build({}, nullptr, {})));
    EXPECT_TRUE(resolver->IsRunVisualLocked());
    SetSlot(EquipmentType::HeadArmor, 0);
    Wear(2, EquipmentType::BodyArmor);
    EXPECT_EQ(Showing(), "1000") << "changes during the run wait";
    EXPECT_FLOAT_EQ(ShownScale(*body), 1.0f);

    // A hero made during the run captures the loadout of then.
    auto* late = engine::GameObject::Create("LateHero")->AddComponent<EquipmentVisualResolver>();
    // This resolver is given no database or config, yet it reports the ids of the changed save
    // data: 2 for the body and 0 for the emptied head slot.
    EXPECT_TRUE(late->IsRunVisualLocked());
    EXPECT_EQ(late->VisualItemId(EquipmentType::BodyArmor), 2);
    EXPECT_EQ(late->VisualItemId(EquipmentType::HeadArmor), 0);

    EquipmentRunState::EndRun();
    EXPECT_FALSE(resolver->IsRunVisualLocked());
    // The save data counts again: the head slot is empty, and the body armour has two parts, which
    // fill Body0 and Body1. Body2 has no part left to show.
    EXPECT_EQ(Showing(), "0110") << "the worn loadout again";
    EXPECT_FLOAT_EQ(ShownScale(*body), EquipmentVisualResolver::kBodyArmorScale);
}

TEST_F(EquipmentVisualResolverTest, BodyArmourScalesAPrivateCopyWrittenOnChangeAndRestoredOnDestroy) {
    const engine::Material* copy = body->sharedMaterials()[1].get();
    ASSERT_NE(copy, outfit.get()) << "the body's own copy";
    EXPECT_FLOAT_EQ(ShownScale(*body), 1.0f);
    EXPECT_FLOAT_EQ(outfit->GetFloat(EquipmentVisualResolver::kObjectScaleProperty), 1.0f);
    // The version counter tells a repeated write from no write, which the scale value alone could
    // not. A helmet leaves the scale at 1, so neither step below may move it.
    const uint64_t written = copy->version();
    resolver->Refresh();
    Wear(1, EquipmentType::HeadArmor);
    EXPECT_EQ(copy->version(), written) << "the same value is not written again";
    Wear(2, EquipmentType::BodyArmor);
    EXPECT_FLOAT_EQ(ShownScale(*body), 1.4f);
    EXPECT_FLOAT_EQ(outfit->GetFloat(EquipmentVisualResolver::kObjectScaleProperty), 1.0f)
        << "shared one untouched";

    engine::DestroyImmediate(resolver);
    // Compares pointers, so the original material object must be back, not an equal copy.
    EXPECT_EQ(body->sharedMaterials()[1], outfit);
    EXPECT_EQ(body->sharedMaterials()[0], skin);
}

TEST_F(EquipmentVisualResolverTest, ABodyOfOneMaterialOrWithoutTheScaleGetsNoCopyAndTheRestStillWorks) {
    // The two ways to have nothing to scale: no material at index 1, or one there without the
    // property.
    for (const bool singleMaterial : {true, false}) {
        SCOPED_TRACE(singleMaterial ? "one material" : "no scale property");
        // The old resolver must go before the materials change, since destroying it puts the
        // earlier shared material back on the body.
        engine::DestroyImmediate(resolver);
        const auto plain = std::make_shared<engine::Material>("Plain", "");
        body->SetSharedMaterials(singleMaterial
                                     ? std::vector<std::shared_ptr<engine::Material>>{skin}
                                     : std::vector<std::shared_ptr<engine::Material>>{skin, plain});
        resolver = hero->gameObject()->AddComponent<EquipmentVisualResolver>();
        resolver->equipmentDatabase = database;
        resolver->visualConfig = config;
        resolver->SetPlayerContext(hero);
        equipment->BindHero(hero);
        Wear(2, EquipmentType::BodyArmor);
        EXPECT_FALSE(resolver->ScaleMaterial().IsHeld());
        EXPECT_EQ(body->sharedMaterials().back(), singleMaterial ? skin : plain);
        EXPECT_EQ(Showing(), "0110");
        // Empties the slot so that the second pass starts without body armour.
        SetSlot(EquipmentType::BodyArmor, 0);
    }
}

// The slot record of the asked type gives an owner id, and the owned record with that id gives the
// item: Ring leads to 7, and 7 leads to 1005. More than one candidate in either list gives 0.
// Owner id 0 means an empty slot, even if an owned record carries 0 too.
TEST(EquipmentVisualResolverItemTest, TheWornItemIdIsZeroWhenEitherListMakesItAmbiguous) {
    using Slot = EquippedEquipmentSlotSaveData;
    using Owned = EquipmentItemSaveData;
    const struct {
        const char* name;
        std::vector<Slot> slots;
        std::vector<Owned> owned;
        int expected;
    } cases[] = {
        {"worn", {{EquipmentType::Ring, 7}}, {{.OwnerId = 7, .ItemId = 1005}}, 1005},
        {"another type", {{EquipmentType::Amulet, 7}}, {{.OwnerId = 7, .ItemId = 1005}}, 0},
        {"empty slot", {{EquipmentType::Ring, 0}}, {{.OwnerId = 0, .ItemId = 1005}}, 0},
        {"two records, the first worn",
         {{EquipmentType::Ring, 7}, {EquipmentType::Ring, 0}},
         {{.OwnerId = 7, .ItemId = 1005}},
         0},
        {"two items of the owner",
         {{EquipmentType::Ring, 7}},
         {{.OwnerId = 7, .ItemId = 1005}, {.OwnerId = 7, .ItemId = 1011}},
         0},
        {"owner not owned", {{EquipmentType::Ring, 7}}, {{.OwnerId = 8, .ItemId = 1005}}, 0},
    };
    for (const auto& c : cases) {
        PlayerData player;
        // Starts both lists empty, so a row sees only its own records.
        player.EquippedEquipmentSlotList.emplace();
        player.EquipmentOwnedList.emplace();
        for (const Slot& slot : c.slots) player.EquippedEquipmentSlotList->push_back(slot);
        for (const Owned& item : c.owned) player.EquipmentOwnedList->push_back(item);
        EXPECT_EQ(EquipmentVisualResolver::CurrentEquippedItemId(&player, EquipmentType::Ring), c.expected)
            << c.name;
    }
    EXPECT_EQ(EquipmentVisualResolver::CurrentEquippedItemId(nullptr, EquipmentType::Ring), 0);
    PlayerData noLists;
    noLists.EquipmentOwnedList.reset();
    EXPECT_EQ(EquipmentVisualResolver::CurrentEquippedItemId(&noLists, EquipmentType::Ring), 0);
}

}  // namespace
}  // namespace game
