#pragma once

#include <cstdint>

namespace game {

// An offer's price: gold on the gold button, and a number of videos the popup does not show.
struct PriceType {
    int32_t Gold = 0;
    int32_t Ads = 0;
};

}  // namespace game
