#pragma once

namespace game {

// The growth fund's own gem flight to the gem bar. The fund screen does not fly its gems itself yet, so no
// flight scope is ever open and the gem bar always flies granted gems on its own.
class GrowthFundGemFlyAnimator {
public:
    GrowthFundGemFlyAnimator() = delete;

    // Whether the growth fund is flying gems itself just now.
    static bool IsGemFlyScopeActive() { return false; }
};

}  // namespace game
