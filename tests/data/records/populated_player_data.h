#pragma once

#include "data/records/player_data.h"

namespace game::testing {

// A save record with every member, and every member of every nested record, away from its created value.
PlayerData PopulatedPlayerData();

}  // namespace game::testing
