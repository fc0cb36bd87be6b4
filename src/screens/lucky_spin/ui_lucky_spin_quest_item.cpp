/*
 * Draws one quest card from its configuration and saved progress, and passes a press on its claim
 * button to the callback given at Setup. Setup stores a copy of the quest along with the claimed
 * state, which lets the localized texts be redrawn alone when the language changes. Progress,
 * reward and styling are written only by Setup, so changed progress needs another call to it.
 */
#include "screens/lucky_spin/ui_lucky_spin_quest_item.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "engine/text/string_format.h"

namespace game {
namespace {

// Stands in for an empty description. The names are fixed text and do not follow the language.
const char* QuestTypeName(LuckySpinQuestType type) {
    switch (type) {
        case LuckySpinQuestType::KillEnemies:
            return "KillEnemies";
        case LuckySpinQuestType::CompleteStage:
            return "CompleteStage";
        case LuckySpinQuestType::OpenChest:
            return "OpenChest";
        case LuckySpinQuestType::UpgradeEquipment:
            return "UpgradeEquipment";
        case LuckySpinQuestType::MergeEquipment:
            return "MergeEquipment";
        case LuckySpinQuestType::SpendEnergy:
            return "SpendEnergy";
    }
    return "";
}

}  // namespace

void UILuckySpinQuestItem::Awake() {
    if (claimButton)
        claimButton->onClick().AddListener(engine::Action::Bind<&UILuckySpinQuestItem::Claim>(this));
    // Registered until OnDestroy and not just while enabled, so a card that is hidden after Awake
    // still follows a language change.
    GameEventBus::OnLanguageChanged.Register(
        ActionSealed<std::string>::Handler::Bind<&UILuckySpinQuestItem::OnLanguageChanged>(this));
}

void UILuckySpinQuestItem::OnDestroy() {
    if (claimButton)
        claimButton->onClick().RemoveListener(engine::Action::Bind<&UILuckySpinQuestItem::Claim>(this));
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&UILuckySpinQuestItem::OnLanguageChanged>(this));
}

void UILuckySpinQuestItem::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    icon.Remap(clones);
    descriptionText.Remap(clones);
    progressText.Remap(clones);
    rewardText.Remap(clones);
    progressBar.Remap(clones);
    imageProgressBar.Remap(clones);
    claimedOverlay.Remap(clones);
    completedCheckmark.Remap(clones);
    claimButton.Remap(clones);
    claimText.Remap(clones);
    questCardBg.Remap(clones);
    questIconBg.Remap(clones);
    sliderBg.Remap(clones);
}

void UILuckySpinQuestItem::OnLanguageChanged(std::string /*language*/) {
    RefreshLocalizedText();
}

void UILuckySpinQuestItem::Setup(const LuckySpinQuestConfig& quest,
                                 const LuckySpinQuestProgressSaveData* progress, ClaimCallback onClaim,
                                 bool daily) {
    questId_ = quest.QuestId;
    quest_ = quest;
    hasQuest_ = true;
    onClaim_ = std::move(onClaim);
    // Missing progress means not started: nothing done and nothing claimed.
    claimed_ = progress != nullptr && progress->IsClaimed;
    const int32_t done = progress != nullptr ? progress->Progress : 0;
    const int32_t target = quest.TargetAmount;

    if (icon) {
        icon->SetSprite(quest.Icon);
        icon->SetEnabled(!quest.Icon.empty());
    }
    // Must follow the assignments above, since it reads quest_, claimed_ and hasQuest_.
    RefreshLocalizedText();
    if (progressText) progressText->SetText(engine::Format("{0:N0}/{1:N0}", done, target));
    if (rewardText) {
        rewardText->SetRichText(true);
        rewardText->SetText(BuildRewardText(quest));
    }
    if (progressBar) {
        // The upper bound is at least 1, so a target of 0 does not give the bar an empty range.
        progressBar->SetRange(0.0f, static_cast<float>(std::max(1, target)));
        progressBar->SetValue(static_cast<float>(done));
    }
    if (imageProgressBar) {
        float fraction = target >= 1 ? static_cast<float>(done) / static_cast<float>(target) : 0.0f;
        // Lifts a small but real start to a visible minimum, while no progress stays at 0. For
        // instance 1 of 500 is 0.002 and is raised if that lies below the minimum.
        if (fraction > 0.0f && fraction < kMinimumStartedFill) fraction = kMinimumStartedFill;
        imageProgressBar->SetValue(fraction, 1.0f);
    }
    // Switched off for claimed quests too; the claimed state shows in claimText.
    if (claimedOverlay) claimedOverlay->SetActive(false);
    // With a target of 10, progress of 10 or more can be claimed until the quest is marked
    // claimed. The checkmark therefore disappears again after the claim.
    claimable_ = done >= target && !claimed_;
    if (completedCheckmark) completedCheckmark->SetActive(claimable_);
    if (claimButton) claimButton->SetInteractable(claimable_);
    ApplyStyle(daily);
}

void UILuckySpinQuestItem::ApplyStyle(bool daily) {
    const Sprite& card = daily ? dailyBg : sessionBg;
    // An empty sprite leaves the card's present background in place.
    if (questCardBg && !card.empty()) questCardBg->SetSprite(card);
    if (questIconBg) questIconBg->SetColor(daily ? dailyQuestIconColor : sessionQuestIconColor);
    if (sliderBg) sliderBg->SetColor(daily ? dailyProgressColor : sessionProgressColor);
}

void UILuckySpinQuestItem::RefreshLocalizedText() {
    // A language change can arrive before the first Setup, when there is no quest to describe.
    if (!hasQuest_) return;
    if (descriptionText) {
        const std::string& description = quest_.Description;
        if (description.empty()) {
            descriptionText->SetText(QuestTypeName(quest_.QuestType));
        } else if (description.starts_with(LocalizedDescriptionPrefix)) {
            descriptionText->SetText(
                TextUtility::GetI2Format(description, engine::Format("{0:N0}", quest_.TargetAmount)));
        } else {
            descriptionText->SetText(description);
        }
    }
    if (claimText) claimText->SetText(TextUtility::GetI2(claimed_ ? ClaimedTerm : ClaimTerm));
}

std::string UILuckySpinQuestItem::BuildRewardText(const LuckySpinQuestConfig& quest) {
    // Sums only spin tokens, in 64 bits, and skips null entries and other reward types. Token
    // rewards of 500 and 1000 show as one grouped 1500, and a quest without tokens shows 0.
    int64_t tokens = 0;
    for (const RewardItemPtr& reward : quest.Rewards)
        if (reward && reward->RewardType == RewardType::SpinToken) tokens += reward->Quantity;
    return engine::Format("{0:N0}", tokens);
}

void UILuckySpinQuestItem::Claim() {
    // Only the id is reported. The card itself stays as drawn until Setup is called again.
    if (onClaim_) onClaim_(questId_);
}

}  // namespace game
