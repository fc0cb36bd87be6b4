#pragma once

#include "ui/widgets/buttons/button_base.h"

namespace game {

// Opens the application's store page, then closes the top layer group.
class GoToStoreButton final : public ButtonBase {
public:
    void OnButtonClicked() override;
    // The store page of StorePage::ApplicationIdentifier.
    void GotoStore();
};

}  // namespace game
