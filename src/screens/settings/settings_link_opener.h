#pragma once

#include <string>

namespace game {

// Opens a legal page or the support mail in the system's handler. Without a connection, or without an
// address, the player is told instead (the feedback popup with "ui_no_internet") and nothing opens.
class SettingsLinkOpener {
public:
    SettingsLinkOpener() = delete;

    // True when the handler took the link.
    static bool Open(const std::string& url);
    static void ShowNoInternet();
};

}  // namespace game
