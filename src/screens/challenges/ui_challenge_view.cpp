/*
 * Draws one challenge's card and runs its countdown. Setup gives the card its own view logic, and
 * UpdateVisual reads texts, icons, attempts and rewards from it, so a card without one is left as
 * it stands. Apart from that, a loop started on enabling rewrites the countdown text until the
 * card is disabled or destroyed. Taps go to the view logic, which decides whether the challenge
 * opens.
 */
#include "screens/challenges/ui_challenge_view.h"

#include <algorithm>

#include "config/config_holder.h"
#include "core/text/text_utility.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/string_format.h"
#include "screens/challenges/challenge_notify_logic.h"

namespace game {
namespace {

// Awake and OnDestroy both build the listener here, so the one removed matches the one added.
engine::Delegate<> ChallengeViewOpenHandler(UIChallengeView* view) {
    return engine::Delegate<>::Bind<&UIChallengeView::OnOpenClicked>(view);
}

// The countdown never updates faster than this.
constexpr double kShortestCountdownTick = 0.1;

}  // namespace

// Only the group's properties change and its object stays active, so components inside a hidden
// group keep running. A null group is accepted.
void SetGroupVisible(engine::CanvasGroup* group, bool visible) {
    if (group == nullptr) return;
    group->SetAlpha(visible ? 1.0f : 0.0f);
    group->SetInteractable(visible);
    group->SetBlocksRaycasts(visible);
}

void UIChallengeView::Awake() {
    if (openButton) openButton->onClick().AddListener(ChallengeViewOpenHandler(this));
}

void UIChallengeView::OnDestroy() {
    StopCountdown();
    if (openButton) openButton->onClick().RemoveListener(ChallengeViewOpenHandler(this));
}

void UIChallengeView::OnEnable() {
    // Ending an earlier loop first keeps at most one countdown active per card.
    StopCountdown();
    // Linking to the destroy token lets either source end the loop: StopCountdown through this
    // one, or the card's destruction.
    countdownCancellation_.value = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy()));
    countdown_.value = RunCountdownAsync(countdownCancellation_.value->Token());
}

void UIChallengeView::OnDisable() {
    StopCountdown();
}

// Can be called repeatedly: once the source is reset, further calls return at once. OnDisable
// followed by OnDestroy relies on this.
void UIChallengeView::StopCountdown() {
    if (!countdownCancellation_.value) return;
    countdownCancellation_.value->Cancel();
    countdownCancellation_.value->Dispose();
    countdownCancellation_.value.reset();
}

// Judged by the task, not by the token source, so it tells whether the loop has really finished.
bool UIChallengeView::IsCountdownRunning() const {
    return countdown_.value.IsValid() && !countdown_.value.IsCompleted();
}

double UIChallengeView::CountdownInterval() const {
    // A tick of 0.02 becomes 0.1 while 1 stays 1. Without the floor, a zero tick would leave the
    // loop with no real pause between updates.
    return std::max(static_cast<double>(countdownTick), kShortestCountdownTick);
}

engine::Task<> UIChallengeView::RunCountdownAsync(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // Updating before the wait shows the right time as soon as the card is enabled, not one
        // interval later.
        UpdateResetCountdown();
        // A cancelled wait ends the loop at once, without touching the card again.
        const bool waited = co_await engine::Delay(CountdownInterval(), engine::DelayType::Unscaled, token)
                                .SuppressCancellation();
        if (!waited) co_return;
    }
}

void UIChallengeView::Setup(std::shared_ptr<const ChallengeConfigSO> config) {
    gameObject()->SetActive(true);
    // Dropping the old logic first means that a null configuration, or a type without a class,
    // does not leave the card showing the previous challenge's state.
    viewLogic_.value.reset();
    if (config && ChallengeViewFactory::Has(config->ChallengeType)) {
        viewLogic_.value = ChallengeViewFactory::Get(config->ChallengeType);
        // The card owns this instance, unlike the one shared by the badges, so a badge lookup for
        // another configuration of the same type cannot rebind it.
        viewLogic_.value->SetUpData(config);
    }
    // The key is set even when no view logic was made; a null configuration gives None.
    if (attemptBadge)
        attemptBadge->SetKeyName(config ? ChallengeNotifyLogicBase::GetNotifyKey(config->ChallengeType)
                                        : NotifyKeyName::None);
    UpdateVisual();
}

void UIChallengeView::UpdateVisual() {
    ChallengeViewLogicBase* view = viewLogic();
    // Without view logic nothing is redrawn, so the widgets keep their present contents.
    if (view == nullptr) return;
    if (backgroundImage) backgroundImage->SetSprite(view->PopupBackground());
    const bool unlocked = view->IsUnlockChallenge();
    SetGroupVisible(unlockedGroup.Get(), unlocked);
    SetGroupVisible(lockedGroup.Get(), !unlocked);
    if (nameText) nameText->SetText(TextUtility::GetI2(view->NameKey()));
    if (detailText) detailText->SetText(TextUtility::GetI2(view->DetailKey()));
    if (unlockText)
        unlockText->SetText(TextUtility::GetI2Format(view->UnlockTextKey(), view->TextConditionUnlock()));
    if (attemptIconImage) {
        const Sprite icon = view->AttemptIcon();
        attemptIconImage->SetSprite(icon);
        // An empty icon hides the whole object, so no blank image is left in its place.
        attemptIconImage->gameObject()->SetActive(!icon.empty());
    }
    if (attemptsText)
        attemptsText->SetText(engine::Format(attemptsFormat, std::max(0, view->GetAttemptsRemaining()),
                                             std::max(0, view->GetDailyRecoveryCap())));
    SpawnRewardItems();
    UpdateResetCountdown();
    if (openButton) openButton->SetInteractable(view->CanOpen());
}

void UIChallengeView::CollectDistinctRewards(const std::vector<const ChallengeRewardEntry*>& entries) {
    for (const ChallengeRewardEntry* entry : entries) {
        if (entry == nullptr) continue;
        const auto key = std::make_pair(entry->RewardType, entry->ItemId);
        if (seenRewards_.contains(key)) continue;
        // The size is read before the push, so the stored value is the reward's index in
        // distinctRewards_: 0 for the first pair, 1 for the next.
        seenRewards_.emplace(key, distinctRewards_.size());
        // A pair seen before never gets this far. If rung 1 gives 10 of an item and rung 2 gives
        // 25 of it, the entry keeps the 10.
        distinctRewards_.push_back(std::make_shared<RewardItem>(entry->ToRewardItem()));
    }
}

void UIChallengeView::SpawnRewardItems() {
    // Both collections are cleared together because one indexes the other, and before the null
    // check so that a card without logic reports no rewards.
    distinctRewards_.clear();
    seenRewards_.clear();
    ChallengeViewLogicBase* view = viewLogic();
    if (view == nullptr) return;
    // Rungs count from 1 and the top one is included; a maximum of 0 collects nothing.
    for (int32_t difficulty = 1; difficulty <= view->MaxDifficulty(); ++difficulty)
        CollectDistinctRewards(view->GetRewards(difficulty));
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    UIItemTemplate::SpawnRewards(distinctRewards_, holder ? holder->RewardItemSO.get() : nullptr,
                                 rewardItemTemplate.Get(), rewardItemContainer.Get(), rewardItems_,
                                 {.isFirstBonus = false, .showQuantity = false, .showIcon = true});
}

// Called by the loop as well as by UpdateVisual, so it must cope with a card that has no view
// logic; the time is then an empty string.
void UIChallengeView::UpdateResetCountdown() {
    if (!resetTimeText) return;
    const ChallengeViewLogicBase* view = viewLogic();
    const std::string left = view != nullptr ? view->GetTimeUntilResetText() : std::string();
    resetTimeText->SetText(resetTimeTextKey.empty() ? left
                                                    : TextUtility::GetI2Format(resetTimeTextKey, left));
}

void UIChallengeView::OnOpenClicked() {
    // CanOpen is asked again because the button's state dates from the last UpdateVisual and may
    // be out of date by the time of the tap.
    if (ChallengeViewLogicBase* view = viewLogic(); view != nullptr && view->CanOpen()) view->Open();
}

void UIChallengeView::OnCloned(const engine::CloneMap& clones) {
    nameText.Remap(clones);
    unlockText.Remap(clones);
    detailText.Remap(clones);
    backgroundImage.Remap(clones);
    rewardItemTemplate.Remap(clones);
    rewardItemContainer.Remap(clones);
    resetTimeText.Remap(clones);
    attemptIconImage.Remap(clones);
    attemptsText.Remap(clones);
    openButton.Remap(clones);
    unlockedGroup.Remap(clones);
    lockedGroup.Remap(clones);
    attemptBadge.Remap(clones);
    // These are plain references held in a vector, so each is mapped by hand; otherwise the copied
    // card would go on referring to the original's reward items.
    for (engine::Ref<UIItemChallengeDetail>& item : rewardItems_) item = clones.Remap(item);
}

}  // namespace game
