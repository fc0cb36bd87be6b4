#pragma once

#include "events/carnival/challenge_type.h"

namespace game {

// A pass model that strengthens challenge runs while the pass runs.
class IChallengeBuffCard {
public:
    virtual ~IChallengeBuffCard() = default;
    virtual game::ChallengeType ChallengeType() const = 0;
    // The configured damage bonus (0.25 is +25 %); 0 when configured at 0 or less.
    virtual float DamageBonus() const = 0;
    // The configured extra daily attempts; 0 when configured below 0.
    virtual int ExtraDailyAttempts() const = 0;
};

}  // namespace game
