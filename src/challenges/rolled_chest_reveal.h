#pragma once

#include <vector>

#include "challenges/rolled_chest_batch.h"
#include "engine/delegate.h"

namespace game {

// Shows rolled chests being opened: one chest-opening popup over every batch's results (batch order, each
// result with its batch's key type); when the player skips that reveal, a reward popup lists the results
// as a summary. It only shows: the contents were granted before. onDone runs once the last of those popups
// has closed, or at once when there is nothing to show or no layer manager. Main thread.
void ShowRolledChestPopups(const std::vector<RolledChestBatch>& batches, engine::Action onDone);

}  // namespace game
