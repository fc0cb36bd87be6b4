#pragma once

#include "challenges/challenge_run_links.h"

namespace game {

class GameplayManager;

// The run manager's part of a challenge run's start (the view logic checked the rung and the attempts): a
// new mode of the request's kind, set up for its rung, made the current mode and its run started with the
// request's play type. Refused (logged) while a run is in progress (its mode stays), and, with the mode
// unset again, when the mode is no challenge mode, the rung has no stage or the run manager refuses the
// start; nothing is spent either way.
bool StartChallengeRun(GameplayManager& gameplay, const ChallengeRunRequest& request);

}  // namespace game
