#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "events/carnival/challenge_type.h"

namespace app {

// A challenge rung the job plays (--challenge TYPE:D) or blitzes (--blitz TYPE:D).
struct ChallengeOption {
    game::ChallengeType type = game::ChallengeType::None;
    int32_t difficulty = 1;
    bool blitz = false;
};

// "energy:1", "equipment:3", "pet:2" (a rung of 1 to 999); none for another type or a malformed rung.
std::optional<ChallengeOption> ParseChallengeOption(const std::string& text, bool blitz);

// Development: once the main menu shows, the challenge's view logic (bound to the configuration the
// challenge database holds) starts a played run of the rung, or a blitz of it. A played run is then played
// and claimed as every run of the job, and once the main menu is back it tells "challenge: energy 1 won,
// attempts 2/3" (or "lost"); a blitz tells "challenge: energy 1 blitzed, attempts 2/3" at once; a start the
// view logic refuses tells "challenge: energy 1 refused: WHY". Main thread only.
class ChallengeScript {
public:
    ChallengeScript(ChallengeOption option, std::ostream& out) : option_(option), out_(out) {}

    // Once per stepped frame; menuShown once the start has left the player in the main menu.
    void Update(bool menuShown);
    // The outcome was told.
    bool Done() const { return done_; }
    // The view logic refused the start (told).
    bool Refused() const { return refused_; }

private:
    void Start();
    void Tell(const std::string& outcome);

    ChallengeOption option_;
    std::ostream& out_;
    bool started_ = false;
    // A played run started: its end is awaited.
    bool playing_ = false;
    bool runLeftMenu_ = false;
    bool done_ = false;
    bool refused_ = false;
};

}  // namespace app
