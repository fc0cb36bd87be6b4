#pragma once

#include <cstdint>

namespace game {

// The upgrade rounds offered before the first wave: Rounds rounds of CardsPerRound cards, PicksPerRound
// of them taken each round. A rule with any count below 1 offers nothing.
struct PreRunUpgradeRule {
    int32_t Rounds = 0;
    int32_t CardsPerRound = 0;
    int32_t PicksPerRound = 0;

    static const PreRunUpgradeRule None;

    constexpr bool IsEnabled() const { return Rounds >= 1 && CardsPerRound >= 1 && PicksPerRound >= 1; }
    constexpr int32_t TotalPicks() const { return IsEnabled() ? Rounds * PicksPerRound : 0; }

    bool operator==(const PreRunUpgradeRule&) const = default;
};

inline constexpr PreRunUpgradeRule PreRunUpgradeRule::None{0, 0, 0};

}  // namespace game
