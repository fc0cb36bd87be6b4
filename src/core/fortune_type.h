/*
 * Numbers the fortune kinds; a value-initialised FortuneType is None.
 */
#pragma once

#include <cstdint>

namespace game {

enum class FortuneType : int32_t {
    None = 0,
    Equipment = 1,
    Pet = 2,
};

}  // namespace game
