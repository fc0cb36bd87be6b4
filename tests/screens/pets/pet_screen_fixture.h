/*
 * Adds helpers to the pet system's fixture for building screen nodes, opening equip slots and
 * putting pets into them. They write straight into the global unlock link and the player record.
 */
#pragma once

#include <string>

#include "config/progression_unlock/progression_unlock_links.h"
#include "core/time/time_service.h"
#include "data/records/pet_records.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "offers/passes/card_pass_service.h"
#include "pets/pet_system_fixture.h"

namespace game::testing {

// The pet system's fixture with helpers to build screen objects and open the slots.
class PetScreenTest : public PetSystemTest {
protected:
    // The link is global, so a slot opened by one test would stay open for the next.
    ~PetScreenTest() override { ProgressionUnlockLinks::Get().IsPetSlotUnlocked = nullptr; }

    static engine::GameObject* Node(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        if (parent != nullptr) child->SetParent(parent, false);
        // Tests and views fetch this rect from plain nodes too, so each node gets one.
        child->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
        return child;
    }
    template <class T>
    static T* Add(engine::GameObject* parent, const std::string& name) {
        return Node(parent, name)->AddComponent<T>();
    }
    // Slot 1 opens by progression; slot 2 with the pet card.
    static void OpenSecondSlot() {
        ProgressionUnlockLinks::Get().IsPetSlotUnlocked = [](int index) { return index == 1; };
    }
    static void SetPetCardSeconds(int64_t seconds) {
        // Passing 0 stores the present second as the end, which already counts as over.
        DataManager::PlayerData->CardPassEndTimes->Set(CardType::PetCard,
                                                       TimeService::NowSeconds() + seconds);
    }
    // Ownership and locks are not checked, and the slot has to lie within the list.
    static void Wear(int slot, int32_t id) { (*State().EquippedPetIds)[static_cast<size_t>(slot)] = id; }
};

}  // namespace game::testing
