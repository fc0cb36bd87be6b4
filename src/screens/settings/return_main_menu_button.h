#pragma once

#include "ui/widgets/buttons/button_base.h"

namespace game {

// The in-run settings' way back to the menu: the run's collected rewards (and the gold already paid in)
// are given up, the run and its enemies go and the main menu shows. Each step is skipped when its object
// is missing.
class ReturnMainMenuButton final : public ButtonBase {
public:
    void Awake() override;
    void OnButtonClicked() override;
};

}  // namespace game
