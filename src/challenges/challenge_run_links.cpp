/*
 * Holds the one set of links that every caller shares.
 */
#include "challenges/challenge_run_links.h"

namespace game {

// The set is created on the first call and lives until the program ends.
ChallengeRunLinks& ChallengeRunLinks::Get() {
    static ChallengeRunLinks links;
    return links;
}

}  // namespace game
