#pragma once

#include <cstdint>

namespace game {

enum class RarityType : int32_t { Common = 0, UnCommon = 1, Rare = 2, Epic = 3, Legendary = 4, Mythic = 5 };

}  // namespace game
