#pragma once

#include <cstdint>

#include "engine/ui/rect_transform.h"
#include "ui/layers/layer_base.h"

namespace game {

// The pet tutorial's layer. The pet screens tell it what the player did through the class-wide
// notifications; with no tutorial under way each does nothing.
class UIPetTutLayer : public LayerBase {
public:
    UIPetTutLayer() : LayerBase(LayerType::PetTutLayer) {}

    // No pet tutorial has steps yet, so none runs.
    static bool IsTutorialActive() { return false; }

    // The navigation bar's pet tab was pressed while the pet screen is unlocked.
    static void NotifyPetNavTabPressed() {}
    // The pet screen opened or was enabled; its summon button, none when unset.
    static void NotifyPetLayerOpened(engine::RectTransform* /*summonTarget*/) {}
    static void NotifySummonButtonPressed() {}
    // A pet's cell was pressed.
    static void NotifyPetElementPressed(int32_t /*petId*/) {}
    // The pet info screen shows a pet; its unlock and equip buttons, none when unset.
    static void NotifyPetInfoOpened(engine::RectTransform* /*unlockButton*/,
                                    engine::RectTransform* /*equipButton*/) {}
    static void NotifyUnlockButtonPressed() {}
    static void NotifyEquipButtonPressed() {}
    // The reward popup of an unlock opens, and the player claimed the unlocked pet in it.
    static void NotifyPopupShown() {}
    static void NotifyPopupClosed() {}
    static void NotifyPetUnlocked() {}

    // The summon screen's notices and queries. The steps the summon screen tells apart.
    enum class TutorialStep : int32_t { None = 0, SummonFree = 3 };
    static TutorialStep CurrentStep() { return TutorialStep::None; }
    // No free summon is offered while no tutorial grants one.
    static bool IsFreeSummonAvailable() { return false; }
    static void MarkFreeSummonClaimed() {}
    // The summon screen opened; its free (or single) summon and return buttons, none when unset.
    static void NotifySummonLayerOpened(engine::RectTransform* /*freeTarget*/,
                                        engine::RectTransform* /*returnTarget*/) {}
    static void NotifyFreeSummonPressed() {}
    // A summon the screen presents; the first roll's pet.
    static void NotifyPetSummoned(int32_t /*petId*/) {}
    static void NotifyReturnToPetsPressed() {}
};

}  // namespace game
