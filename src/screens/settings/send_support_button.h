#pragma once

#include "ui/widgets/buttons/button_base.h"

namespace game {

// Writes to support: opens a mail to the build's support address with the build and device in the
// subject and the player's nickname (for internal testers also the service status) in the body.
class SendSupportButton final : public ButtonBase {
public:
    void Awake() override;
    void OnButtonClicked() override;
};

}  // namespace game
