#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace game {

class ChallengeConfigSO;

// A played challenge run the view logic asks for.
struct ChallengeRunRequest {
    std::shared_ptr<const ChallengeConfigSO> Config;
    // The run-mode factory's key (a RunModeType value).
    int32_t RunModeType = 0;
    int32_t Difficulty = 1;
    // Started while the rung's first-clear bonus is unclaimed.
    bool IsFirstClear = false;
    // The analytics play type of the run ("energy_challenge").
    std::string PlayType;
};

// What the challenge views ask of the run above them. The game's set-up fills the slot once; an empty slot
// starts nothing (false).
struct ChallengeRunLinks {
    // Sets a new challenge run mode up for the request and starts its run; false, with no challenge mode
    // left set, when the mode has no stage for the rung or the run manager refuses the start.
    std::function<bool(const ChallengeRunRequest&)> StartRun;

    static ChallengeRunLinks& Get();
};

}  // namespace game
