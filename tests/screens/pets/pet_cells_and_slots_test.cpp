/*
 * Checks how the pet cell, the pool of cells and the equip slot turn pet records into texts,
 * sprites, active flags and button states. A test writes ownership, shards, food or worn slots
 * into the shared pet state, binds the view again and reads its widgets. Two fixtures wire the
 * views by hand from bare nodes: one makes a cell, which also serves the pool as its template, the
 * other a slot whose taps are collected in a list. Since the state is shared, the order of writes
 * and binds within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "pets/pet_rules.h"
#include "screens/pets/pet_element_info_view.h"
#include "screens/pets/pet_equip_slot_view.h"
#include "screens/pets/pet_pool_view.h"
#include "screens/pets/pet_screen_fixture.h"
#include "ui/widgets/bars/image_slider.h"

namespace game {
namespace {

// A cell with every part; pet 1 (Common) gets a lock icon.
class PetCellsAndSlotsTest : public testing::PetScreenTest {
protected:
    PetCellsAndSlotsTest() {
        Catalogue().GetPet(1);
        // The catalogue hands out const definitions, hence the cast. The lock icon differs from
        // the normal one, so the sprite tells which of the two a cell picked.
        const_cast<PetDefinitionSO*>(Catalogue().GetPet(1))->LockIcon = "pets/locked";
        cell = MakeCell(nullptr);
    }

    static PetElementInfoView* MakeCell(engine::GameObject* parent) {
        engine::GameObject* object = Node(parent, "Cell");
        // The object stays inactive while its parts are attached, so the view finds them all in
        // place when it is activated at the end.
        object->SetActive(false);
        auto* view = object->AddComponent<PetElementInfoView>();
        view->petBackground = Add<engine::Image>(object, "Background");
        view->petIcon = Add<engine::Image>(object, "Icon");
        view->petLevel = Add<engine::Text>(object, "Level");
        view->equipped = Node(object, "Equipped");
        view->dim = Node(object, "Dim");
        view->petChardSlider = Add<ImageSlider>(object, "Slider");
        view->petChardCount = Add<engine::Text>(object, "Count");
        view->upgrade = Node(object, "Upgrade");
        view->button = Add<engine::Button>(object, "Button");
        object->SetActive(true);
        return view;
    }
    // The pointer is dereferenced unchecked, so the id has to exist in the catalogue.
    const PetDefinitionSO& Pet(int32_t id) { return *Catalogue().GetPet(id); }

    PetElementInfoView* cell = nullptr;
};

TEST_F(PetCellsAndSlotsTest, ACellShowsLevelShardGoalAndLookOfItsPet) {
    // An owned pet counts its shards towards the next level, one not owned towards the unlock
    // goal. So 7 of 10 fills 0.7 of the bar, and a goal of 0 leaves it empty instead of dividing
    // by zero. At the cap the 50 spare shards are not shown: the text is MAX and the bar full. A
    // pet not owned reads as level 1.
    const struct {
        const char* name;
        int level;  // 0: not owned
        int shards;
        int unlockShards;
        const char* level_text;
        const char* count;
        float slider;
        const char* icon;
        bool dimmed;
    } cases[] = {
        {"owned at level 3", 3, 1, 10, "LV.3", "1 / 1", 1.0f, "pets/icon", false},
        {"owned at the cap", 100, 50, 10, "LV.100", "MAX", 1.0f, "pets/icon", false},
        {"not owned, 7 of 10", 0, 7, 10, "LV.1", "7 / 10", 0.7f, "pets/locked", true},
        {"not owned, a goal of 0", 0, 9, 0, "LV.1", "9 / 0", 0.0f, "pets/locked", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Catalogue().UnlockShards = c.unlockShards;
        // Without this, GetOrCreate in the rows that are not owned would return the record still
        // owned from the row before.
        State().Pets->clear();
        if (c.level > 0) {
            Own(1, c.level, c.shards);
        } else {
            PetSystem::GetOrCreate(1).Shards = c.shards;
        }
        cell->Bind(Pet(1));
        EXPECT_EQ(cell->PetId, 1);
        EXPECT_EQ(cell->petLevel->text(), c.level_text);
        EXPECT_EQ(cell->petChardCount->text(), c.count);
        EXPECT_NEAR(cell->petChardSlider->progress(), c.slider, 1e-5);
        EXPECT_EQ(cell->petIcon->sprite(), c.icon);
        EXPECT_EQ(cell->dim->activeSelf(), c.dimmed);
        EXPECT_FALSE(cell->equipped->activeSelf()) << "in no slot";
    }
    // The last row left pet 1 not owned, so the cell still looks for a lock icon here and has to
    // fall back.
    const_cast<PetDefinitionSO&>(Pet(1)).LockIcon.clear();
    cell->Bind(Pet(1));
    EXPECT_EQ(cell->petIcon->sprite(), "pets/icon") << "no lock icon: the unlock icon";
}

TEST_F(PetCellsAndSlotsTest, TheUpgradeIndicatorNeedsOwnershipRoomBelowTheCapAndBothCosts) {
    // The costs come from the rules instead of literals, so the rows sit exactly on the price and
    // one below it: holding just foodCost and shardCost is enough, one less of either is not.
    const int foodCost = PetRules::FoodCost(2, &Catalogue());
    const int shardCost = PetRules::ShardCost(2, &Catalogue());
    const struct {
        const char* name;
        bool owned;
        int level;
        int shards;
        int food;
        bool shown;
    } cases[] = {
        {"both costs covered", true, 2, shardCost, foodCost, true},
        {"too little food", true, 2, shardCost, foodCost - 1, false},
        {"too few shards", true, 2, shardCost - 1, foodCost, false},
        {"not owned", false, 2, 50, foodCost, false},
        {"at the cap", true, 100, 500, 100000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        State().Pets->clear();
        PetProgressData& pet = PetSystem::GetOrCreate(2);
        pet.Owned = c.owned;
        pet.Level = c.level;
        pet.Shards = c.shards;
        // Food and record have to be in place before Bind, which decides on the indicator and
        // starts or stops its bounce with it.
        SetBalance(ResourceTypes::Food, c.food);
        cell->Bind(Pet(2));
        EXPECT_EQ(cell->upgrade->activeSelf(), c.shown);
        EXPECT_EQ(cell->IsBouncing(), c.shown);
    }
    // The last row left pet 2 owned, so the slot is the one thing that changes, and Bind has to
    // read the worn slots anew.
    Wear(0, 2);
    cell->Bind(Pet(2));
    EXPECT_TRUE(cell->equipped->activeSelf()) << "owned and in slot 0";
}

TEST_F(PetCellsAndSlotsTest, TheIndicatorHopsTwiceACycleAndRestsOnItsBase) {
    // One cycle covers phases 0 to 1. The first hop peaks at 0.25 with the larger height of 15,
    // the second at 0.75 with 10. The offset is 0 at both ends and at the landing in between, and
    // also at -0.5 and 1.5, outside the cycle.
    EXPECT_FLOAT_EQ(PetElementInfoView::BounceOffset(0.25f, 15, 10), 15);
    EXPECT_FLOAT_EQ(PetElementInfoView::BounceOffset(0.75f, 15, 10), 10);
    for (float t : {-0.5f, 0.0f, 0.5f, 1.0f, 1.5f})
        EXPECT_FLOAT_EQ(PetElementInfoView::BounceOffset(t, 15, 10), 0) << t;

    auto* rect = cell->upgrade->GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({3, 4});
    engine::GameObject* fresh = Node(nullptr, "Fresh");
    fresh->SetActive(false);
    auto* view = fresh->AddComponent<PetElementInfoView>();
    view->upgrade = Node(fresh, "Upgrade");
    // The position is set before the view is activated, so (3, 4) is already there whenever the
    // view reads its base.
    view->upgrade->GetComponent<engine::RectTransform>()->SetAnchoredPosition({3, 4});
    fresh->SetActive(true);
    view->SetUpgradeState(true);
    // 0.2 / 0.8 is phase 0.25, the top of the first hop, so y stands clear of its base of 4.
    host_.Step(12);  // 0.2 s of 0.8
    EXPECT_GT(view->upgrade->GetComponent<engine::RectTransform>()->anchoredPosition().y, 4);
    // Stopped in mid-hop, the indicator has to return to its base exactly; otherwise the leftover
    // offset would shift it for good.
    view->SetUpgradeState(false);
    EXPECT_EQ(view->upgrade->GetComponent<engine::RectTransform>()->anchoredPosition(),
              engine::Vector2(3, 4));

    // A duration of 0 leaves no cycle to divide the time by, so the indicator has to appear
    // without starting a bounce.
    view->upgradeBounceDuration = 0;
    view->SetUpgradeState(true);
    EXPECT_TRUE(view->upgrade->activeSelf());
    EXPECT_FALSE(view->IsBouncing()) << "no duration: shown at its base";
}

TEST_F(PetCellsAndSlotsTest, DisplayOnlyBindingsSuppressTheBadgeButtonAndMarker) {
    // Pet 3 is owned and worn, so a plain Bind would show its equipped marker; that it stays
    // hidden is the work of BindSummon.
    Own(3, 1, 40);
    SetBalance(ResourceTypes::Food, 1000);
    Wear(0, 3);
    cell->BindSummon(Pet(3), 20);
    EXPECT_TRUE(cell->SuppressUpgradeNotify);
    EXPECT_EQ(cell->petChardCount->text(), "+20");
    EXPECT_FALSE(cell->button->IsInteractable());
    EXPECT_FALSE(cell->equipped->activeSelf());
    EXPECT_FALSE(cell->upgrade->activeSelf());
    // Binding the same cell normally has to undo the summon look, or a reused cell would keep a
    // dead button.
    cell->Bind(Pet(3));
    EXPECT_FALSE(cell->SuppressUpgradeNotify);
    EXPECT_TRUE(cell->button->IsInteractable());
}

TEST_F(PetCellsAndSlotsTest, APoolCountsItsPetsOverTheTotalAndReusesItsCells) {
    engine::GameObject* object = Node(nullptr, "Pool");
    auto* pool = object->AddComponent<PetPoolView>();
    pool->poolName = Add<engine::Text>(object, "Title");
    pool->countTxt = Add<engine::Text>(object, "Count");
    pool->content = Node(object, "Content")->GetComponent<engine::RectTransform>();
    PetElementInfoView* sample = MakeCell(object);
    // MakeCell returns an active cell, so the sample is switched off here to keep the template
    // itself from showing.
    sample->gameObject()->SetActive(false);
    pool->elementTemplate = sample;

    pool->Bind("Owned", {&Pet(1), &Pet(2), &Pet(3)}, 12);
    EXPECT_EQ(pool->countTxt->text(), "3/12");
    EXPECT_EQ(pool->poolName->text(), "Owned");
    ASSERT_EQ(pool->Elements().size(), 3u);
    // The lookup goes by pet id, not by index: id 2 sits in the second cell, at index 1.
    EXPECT_EQ(pool->GetElementRect(2),
              pool->Elements()[1]->gameObject()->GetComponent<engine::RectTransform>());
    EXPECT_EQ(pool->GetFirstActiveElementRect(),
              pool->Elements()[0]->gameObject()->GetComponent<engine::RectTransform>());

    // Going from three pets to one keeps all three cells and switches off the spare ones. Pet 2
    // had the second cell, which is now inactive, so looking it up gives null.
    pool->Bind("Others", {&Pet(4)}, 12);
    EXPECT_EQ(pool->countTxt->text(), "1/12");
    EXPECT_EQ(pool->Elements().size(), 3u) << "cells are kept";
    EXPECT_EQ(pool->Elements()[0]->PetId, 4);
    EXPECT_FALSE(pool->Elements()[2]->gameObject()->activeSelf());
    EXPECT_EQ(pool->GetElementRect(2), nullptr) << "a deactivated cell is not found";

    std::vector<const PetDefinitionSO*> nine;
    // The ids run 1 to 6 and then 1 to 3 again. A repeated pet still gets a cell of its own and
    // counts, which gives nine cells and "9/12".
    for (int i = 0; i < 9; ++i) nine.push_back(&Pet(1 + i % 6));
    pool->Bind("Others", nine, 12);
    EXPECT_EQ(pool->countTxt->text(), "9/12");
    EXPECT_EQ(pool->Elements().size(), 9u);
}

// One slot view that the tests bind again and again, following the same object from one look to
// the next; the picked indices gather in selected.
class PetEquipSlotViewTest : public testing::PetScreenTest {
protected:
    PetEquipSlotViewTest() {
        engine::GameObject* object = Node(nullptr, "Slot");
        slot = object->AddComponent<PetEquipSlotView>();
        slot->canSelected = Node(object, "CanSelected");
        slot->slotBackground = Node(object, "Background");
        slot->canChangeText = Node(object, "CanChange");
        slot->petObj = Node(object, "Pet");
        // Icon and preview hang below the pet node, so hiding that node hides both.
        slot->petIcon = Add<engine::Image>(slot->petObj.Get(), "Icon");
        slot->petPreview = Add<engine::RawImage>(slot->petObj.Get(), "Preview");
        slot->unlockState = Node(object, "Unlocked");
        slot->lockState = Node(object, "Locked");
        slot->lockDes = Add<engine::Text>(slot->lockState.Get(), "LockDes");
        slot->button = object->AddComponent<engine::Button>();
    }
    void Bind(int index, bool replacing) {
        // The callback captures the fixture and receives the index the slot was bound to.
        slot->Bind(
            index, [this](int picked) { selected.push_back(picked); }, replacing);
    }

    PetEquipSlotView* slot = nullptr;
    std::vector<int> selected;
};

TEST_F(PetEquipSlotViewTest, SlotsShowTheirPetTheirLockOrTheReplaceLook) {
    // The same pet is written into both slots, so slot 2 has a stored pet while it is closed. The
    // lock has to win over the record, and the slot must read as empty.
    Own(2);
    Wear(0, 2);
    Wear(2, 2);  // the VIP slot, closed without the pet card

    Bind(0, false);
    EXPECT_TRUE(slot->unlockState->activeSelf());
    EXPECT_FALSE(slot->lockState->activeSelf());
    EXPECT_TRUE(slot->petObj->activeSelf());
    EXPECT_FALSE(slot->slotBackground->activeSelf());
    EXPECT_EQ(slot->petIcon->sprite(), "pets/icon");
    EXPECT_TRUE(slot->petIcon->enabled()) << "no camera: the icon stands in";
    EXPECT_FALSE(slot->petPreview->gameObject()->activeSelf());
    EXPECT_FALSE(slot->canSelected->activeSelf());
    EXPECT_TRUE(slot->button->IsInteractable());

    Bind(0, true);
    EXPECT_TRUE(slot->canSelected->activeSelf()) << "replace mode on an occupied slot";
    EXPECT_TRUE(slot->canChangeText->activeSelf());
    slot->Select();
    EXPECT_EQ(selected, std::vector<int>{0});

    Bind(2, false);
    EXPECT_FALSE(slot->unlockState->activeSelf()) << "a closed VIP slot reads locked and empty";
    EXPECT_TRUE(slot->lockState->activeSelf());
    EXPECT_FALSE(slot->petObj->activeSelf());
    EXPECT_TRUE(slot->slotBackground->activeSelf());
    EXPECT_FALSE(slot->button->IsInteractable());

    // Switching the locked look off does not open the slot: neither state node is active and the
    // button still refuses taps.
    slot->showLockedState = false;
    Bind(2, false);
    EXPECT_FALSE(slot->unlockState->activeSelf());
    EXPECT_FALSE(slot->lockState->activeSelf()) << "neither look";
    EXPECT_FALSE(slot->button->IsInteractable());

    // An id of 0 marks an empty slot, so all three are emptied here. Replace mode highlights just
    // slots that hold a pet, yet an open empty one stays tappable so that a pet can go there.
    State().EquippedPetIds->assign(3, 0);
    Bind(0, true);
    EXPECT_FALSE(slot->canSelected->activeSelf()) << "an open empty slot in replace mode";
    EXPECT_TRUE(slot->slotBackground->activeSelf());
    EXPECT_TRUE(slot->button->IsInteractable()) << "but it can be tapped";
}

TEST_F(PetEquipSlotViewTest, AFlyingCardHidesTheSlotsPetUntilItLands) {
    Own(2);
    Wear(0, 2);
    Bind(0, false);
    // The record still holds pet 2; the slot merely poses as empty and blocks taps. Passing true
    // brings the pet back without another Bind.
    slot->SetItemAnimationVisible(false);
    EXPECT_FALSE(slot->petObj->activeSelf());
    EXPECT_TRUE(slot->slotBackground->activeSelf());
    EXPECT_FALSE(slot->button->IsInteractable());
    slot->SetItemAnimationVisible(true);
    EXPECT_TRUE(slot->petObj->activeSelf());
    EXPECT_FALSE(slot->slotBackground->activeSelf());
    EXPECT_TRUE(slot->button->IsInteractable());
}

}  // namespace
}  // namespace game
