#pragma once

#include <memory>
#include <string>

#include "challenges/challenge_config_so.h"
#include "offers/passes/card_base_visual.h"

namespace game {

// A challenge pass card: the purchase reward, the damage bonus in challenges and the extra daily attempts,
// each line shown only when the pass gives some.
class ChallengeCardVisual : public CardBaseVisual {
public:
    engine::ObjectLink<UIItemTemplate> itemPurchaseReward;
    engine::ObjectLink<engine::Text> textDamageBonus;
    std::string damageBonusTerm = "damage_in_challenge";
    // The challenge mode the card is shown for; none names the buff's own mode.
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
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
