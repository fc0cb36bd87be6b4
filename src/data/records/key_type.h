#pragma once

#include <cstdint>

namespace game {

// Chest key types; also the id of `Key` resources.
enum class KeyType : int32_t { Silver = 0, Gold = 1 };

}  // namespace game
