/*
 * Renders one quest row and passes its two button presses back to whoever set it up. Setup stores
 * a copy of the quest and both callbacks, then draws the texts, the bar and the state objects;
 * nothing here decides whether a claim is allowed. The stored copy lets a language change redraw
 * the description later without a new Setup. Awake and OnDestroy pair the button listeners and the
 * language handler.
 */
#include "screens/fortune/ui_fortune_quest_item.h"

#include <algorithm>
#include <utility>

#include "core/action_sealed.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "engine/text/string_format.h"
#include "events/fortune/fortune_quest_type_name.h"

namespace game {

void UIFortuneQuestItem::Awake() {
    if (claimButton)
        claimButton->onClick().AddListener(engine::Action::Bind<&UIFortuneQuestItem::Claim>(this));
    if (goButton) goButton->onClick().AddListener(engine::Action::Bind<&UIFortuneQuestItem::Go>(this));
    GameEventBus::OnLanguageChanged.Register(
        ActionSealed<std::string>::Handler::Bind<&UIFortuneQuestItem::OnLanguageChanged>(this));
}

// Each removal binds the same method and object as in Awake, which is what identifies the listener
// to take out.
void UIFortuneQuestItem::OnDestroy() {
    if (claimButton)
        claimButton->onClick().RemoveListener(engine::Action::Bind<&UIFortuneQuestItem::Claim>(this));
    if (goButton) goButton->onClick().RemoveListener(engine::Action::Bind<&UIFortuneQuestItem::Go>(this));
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&UIFortuneQuestItem::OnLanguageChanged>(this));
}

void UIFortuneQuestItem::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    descriptionText.Remap(clones);
    progressText.Remap(clones);
    rewardText.Remap(clones);
    progressFill.Remap(clones);
    notClaimableObject.Remap(clones);
    claimableObject.Remap(clones);
    claimButton.Remap(clones);
    goButton.Remap(clones);
    doneButtonObject.Remap(clones);
    doneObject.Remap(clones);
}

void UIFortuneQuestItem::OnLanguageChanged(std::string /*language*/) {
    RefreshLocalizedText();
}

void UIFortuneQuestItem::Setup(const FortuneQuestConfig& quest, int32_t progress, bool claimed,
                               ClaimCallback onClaim, GoCallback onGo) {
    quest_ = quest;
    questId_ = quest.QuestId;
    // Must be set before RefreshLocalizedText, which returns early without a quest.
    hasQuest_ = true;
    onClaim_ = std::move(onClaim);
    onGo_ = std::move(onGo);
    // A target of 0 or less counts as 1, which keeps the division for the bar valid; progress 0 is
    // then still unfinished.
    const int32_t target = std::max(1, quest.TargetAmount);
    const bool unfinished = progress < target;
    RefreshLocalizedText();
    // Finished quests show the target twice: progress 7 of 5 reads 5/5, while progress 3 reads
    // 3/5.
    if (progressText)
        progressText->SetText(engine::Format("{0:N0}/{1:N0}", unfinished ? progress : target, target));
    if (rewardText) rewardText->SetText(engine::Format("{0:N0}", GetFirstRewardAmount(quest)));
    if (progressFill) {
        progressFill->SetFillAmount(
            std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f));
        // The sprite is swapped only if one is configured and it differs from the current one.
        const Sprite& sprite = unfinished ? normalProgressSprite : fullProgressSprite;
        if (!sprite.empty() && progressFill->sprite() != sprite) progressFill->SetSprite(sprite);
    }
    if (notClaimableObject) notClaimableObject->SetActive(unfinished);
    if (claimableObject) claimableObject->SetActive(!unfinished && !claimed);
    if (doneButtonObject) doneButtonObject->SetActive(claimed);
    if (doneObject) doneObject->SetActive(claimed);
}

void UIFortuneQuestItem::RefreshLocalizedText() {
    if (!hasQuest_ || !descriptionText) return;
    const std::string& description = quest_.Description;
    if (description.empty()) {
        descriptionText->SetText(FortuneQuestTypeName(quest_.QuestType));
    } else if (description.starts_with(LocalizedDescriptionPrefix)) {
        descriptionText->SetText(
            TextUtility::GetI2Format(description, engine::Format("{0:N0}", quest_.TargetAmount)));
    } else {
        descriptionText->SetText(description);
    }
}

int32_t UIFortuneQuestItem::GetFirstRewardAmount(const FortuneQuestConfig& quest) {
    // Empty slots in the reward list are skipped; a present reward with quantity 0 still ends the
    // search.
    for (const RewardItemPtr& reward : quest.Rewards)
        if (reward) return reward->Quantity;
    return 0;
}

void UIFortuneQuestItem::Claim() {
    if (onClaim_) onClaim_(questId_);
}

void UIFortuneQuestItem::Go() {
    if (onGo_ && hasQuest_) onGo_(quest_);
}

}  // namespace game
