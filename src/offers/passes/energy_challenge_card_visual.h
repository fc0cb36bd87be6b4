#pragma once

#include <memory>
#include <string>

#include "challenges/challenge_config_so.h"
#include "config/economy/challenge_buff_card.h"
#include "offers/passes/card_base_visual.h"

namespace game {

// The energy challenge pass card: the card-pass view with its damage bonus line, naming the energy
// challenge when the card carries no buff.
class EnergyChallengeCardVisual : public CardBaseVisual {
public:
    engine::ObjectLink<engine::Text> textBonus;
    std::string damageBonusTerm = "damage_in_challenge";
    std::shared_ptr<const ChallengeConfigSO> challengeConfig;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        CardBaseVisual::Describe(v, self);
        v.Member("textBonus", self.textBonus);
        v.Member("damageBonusTerm", self.damageBonusTerm);
    }

    void UpdateVisual() override;
    void UpdateTextBonusDamage();

    // The card's buff rewards; empty without a model.
    RewardList Buffs() const;
    // The first present reward of the list, or none.
    static const RewardItem* GetFirstReward(const RewardList& rewards) { return FirstReward(rewards); }
    // Whole minutes of the seconds, halves to the even neighbour, at least 1.
    static int ToMinutes(int seconds);

    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
