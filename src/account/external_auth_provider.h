#pragma once

#include <cstdint>

namespace game {

// The external sign-in an account belongs to.
enum class ExternalAuthProvider : int32_t {
    Google = 0,
    GameCenter = 1,
};

}  // namespace game
