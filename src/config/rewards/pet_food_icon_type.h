#pragma once

#include <cstdint>

namespace game {

// Which food picture a `Food` reward shows; stored as the reward's item id.
enum class PetFoodIconType : int32_t { Single = 0, Bundle = 1 };

}  // namespace game
