#pragma once

#include "ui/widgets/buttons/button_base.h"

namespace game {

// Opens the starter-pack popup, with no close callback.
class ShowStarterPackButton final : public ButtonBase {
public:
    void OnButtonClicked() override;
};

}  // namespace game
