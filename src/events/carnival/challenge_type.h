/*
 * Numbers the kinds of challenge; None is zero and 1 is unassigned.
 */
#pragma once

#include <cstdint>

namespace game {

enum class ChallengeType : int32_t { None = 0, Energy = 2, Equipment = 3, Pet = 4 };

}  // namespace game
