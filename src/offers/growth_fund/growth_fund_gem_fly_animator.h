#pragma once

namespace game {

// The growth fund's own gem flight to the gem bar. No animator stands at the gem counter yet, so no flight
// scope ever opens and the gem bar flies granted gems on its own.
class GrowthFundGemFlyAnimator {
public:
    GrowthFundGemFlyAnimator() = delete;

    // Whether the growth fund is flying gems itself just now.
    static bool IsGemFlyScopeActive() { return false; }
    // Opens the scope of a grant with gems when an animator can fly them; false: the gem bar flies them.
    static bool BeginGemFlyScope() { return false; }
    static void EndGemFlyScope() {}
};

}  // namespace game
