#pragma once

#include "engine/platform/math.h"

namespace game {

// True when, among the active enemies within range of center, one is a boss or at least minCount are
// counted; false without the enemy registry. The query's list comes from the shared pool and goes back.
bool HasBossOrCrowdInRange(engine::Vector3 center, float range, int minCount);

}  // namespace game
