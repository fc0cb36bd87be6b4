#include "offers/passes/challenge_card_visual.h"

#include <cmath>

#include "challenges/challenge_card_text.h"
#include "config/economy/challenge_buff_card.h"
#include "core/text/text_utility.h"
#include "engine/text/string_format.h"

namespace game {

void ChallengeCardVisual::UpdateVisual() {
    CardBaseVisual::UpdateVisual();
    if (!logic()) return;
    ShowPurchaseReward(itemPurchaseReward, RewardCatalogue());
    const auto* buff = dynamic_cast<const IChallengeBuffCard*>(Model());
    const int percent = buff ? static_cast<int>(std::lrint(buff->DamageBonus() * 100.0f)) : 0;
    if (textDamageBonus) {
        textDamageBonus->gameObject()->SetActive(percent > 0);
        if (percent > 0)
            textDamageBonus->SetText(ChallengeCardText::BuildDamageBonusLine(
                damageBonusTerm, challengeConfig.get(), buff->ChallengeType(), percent));
    }
    const int attempts = buff ? buff->ExtraDailyAttempts() : 0;
    if (textExtraAttempts) {
        textExtraAttempts->gameObject()->SetActive(attempts > 0);
        if (attempts > 0)
            textExtraAttempts->SetText(extraAttemptsTerm.empty()
                                           ? engine::Format(engine::Culture::Current(), "+{0}", attempts)
                                           : TextUtility::GetI2Format(extraAttemptsTerm, attempts));
    }
}

void ChallengeCardVisual::OnCloned(const engine::CloneMap& clones) {
    CardBaseVisual::OnCloned(clones);
    itemPurchaseReward.Remap(clones);
    textDamageBonus.Remap(clones);
    textExtraAttempts.Remap(clones);
}

}  // namespace game
