#pragma once

#include <string>

#include "engine/delegate.h"

namespace game {

// What the confirm popup shows and runs. A term is looked up in the translations; a plain text is shown
// as it stands.
struct PopupConfirmLayerData {
    std::string TitleTerm{};
    std::string Title{};
    std::string ContentTerm{};
    std::string Content{};
    std::string OkTerm{};
    std::string OkText{};
    std::string CancelTerm{};
    std::string CancelText{};
    bool IsHideCancelButton = false;
    bool IsHideOkButton = false;
    bool IsReverseButton = false;
    engine::Action OnOkClick{};
    engine::Action OnCancelClick{};
    // Run once when the popup closes.
    engine::Action OnDismissed{};
};

}  // namespace game
