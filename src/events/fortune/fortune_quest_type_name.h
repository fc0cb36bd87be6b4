#pragma once

#include <string>

#include "events/fortune/fortune_quest_type.h"

namespace game {

// The member's name ("KillEnemies", ...); a value without a member reads as its number.
std::string FortuneQuestTypeName(FortuneQuestType type);

}  // namespace game
