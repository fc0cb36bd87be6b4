#include "screens/main_menu/ui_energy_multiplier_controller.h"

namespace game {

void UIEnergyMultiplierController::Refresh() {
    if (startGameButton) startGameButton->Refresh();
}

}  // namespace game
