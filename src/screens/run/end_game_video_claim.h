#pragma once

#include <functional>

namespace game {

// The rewarded video of an end-of-run claim doubled by a video, shared by the HUD's panel and the
// stand-alone end screens; the caller has already started its claim. One view is counted, on the first
// rewarded callback of a claim still current; the closing then claims doubled, or hands the buttons back
// without a grant. A refused request counts as a video closed without its reward. Main thread.
class EndGameVideoClaim {
public:
    EndGameVideoClaim() = delete;

    static constexpr const char* kPlacement = "ad_reward_endgame";

    struct Steps {
        // Whether the claim that asked is still the screen's current one (same session, still claiming).
        std::function<bool()> IsCurrent;
        std::function<void()> ClaimDoubled;
        // After a video closed without its reward.
        std::function<void()> GiveUp;
    };
    // Later callbacks of a request that has closed do nothing.
    static void Request(Steps steps);
};

}  // namespace game
