#pragma once

#include "config/economy/challenge_buff_card.h"
#include "offers/passes/card_base_logic.h"

namespace game {

// A challenge pass: bought and extended as every pass, nothing to claim; while it runs its model's buff
// strengthens the challenge modes it names.
class ChallengeCardLogic : public CardBaseLogic {
public:
    // The challenge mode this pass serves; None serves every mode.
    virtual game::ChallengeType ChallengeType() const = 0;

    bool IsActive() const { return TimeRemaining() > 0; }
    // The model as a challenge buff, or none.
    const IChallengeBuffCard* Buff() const {
        return dynamic_cast<const IChallengeBuffCard*>(CardModel().get());
    }
    // The buff's values while the pass runs, else 0.
    float DamageBonus() const;
    int ExtraDailyAttempts() const;

protected:
    using CardBaseLogic::CardBaseLogic;
};

class EnergyChallengeCardLogic : public ChallengeCardLogic {
public:
    EnergyChallengeCardLogic() : ChallengeCardLogic(CardType::EnergyChallengeCard) {}
    game::ChallengeType ChallengeType() const override { return game::ChallengeType::Energy; }
};

class EquipmentChallengeCardLogic : public ChallengeCardLogic {
public:
    EquipmentChallengeCardLogic() : ChallengeCardLogic(CardType::EquipmentChallengeCard) {}
    game::ChallengeType ChallengeType() const override { return game::ChallengeType::Equipment; }
};

}  // namespace game
