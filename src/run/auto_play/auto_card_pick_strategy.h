#pragma once

#include <cstdint>

namespace game {

// How the bot ranks level-up cards: damage cores first, or the rarest card first.
enum class AutoCardPickStrategy : int32_t { DamageFirst = 0, RarityFirst = 1 };

}  // namespace game
