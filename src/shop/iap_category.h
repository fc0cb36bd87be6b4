#pragma once

#include <cstdint>

namespace game {

// Store product categories; the shop declares the full set.
enum class IAPCategory : int32_t {
    None = 0,
    Gold300 = 202,
    StarterPack = 301,
    DeluxeStarterPack = 307,
};

}  // namespace game
