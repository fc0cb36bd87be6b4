#pragma once

#include "ui/widgets/buttons/button_base.h"

namespace game {

// Opens the language screen.
class SettingLanguageButton final : public ButtonBase {
public:
    void Awake() override;
    void OnButtonClicked() override;
};

}  // namespace game
