#pragma once

#include "ui/widgets/buttons/button_base.h"

namespace game {

// Opens the remove-ads popup, when the layer manager's rules let it (the first end-of-run advert was shown
// and adverts are not removed); nothing without a layer manager.
class ShowRemoveAdsButton final : public ButtonBase {
public:
    void OnButtonClicked() override;
};

}  // namespace game
