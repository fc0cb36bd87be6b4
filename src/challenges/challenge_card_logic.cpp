/*
 * Reads a pass's buff values, answering 0 when the model is no challenge buff or the pass has run
 * out.
 */
#include "challenges/challenge_card_logic.h"

namespace game {

float ChallengeCardLogic::DamageBonus() const {
    const IChallengeBuffCard* buff = Buff();
    return buff != nullptr && IsActive() ? buff->DamageBonus() : 0.0f;
}

int ChallengeCardLogic::ExtraDailyAttempts() const {
    const IChallengeBuffCard* buff = Buff();
    return buff != nullptr && IsActive() ? buff->ExtraDailyAttempts() : 0;
}

}  // namespace game
