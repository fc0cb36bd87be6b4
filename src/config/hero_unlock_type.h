#pragma once

#include <cstdint>

namespace game {

// How a hero is obtained, as hero configuration stores it by number.
enum class HeroUnlockType : int32_t {
    // Bought with gems on the hero screen.
    Gem = 0,
    // Shown locked on the hero screen; only a reward grants him.
    Unavailable = 1,
    // Granted by a shop pack (the hero's UnlockPack).
    IAP = 2,
    // Won in the carnival event; buyable with gems once no carnival is in progress.
    Carnival = 3
};

}  // namespace game
