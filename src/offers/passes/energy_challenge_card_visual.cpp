/*
 * Draws the energy challenge card by adding a damage bonus line to the base view, with the
 * formatting shared with other cards through free and static helpers.
 */
#include "offers/passes/energy_challenge_card_visual.h"

#include "offers/passes/challenge_card_visual.h"
#include "offers/passes/energy_card_visual.h"

namespace game {

void EnergyChallengeCardVisual::UpdateVisual() {
    CardBaseVisual::UpdateVisual();
    UpdateTextBonusDamage();
}

void EnergyChallengeCardVisual::UpdateTextBonusDamage() {
    const auto* buff = dynamic_cast<const IChallengeBuffCard*>(Model());
    // The cast gives null for a model without the challenge buff, hence the fallback type.
    ShowChallengeDamageBonusLine(textBonus.Get(), damageBonusTerm, challengeConfig.get(), buff,
                                 buff ? buff->ChallengeType() : ChallengeType::Energy);
}

RewardList EnergyChallengeCardVisual::Buffs() const {
    const CardModel* model = Model();
    // Returns a copy, and a model whose buffs are null also gives an empty list.
    return model && model->buffs ? *model->buffs : RewardList{};
}

int EnergyChallengeCardVisual::ToMinutes(int seconds) {
    return EnergyCardVisual::Minutes(seconds);
}

void EnergyChallengeCardVisual::OnCloned(const engine::CloneMap& clones) {
    CardBaseVisual::OnCloned(clones);
    textBonus.Remap(clones);
}

}  // namespace game
