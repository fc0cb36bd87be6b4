#pragma once

#include <cstdint>
#include <memory>

namespace game {

class ChallengeConfigSO;
class GameplayManager;

// Starts a played challenge run from the challenge screens: a new mode of the challenge's type, set up
// for the difficulty (a first clear while its bonus is unclaimed). Refused, with the mode unset again,
// when the rung has no stage, is not unlocked, no attempt is left, or the run does not start.
bool StartChallengeRun(GameplayManager& gameplay, std::shared_ptr<const ChallengeConfigSO> config,
                       int32_t difficulty);

}  // namespace game
