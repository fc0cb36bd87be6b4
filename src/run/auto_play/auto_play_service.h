#pragma once

#include <optional>
#include <string>

#include "core/multicast_delegate.h"

namespace game {

// The rule book of the auto-play bot: its stored settings. The switch is the stored preference
// "AutoPlay_Enabled" (1 on, anything else off), read once and then kept for the process; a write stores it
// and saves the preferences at once. The bot that reads the switch, its card picks and its upgrades come
// later: for now only the switch stands. Main thread only.
class AutoPlayService {
public:
    static constexpr const char* kEnabledKey = "AutoPlay_Enabled";

    AutoPlayService() = delete;

    // Raised with the new value whenever the switch is written.
    static inline MulticastDelegate<bool> OnAutoPlayStateChanged;

    static bool IsAutoPlayEnabled();
    static void SetAutoPlayEnabled(bool enabled);
    // Writes the inverse of the switch; message "Auto Play: ĐÃ BẬT" or "Auto Play: ĐÃ TẮT". The new value.
    static bool ToggleAutoPlay(std::string& message);

    // Forgets the cached switch (every boot reads the stored one again).
    static void ResetOnPlay();

private:
    static inline std::optional<bool> enabled_;
};

}  // namespace game
