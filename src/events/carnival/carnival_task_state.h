#pragma once

#include <cstdint>

namespace game {

// A task's standing, derived from its save entry and never stored.
enum class CarnivalTaskState : int32_t { InProgress = 0, Claimable = 1, Claimed = 2 };

}  // namespace game
