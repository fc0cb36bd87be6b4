/*
 * Checks the rolling bonus line on its own, then the whole pet screen: its pools, slots, card
 * days, replace mode and seen marks. The fixture wires the screen by hand and calls InitData;
 * tests then change pet state directly and call NotifyChanged to make the screen read it. A
 * replace equip has two stages, first the command and then the card's flight to the slot, and the
 * tests wait for them separately.
 */
#include "screens/pets/ui_pet_layer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/text/localization.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/pets/pet_element_info_view.h"
#include "screens/pets/pet_equip_slot_view.h"
#include "screens/pets/pet_pool_view.h"
#include "screens/pets/pet_screen_fixture.h"
#include "screens/pets/pet_stat_bonus_view.h"
#include "ui/widgets/animations/equip_selected_anim_controller.h"

namespace game {
namespace {

// Runs once at normal speed and once with the time scale at 0, where a roll in scaled time would
// stand still. The first value after construction or Reset appears at once, even though true asks
// for a roll.
TEST(PetStatBonusViewTest, ALineRollsToItsNewValueInUnscaledTimeAndShowsTheFirstAtOnce) {
    engine::TestHost host;
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        engine::Time::SetTimeScale(timeScale);
        PetStatBonusView line;
        line.stat = StatsType::DamagePunch;
        line.statBonusValue = engine::GameObject::Create("value")->AddComponent<engine::Text>();
        line.SetValue(5, true);
        EXPECT_EQ(line.statBonusValue->text(), "+5%") << "the first value after a reset";
        line.SetValue(7.5, true);
        host.Step(12);  // 0.2 s of 0.4
        EXPECT_GT(line.DisplayedValue(), 5.0);
        EXPECT_LT(line.DisplayedValue(), 7.5);
        // Together with the 12 frames before, 32 frames or about 0.53 s have passed, more than the
        // 0.4 s of the roll, so the text must be final.
        host.Step(20);
        EXPECT_EQ(line.statBonusValue->text(), "+7.5%");
        line.Reset();
        line.SetValue(2, true);
        EXPECT_EQ(line.statBonusValue->text(), "+2%") << "after a reset: no roll";
    }
    // The time scale is global and the loop leaves it at 0, which would slow down later tests.
    engine::Time::SetTimeScale(1);
    // The sign depends on the stat: RatePunch reads as a minus. Values are rounded to two
    // decimals, 12.345 to 12.35, and zero has no sign.
    EXPECT_EQ(PetStatBonusView::FormatValue(StatsType::RatePunch, 7.5), "-7.5%");
    EXPECT_EQ(PetStatBonusView::FormatValue(StatsType::GoldMul, 12.345), "+12.35%");
    EXPECT_EQ(PetStatBonusView::FormatValue(StatsType::Health, 0), "0%");
}

// The layer with three slots, a pool template, the flight widget, a damage bonus line and the card days.
class UIPetLayerTest : public testing::PetScreenTest {
protected:
    // The root stays inactive while its parts are linked, so the screen does not become active
    // half wired. The card term is set first, because InitData may already need it.
    UIPetLayerTest() {
        engine::Localization::Main().SetTerm("en", "remaining_card", "{0} days");
        engine::Localization::Main().SetLanguage("en");
        root = Node(nullptr, "PetLayer");
        root->SetActive(false);
        layer = root->AddComponent<UIPetLayer>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* object = Node(root, "Slot");
            auto* slot = object->AddComponent<PetEquipSlotView>();
            slot->slotBackground = Node(object, "Background");
            slot->petObj = Node(object, "Pet");
            slot->petIcon = Add<engine::Image>(slot->petObj.Get(), "Icon");
            slot->canSelected = Node(object, "CanSelected");
            slot->button = object->AddComponent<engine::Button>();
            layer->equipSlots.emplace_back();
            layer->equipSlots.back() = slot;
        }
        layer->poolContent = Node(root, "Pools")->GetComponent<engine::RectTransform>();
        engine::GameObject* templates = Node(root, "Templates");
        templates->SetActive(false);
        engine::GameObject* poolObject = Node(templates, "Pool");
        auto* pool = poolObject->AddComponent<PetPoolView>();
        pool->countTxt = Add<engine::Text>(poolObject, "Count");
        pool->content = Node(poolObject, "Content")->GetComponent<engine::RectTransform>();
        engine::GameObject* cellObject = Node(templates, "Cell");
        auto* cell = cellObject->AddComponent<PetElementInfoView>();
        cell->petLevel = Add<engine::Text>(cellObject, "Level");
        pool->elementTemplate = cell;
        layer->poolViewTemplate = pool;
        engine::GameObject* flyer = Node(root, "Flyer");
        auto* flight = flyer->AddComponent<EquipSelectedAnimController>();
        flight->rarityBackground = Add<engine::Image>(flyer, "Frame");
        flight->equipmentIcon = Add<engine::Image>(flyer, "Icon");
        layer->equipFlight = flight;
        layer->objTimeRemaining = Node(root, "Time");
        layer->textTimeRemaining = Add<engine::Text>(root, "TimeText");
        PetStatBonusView line;
        line.stat = StatsType::DamagePunch;
        line.statBonusValue = Add<engine::Text>(root, "Damage");
        // The line is copied into the list, so tests must read the layer's entry and not this
        // local.
        layer->statBonuses.push_back(line);
        root->SetActive(true);
        layer->InitData();
    }
    ~UIPetLayerTest() override { engine::Localization::Main().Clear(); }

    PetEquipSlotView& Slot(int i) const { return *layer->equipSlots[static_cast<size_t>(i)].Get(); }
    // Leaves out inactive cells, so the result is the order that a player sees.
    static std::vector<int> Ids(const PetPoolView* pool) {
        std::vector<int> ids;
        for (const auto& cell : pool->Elements())
            if (cell->gameObject()->activeSelf()) ids.push_back(cell->PetId);
        return ids;
    }
    // Covers the command only. The card may still be flying afterwards, which FlyingSlotIndex
    // tells.
    bool Settle() {
        return host_.StepUntil([this] { return !layer->EquipInFlight() && !PetSystem::IsMutating; }, 120);
    }

    engine::GameObject* root = nullptr;
    UIPetLayer* layer = nullptr;
};

TEST_F(UIPetLayerTest, PoolsAreMadeOnNeedTheOwnedAboveTheOthersEachByRarityThenId) {
    EXPECT_EQ(UIPetLayer::Active(), layer);
    ASSERT_NE(layer->NotCollectedPool(), nullptr);
    EXPECT_EQ(layer->CollectedPool(), nullptr) << "no pet owned: no collected pool";
    EXPECT_EQ(layer->NotCollectedPool()->countTxt->text(), "6/6");
    EXPECT_EQ(Ids(layer->NotCollectedPool()), (std::vector<int>{6, 5, 4, 3, 2, 1}));

    Own(2);
    Own(5);
    // Pet 4 stood before pet 3 in the first list; the higher rarity puts 3 ahead of 4 once
    // NotifyChanged has rebuilt the pools.
    const_cast<PetDefinitionSO*>(Catalogue().GetPet(3))->Rarity = RarityType::Legendary;  // beside pet 5
    PetSystem::NotifyChanged();
    ASSERT_NE(layer->CollectedPool(), nullptr);
    EXPECT_LT(layer->CollectedPool()->transform()->GetSiblingIndex(),
              layer->NotCollectedPool()->transform()->GetSiblingIndex())
        << "the owned pool stands above";
    EXPECT_EQ(layer->CollectedPool()->countTxt->text(), "2/6");
    EXPECT_EQ(Ids(layer->CollectedPool()), (std::vector<int>{5, 2}));
    EXPECT_EQ(Ids(layer->NotCollectedPool()), (std::vector<int>{6, 3, 4, 1})) << "3 and 4: smaller id first";
}

// A pet in a closed slot stays in the equipped list but adds no bonus and is not drawn. The same
// pet in the open slot 0 counts, and the line reads "+2%".
TEST_F(UIPetLayerTest, TheBonusLineFollowsTheEquippedPetsAndAClosedVipSlotReadsEmpty) {
    EXPECT_EQ(layer->statBonuses[0].statBonusValue->text(), "0%");
    Own(1);
    Wear(2, 1);  // the VIP slot, closed
    PetSystem::NotifyChanged();
    // 30 frames are 0.5 s, longer than a roll, so a wrongly counted bonus would be visible by now.
    host_.Step(30);
    EXPECT_EQ(layer->statBonuses[0].statBonusValue->text(), "0%");
    EXPECT_FALSE(Slot(2).petObj->activeSelf());
    Wear(0, 1);
    PetSystem::NotifyChanged();
    host_.Step(30);
    EXPECT_EQ(layer->statBonuses[0].statBonusValue->text(), "+2%");
    EXPECT_TRUE(Slot(0).petObj->activeSelf());
}

// 86400 + 23 * 3600 seconds are almost two days, yet read as "1 days" because the part day is cut
// off. One second below a day hides the display and leaves the old text in place.
TEST_F(UIPetLayerTest, TheCardDaysShowFromAWholeDayOnInWholeDays) {
    EXPECT_FALSE(layer->objTimeRemaining->activeSelf());
    SetPetCardSeconds(86400 + 23 * 3600);
    layer->RefreshPetCardTimeRemaining();
    EXPECT_TRUE(layer->objTimeRemaining->activeSelf());
    EXPECT_EQ(layer->textTimeRemaining->text(), "1 days");
    SetPetCardSeconds(86399);
    layer->RefreshPetCardTimeRemaining();
    EXPECT_FALSE(layer->objTimeRemaining->activeSelf());
    EXPECT_EQ(layer->textTimeRemaining->text(), "1 days") << "not rewritten below a day";
}

// The slot already holds pet 2 when the command ends, but its icon stays hidden until the flight
// is over, or the pet would show twice. An index of -1 means that no card is flying.
TEST_F(UIPetLayerTest, AReplaceEquipIgnoresTapsMeanwhileAndHidesTheSlotUntilTheCardLands) {
    Own(1);
    Own(2);
    Wear(0, 1);
    PetSystem::NotifyChanged();
    layer->BeginReplace(2);
    EXPECT_TRUE(Slot(0).canSelected->activeSelf());

    Slot(0).Select();
    EXPECT_TRUE(layer->EquipInFlight());
    Slot(0).Select();  // ignored
    ASSERT_TRUE(Settle());
    EXPECT_EQ(layer->ReplacingPetId(), 0) << "replace mode ends";
    EXPECT_EQ(PetSystem::EquippedId(0), 2);
    EXPECT_EQ(layer->FlyingSlotIndex(), 0);
    EXPECT_FALSE(Slot(0).petObj->activeSelf()) << "hidden while the card flies";
    PetSystem::NotifyChanged();
    EXPECT_FALSE(Slot(0).petObj->activeSelf()) << "a refresh keeps it hidden";
    ASSERT_TRUE(host_.StepUntil([this] { return layer->FlyingSlotIndex() == -1; }, 120));
    EXPECT_TRUE(Slot(0).petObj->activeSelf());

    layer->BeginReplace(1);
    Slot(0).Select();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(layer->FlyingSlotIndex(), 0);
    // No frame is stepped between the close and the checks, so the close itself must end the
    // flight and leave replace mode.
    layer->CloseLayerAsync(true);
    EXPECT_EQ(layer->FlyingSlotIndex(), -1);
    EXPECT_TRUE(Slot(0).petObj->activeSelf()) << "a close mid-flight shows it at once";
    EXPECT_EQ(layer->ReplacingPetId(), 0);
}

// Slot 0 is open and empty, so the equip fails only because pet 4 is not owned. Replace mode stays
// on and the slot keeps 0, its empty value.
TEST_F(UIPetLayerTest, AFailedReplaceEquipStaysInReplaceMode) {
    layer->BeginReplace(4);  // not owned
    Slot(0).Select();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(layer->ReplacingPetId(), 4);
    EXPECT_EQ(PetSystem::EquippedId(0), 0);
}

// Marking the pets seen takes frames, so the test waits for the flag. Active() must be null once
// the stack is cleared.
TEST_F(UIPetLayerTest, TheStackClearMarksThePetsSeenOncePerOpening) {
    Own(3);
    PetSystem::Find(3)->IsNew = true;
    layer->OnStackClear();
    ASSERT_TRUE(host_.StepUntil([] { return !PetSystem::Find(3)->IsNew; }, 120));
    EXPECT_EQ(UIPetLayer::Active(), nullptr);

    PetSystem::Find(3)->IsNew = true;
    layer->OnStackClear();
    // Gives a second marking time to show up, since checking at once would prove nothing.
    host_.Step(30);
    EXPECT_TRUE(PetSystem::Find(3)->IsNew) << "once per opening";

    // InitData starts a new opening, which allows the marking again.
    layer->InitData();
    layer->OnStackClear();
    EXPECT_TRUE(host_.StepUntil([] { return !PetSystem::Find(3)->IsNew; }, 120)) << "the next opening";
}

}  // namespace
}  // namespace game
