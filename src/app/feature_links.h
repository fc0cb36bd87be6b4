#pragma once

namespace game {

// Wires the save holder and the configuration to the feature classes above them (analytics, energy,
// shop, passes, progression, the account). Idempotent; the game's set-up runs it first.
void LinkFeatures();

}  // namespace game
