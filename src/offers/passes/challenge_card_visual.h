#pragma once

#include <memory>
#include <string>

#include "challenges/challenge_config_so.h"
#include "config/economy/challenge_buff_card.h"
#include "offers/passes/card_base_visual.h"

namespace game {

// A challenge pass card: the purchase reward, the damage bonus in challenges and the extra daily attempts,
// each line shown only when the pass gives some. The bonus is the pass's configured one, shown whether or
// not the pass runs.
class ChallengeCardVisual : public CardBaseVisual {
public:
    engine::ObjectLink<UIItemTemplate> itemPurchaseReward;
    engine::ObjectLink<engine::Text> textDamageBonus;
    std::string damageBonusTerm = "damage_in_challenge";
    // The challenge the card names; none names the buff's own.
    std::shared_ptr<const ChallengeConfigSO> challengeConfig;
    engine::ObjectLink<engine::Text> textExtraAttempts;
    // Empty: "+{0}".
    std::string extraAttemptsTerm;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        CardBaseVisual::Describe(v, self);
        v.Member("itemPurchaseReward", self.itemPurchaseReward);
        v.Member("textDamageBonus", self.textDamageBonus);
        v.Member("damageBonusTerm", self.damageBonusTerm);
        v.Member("textExtraAttempts", self.textExtraAttempts);
        v.Member("extraAttemptsTerm", self.extraAttemptsTerm);
    }

    void UpdateVisual() override;
    void UpdatePurchaseRewardItem();
    void UpdateDamageBonusText();
    void UpdateExtraAttemptsText();
    void OnCloned(const engine::CloneMap& clones) override;

protected:
    // The card logic's model as a challenge buff, or none.
    const IChallengeBuffCard* Buff() const { return dynamic_cast<const IChallengeBuffCard*>(Model()); }
};

// The bonus line of a challenge buff (fallbackType names the challenge without a buff) in the text, shown
// only for a bonus of at least one whole percent (rounded half to even). Nothing without the text.
void ShowChallengeDamageBonusLine(engine::Text* text, const std::string& term,
                                  const ChallengeConfigSO* config, const IChallengeBuffCard* buff,
                                  ChallengeType fallbackType);

class EquipmentChallengeCardVisual final : public ChallengeCardVisual {};

class AllChallengeCardVisual final : public ChallengeCardVisual {};

}  // namespace game
