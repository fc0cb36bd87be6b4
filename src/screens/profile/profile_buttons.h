#pragma once

#include "ui/widgets/buttons/button_base.h"

namespace game {

// Opens the nickname editor.
class ShowPopupEditNameButton final : public ButtonBase {
public:
    void Awake() override;
    void OnButtonClicked() override;
};

// Copies the device id to the system clipboard and says so ("ui_copy_clipboard").
class CopyDeviceIDButton final : public ButtonBase {
public:
    void Awake() override;
    void OnButtonClicked() override;
};

}  // namespace game
