#pragma once

#include <cstdint>

namespace game {

// The set an equipment item belongs to; four worn pieces of one set give its effect in runs.
enum class EquipmentSetType : int32_t { None = 0, Undying = 1, BloodReaper = 2, Fortune = 3 };

}  // namespace game
