#pragma once

#include <string>

#include "events/carnival/challenge_type.h"

namespace game {

class ChallengeConfigSO;

// Texts of the challenge pass cards.
class ChallengeCardText {
public:
    ChallengeCardText() = delete;

    // "+{0}%" of the percent; with a term, the localised term with the challenge's name ({0}) and that
    // text ({1}).
    static std::string BuildDamageBonusLine(const std::string& term, const ChallengeConfigSO* config,
                                            ChallengeType fallbackType, int percent);
    // The localised detail name of the configuration; without one, "all_challenge" for None (the
    // all-challenges card), else the detail name of that type's configuration in the challenge database
    // (empty without one).
    static std::string GetChallengeName(const ChallengeConfigSO* config, ChallengeType fallbackType);
};

}  // namespace game
