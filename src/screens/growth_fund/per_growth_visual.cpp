/*
 * Shows one growth fund stage with its free and paid rewards, and answers a click with a claim or
 * a tooltip. SetData stores the row, then draws the static part (texts, stage number, rewards) and
 * the dynamic part (claim states, locks, badges). GrowthFundStageService decides what can be
 * claimed; clicks go to it without redrawing here, and the success events trigger the dynamic
 * redraw. Those events are heard just while the row is enabled, and the buttons work only after
 * RegisButton.
 */
#include "screens/growth_fund/per_growth_visual.h"

#include <string>

#include "config/config_holder.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/text/text_utility.h"
#include "engine/ui/rect_transform.h"
#include "offers/growth_fund/growth_fund_stage_service.h"
#include "tooltips/growth_tooltip_data.h"
#include "tooltips/tooltip_service.h"

namespace game {

namespace {

// A row counts as unfilled when all six fields are zero, None or empty. A row with idPerGrowth 0
// and one free reward is therefore still drawn.
bool IsEmptyRow(const PerGrowthFundStageModel& row) {
    return row.idPerGrowth == 0 && row.condition == GrowthFundStageCondition::None &&
           row.conditionValue == 0 && row.conditionWave == 0 && row.rewardsFree.empty() &&
           row.rewardsPurchase.empty();
}

// The list keeps ownership, so the pointer is good only while the list holds that entry. Further
// entries of a list are not drawn by the row.
const RewardItem* FirstRowReward(const RewardList& rewards) {
    return rewards.empty() ? nullptr : rewards.front().get();
}

void ShowRowPart(const engine::ObjectLink<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::Action RowDynamicRefresh(PerGrowthVisual* row) {
    return engine::Action::Bind<&PerGrowthVisual::UpdateVisualDynamic>(row);
}

}  // namespace

const RewardItemSO* PerGrowthVisual::rewardItemSO() {
    const engine::Ref<ConfigHolder>& holder = ConfigHolder::Instance();
    return holder ? holder->RewardItemSO.get() : nullptr;
}

void PerGrowthVisual::SetData(const PerGrowthFundStageModel& row) {
    // Stored before the updates, which both read row_ and not the argument.
    row_ = row;
    UpdateVisualStatic();
    UpdateVisualDynamic();
}

void PerGrowthVisual::UpdateVisualStatic() {
    RefreshLocalizedTexts();
    if (textStage) textStage->SetText(std::to_string(row_.idPerGrowth));
    SetupRewardItem(itemRewardFree.Get(), row_.rewardsFree, false);
    SetupRewardItem(itemRewardPurchase.Get(), row_.rewardsPurchase, true);
}

void PerGrowthVisual::SetupRewardItem(UIItemGrowthFund* item, const RewardList& rewards, bool isPurchase) {
    if (!engine::IsAlive(item)) return;
    item->SetPurchaseSide(isPurchase);
    const RewardItem* first = FirstRowReward(rewards);
    // Set both ways, so a view given a new row hides a reward the new row lacks and brings back
    // one hidden earlier.
    item->gameObject()->SetActive(first != nullptr);
    if (first != nullptr) item->SetupData(first, rewardItemSO(), false);
}

void PerGrowthVisual::UpdateVisualDynamic() {
    // OnEnable can run before SetData; an unfilled row is then not put to the service.
    if (IsEmptyRow(row_)) return;
    // Each answer is asked once and used for both the badge and the item, so the two agree within
    // a redraw.
    const bool canFree = GrowthFundStageService::CanClaimFree(row_);
    const bool canPaid = GrowthFundStageService::CanClaimPurchase(row_);
    const bool reached = GrowthFundStageService::IsConditionCompleted(row_);
    const bool purchased = GrowthFundStageService::IsPurchased();
    ShowRowPart(notifyFree, canFree);
    ShowRowPart(notifyPurchase, canPaid);
    if (imageProgress) imageProgress->SetSprite(reached ? spriteProgressReached : spriteProgressLocked);
    if (itemRewardFree) {
        // The free side needs no purchase, so its premium lock is always off; the paid side's lock
        // follows the purchase.
        itemRewardFree->SetPremiumLocked(false);
        itemRewardFree->SetClaimState(GrowthFundStageService::IsFreeClaimed(row_), canFree);
    }
    if (itemRewardPurchase) {
        itemRewardPurchase->SetPremiumLocked(!purchased);
        itemRewardPurchase->SetClaimState(GrowthFundStageService::IsPurchaseClaimed(row_), canPaid);
    }
    ShowRowPart(objectStageLocked, !reached);
    // The purchase button shows only while both answers are false: a bought fund hides it, and so
    // does a fund with all stages finished.
    if (buttonPurchaseGrowth)
        buttonPurchaseGrowth->gameObject()->SetActive(!purchased &&
                                                      !GrowthFundStageService::IsAllStagesFinished());
}

void PerGrowthVisual::RefreshLocalizedTexts() {
    if (IsEmptyRow(row_)) return;
    if (textName) textName->SetText(TextUtility::GetI2(NameTerm));
    if (textCondition) textCondition->SetText(GrowthFundStageService::GetConditionDescription(row_));
}

void PerGrowthVisual::RegisButton() {
    BindButtons(true);
}

void PerGrowthVisual::BindButtons(bool bind) {
    // A repeated call changes nothing: two RegisButton calls still leave one listener per button,
    // so one click runs its handler once.
    if (bind == buttonsBound_) return;
    buttonsBound_ = bind;
    const auto wire = [bind](const engine::ObjectLink<engine::Button>& button, const engine::Action& action) {
        if (!button) return;
        if (bind)
            button->onClick().AddListener(action);
        else
            button->onClick().RemoveListener(action);
    };
    wire(buttonClaimFree, engine::Action::Bind<&PerGrowthVisual::ClaimFree>(this));
    wire(buttonClaimPurchase, engine::Action::Bind<&PerGrowthVisual::ClaimPurchase>(this));
    wire(buttonPurchaseGrowth, engine::Action::Bind<&PerGrowthVisual::PurchaseGrowth>(this));
}

void PerGrowthVisual::ClaimFree() {
    // Asked again at the click because the state may have changed since the last redraw. A reward
    // that cannot be claimed now is described in a tooltip.
    if (GrowthFundStageService::CanClaimFree(row_)) {
        GrowthFundStageService::ClaimFree(row_);
        return;
    }
    ShowRewardTooltip(row_.rewardsFree, buttonClaimFree.Get(), itemRewardFree.Get());
}

void PerGrowthVisual::ClaimPurchase() {
    if (GrowthFundStageService::CanClaimPurchase(row_)) {
        GrowthFundStageService::ClaimPurchase(row_);
        return;
    }
    ShowRewardTooltip(row_.rewardsPurchase, buttonClaimPurchase.Get(), itemRewardPurchase.Get());
}

void PerGrowthVisual::PurchaseGrowth() {
    GrowthFundStageService::Purchase();
}

void PerGrowthVisual::ShowRewardTooltip(const RewardList& rewards, engine::Button* button,
                                        UIItemGrowthFund* item) {
    const RewardItem* first = FirstRowReward(rewards);
    // A side without rewards has nothing to describe, and the tooltip needs a live button to be
    // placed at.
    if (first == nullptr || !engine::IsAlive(button)) return;
    GrowthTooltipData data = GrowthTooltipData::FromReward(*first);
    // Gives the tooltip the same background as the clicked side; without a live item it keeps what
    // FromReward set.
    if (engine::IsAlive(item)) data.Background = item->SideBackground();
    TooltipService::ShowGrowth(data, button->gameObject()->GetComponent<engine::RectTransform>(),
                               claimTooltipDirection);
}

void PerGrowthVisual::OnEnable() {
    EventManager::Register(EventName::PurchaseGrowthSuccess, RowDynamicRefresh(this));
    EventManager::Register(EventName::ClaimGrowthSuccess, RowDynamicRefresh(this));
    // Success events raised while the row was disabled did not reach it, so the state is read
    // afresh.
    UpdateVisualDynamic();
}

void PerGrowthVisual::OnDisable() {
    EventManager::UnRegister(EventName::PurchaseGrowthSuccess, RowDynamicRefresh(this));
    EventManager::UnRegister(EventName::ClaimGrowthSuccess, RowDynamicRefresh(this));
}

void PerGrowthVisual::OnDestroy() {
    // Does nothing if RegisButton was never called, as the flag is still false.
    BindButtons(false);
}

void PerGrowthVisual::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    buttonClaimFree.Remap(clones);
    buttonClaimPurchase.Remap(clones);
    buttonPurchaseGrowth.Remap(clones);
    textName.Remap(clones);
    textStage.Remap(clones);
    textCondition.Remap(clones);
    itemRewardFree.Remap(clones);
    itemRewardPurchase.Remap(clones);
    notifyFree.Remap(clones);
    notifyPurchase.Remap(clones);
    imageProgress.Remap(clones);
    objectStageLocked.Remap(clones);
    // The clone has wired no listeners of its own yet. Were the flag left true, its RegisButton
    // would return at once and its buttons would stay dead.
    buttonsBound_ = false;
}

}  // namespace game
