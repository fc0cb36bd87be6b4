#pragma once

namespace game {

// Registers every badge logic with the badge factory (this is the game's one list of them) and hands the
// game-feel configuration's hop and wobble numbers to the badge animations. Idempotent.
void LinkNotify();

}  // namespace game
