#pragma once

namespace game {

// Wires the pets to the card passes, the run's arena and the ad mediation above them. Idempotent.
void LinkPets();

}  // namespace game
