#pragma once

#include <string>

#include "events/carnival/challenge_type.h"

namespace game {

class ChallengeConfigSO;

// Texts of the challenge pass cards.
class ChallengeCardText {
public:
    ChallengeCardText() = delete;

    // The localised format of the term with the percent ({0}) and the localised name of the challenge
    // mode ({1}): the buff's own, else the configuration's; "challenge_mode_none" (every mode) without
    // either.
    static std::string BuildDamageBonusLine(const std::string& term, const ChallengeConfigSO* challengeConfig,
                                            ChallengeType challengeType, int percent);
    // The name term of a mode: "challenge_mode_" and its lower-case name.
    static std::string ModeNameTerm(ChallengeType challengeType);
};

}  // namespace game
