/*
 * Fills the lines of a challenge pass card from the card logic's model, seen as a challenge buff.
 * UpdateVisual refreshes the base card first, then the reward, bonus and attempts; a model that is
 * no challenge buff counts as zero and hides the last two.
 */
#include "offers/passes/challenge_card_visual.h"

#include <cmath>

#include "challenges/challenge_card_text.h"
#include "core/text/text_utility.h"
#include "engine/scene/game_object.h"
#include "engine/text/string_format.h"

namespace game {

void ChallengeCardVisual::UpdateVisual() {
    CardBaseVisual::UpdateVisual();
    UpdatePurchaseRewardItem();
    UpdateDamageBonusText();
    UpdateExtraAttemptsText();
}

void ChallengeCardVisual::UpdatePurchaseRewardItem() {
    ShowPurchaseReward(itemPurchaseReward, RewardCatalogue());
}

void ShowChallengeDamageBonusLine(engine::Text* text, const std::string& term,
                                  const ChallengeConfigSO* config, const IChallengeBuffCard* buff,
                                  ChallengeType fallbackType) {
    if (text == nullptr) return;
    // Rounded, not cut off, so a product of 14.9999 still shows 15; a bonus of 0.004 gives 0 and
    // hides the line.
    const int percent = buff ? static_cast<int>(std::lrint(buff->DamageBonus() * 100.0f)) : 0;
    text->gameObject()->SetActive(percent > 0);
    if (percent > 0)
        text->SetText(ChallengeCardText::BuildDamageBonusLine(term, config, fallbackType, percent));
}

void ChallengeCardVisual::UpdateDamageBonusText() {
    const IChallengeBuffCard* buff = Buff();
    ShowChallengeDamageBonusLine(textDamageBonus.Get(), damageBonusTerm, challengeConfig.get(), buff,
                                 buff ? buff->ChallengeType() : ChallengeType::None);
}

void ChallengeCardVisual::UpdateExtraAttemptsText() {
    if (!textExtraAttempts) return;
    const IChallengeBuffCard* buff = Buff();
    const int attempts = buff ? buff->ExtraDailyAttempts() : 0;
    // Set on every update, so a line hidden earlier returns once there are attempts; 2 without a
    // term reads "+2".
    textExtraAttempts->gameObject()->SetActive(attempts > 0);
    if (attempts > 0)
        textExtraAttempts->SetText(extraAttemptsTerm.empty()
                                       ? engine::Format("+{0}", attempts)
                                       : TextUtility::GetI2Format(extraAttemptsTerm, attempts));
}

// Points the links at the clone's own objects; a link left out here would not be remapped by this
// class.
void ChallengeCardVisual::OnCloned(const engine::CloneMap& clones) {
    CardBaseVisual::OnCloned(clones);
    itemPurchaseReward.Remap(clones);
    textDamageBonus.Remap(clones);
    textExtraAttempts.Remap(clones);
}

}  // namespace game
