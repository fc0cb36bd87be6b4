#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

// What the Fortune screens have just claimed, for whoever tells it (the app's job lines). The hook may be
// unset; a host's boot empties it. Main thread only.
struct FortuneClaimReport {
    // A claimed milestone or quest: kind "milestone" or "quest", and its id.
    static inline std::function<void(std::string_view kind, const std::string& id)> Claimed;

    static void TellClaimed(std::string_view kind, const std::string& id) {
        if (Claimed) Claimed(kind, id);
    }
};

}  // namespace game
