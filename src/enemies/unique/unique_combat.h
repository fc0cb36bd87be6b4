#pragma once

namespace game {

// Whether combat runs, as enemies test it before acting on their own: true without a run manager;
// otherwise the run is in Loop with no death sequence and a multiplier above 0.
bool IsUniqueEnemyCombatRunning();

}  // namespace game
