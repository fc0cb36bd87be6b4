#pragma once

#include "ui/widgets/buttons/button_base.h"

namespace game {

// A screen that takes over the close buttons inside it.
class ICloseButtonInterceptor {
public:
    virtual ~ICloseButtonInterceptor() = default;
    // True when the screen handled the close itself (then nothing is closed).
    virtual bool TryHandleCloseButton() = 0;
};

// Closes the top layer group, unless the nearest interceptor on its object or an active ancestor
// handles the close.
class CloseLastGroupLayerButton final : public ButtonBase {
public:
    void OnButtonClicked() override;
};

}  // namespace game
