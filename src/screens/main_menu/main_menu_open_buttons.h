#pragma once

#include "ui/widgets/buttons/button_base.h"

namespace game {

// The main menu's buttons that each open one screen; nothing without a layer manager.

class ShowDailyGiftButton final : public ButtonBase {
public:
    void OnButtonClicked() override;
};

class ShowProfileButton final : public ButtonBase {
public:
    void OnButtonClicked() override;
};

class ShowSettingMainMenuButton final : public ButtonBase {
public:
    void OnButtonClicked() override;
};

class ShowSettingInGameBtn final : public ButtonBase {
public:
    void OnButtonClicked() override;
};

}  // namespace game
