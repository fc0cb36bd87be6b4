/*
 * Lights the pet upgrade badge from the general answer first, then from the enclosing cell's pet
 * if there is one.
 */
#include "screens/notify/pet_upgrade_notify_logic.h"

#include "pets/pet_system.h"
#include "screens/pets/pet_element_info_view.h"

namespace game {

bool PetUpgradeNotifyLogic::Evaluate() {
    if (!CanUpgradeAnyPet()) return false;
    const PetElementInfoView* cell = FindInParents<PetElementInfoView>();
    if (cell == nullptr) return true;
    if (cell->SuppressUpgradeNotify) return false;
    // PetId is 0 until the cell is bound, which keeps an unbound cell unlit.
    return cell->PetId >= 1 && PetSystem::CanAffordUpgrade(cell->PetId);
}

}  // namespace game
