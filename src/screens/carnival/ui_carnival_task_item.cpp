/*
 * Draws one list row from a Content value and passes presses of its two buttons to the actions in
 * that value. Awake attaches the listeners, and Setup only swaps the stored actions, so a pooled
 * row can be set up repeatedly without one press firing twice. Setup also switches off the parts
 * an item does not use, because the row may have shown another item before.
 */
#include "screens/carnival/ui_carnival_task_item.h"

#include <utility>

#include "config/config_holder.h"
#include "engine/scene/instantiate.h"
#include "engine/text/string_format.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

// Only its background is taken, for the cup cell.
const RewardItem kCupBackgroundOf{RewardType::Energy, 0, 1, RarityType::Common};

const RewardItemSO* RewardTable() {
    const engine::Ref<ConfigHolder>& holder = ConfigHolder::Instance();
    return holder ? holder->RewardItemSO.get() : nullptr;
}

void TintTarget(const engine::ObjectLink<engine::Button>& button, engine::Vector4 color) {
    if (button && button->targetGraphic() != nullptr) button->targetGraphic()->SetColor(color);
}

}  // namespace

void UICarnivalTaskItem::Awake() {
    if (claimButton)
        claimButton->onClick().AddListener(engine::Action::Bind<&UICarnivalTaskItem::OnPrimaryPressed>(this));
    if (goButton)
        goButton->onClick().AddListener(engine::Action::Bind<&UICarnivalTaskItem::OnSecondaryPressed>(this));
}

void UICarnivalTaskItem::OnDestroy() {
    // Binding the same method and object again yields the action that Awake added, which is how
    // the listener is matched.
    if (claimButton)
        claimButton->onClick().RemoveListener(
            engine::Action::Bind<&UICarnivalTaskItem::OnPrimaryPressed>(this));
    if (goButton)
        goButton->onClick().RemoveListener(
            engine::Action::Bind<&UICarnivalTaskItem::OnSecondaryPressed>(this));
}

void UICarnivalTaskItem::OnPrimaryPressed() {
    if (onPrimary_) onPrimary_();
}

void UICarnivalTaskItem::OnSecondaryPressed() {
    if (onSecondary_) onSecondary_();
}

void UICarnivalTaskItem::Setup(Content content) {
    // Both actions are moved into the members first. The visibility tests below must read the
    // members, since the ones in content have been moved from.
    onPrimary_ = std::move(content.onPrimary);
    onSecondary_ = std::move(content.onSecondary);
    if (descriptionText) descriptionText->SetText(content.description);
    if (progressText) {
        // Progress is capped at the target, so 7 of 5 reads "5/5", and a target of 0 hides the
        // counter.
        const bool counted = content.target > 0;
        progressText->gameObject()->SetActive(counted);
        if (counted)
            progressText->SetText(
                engine::Format("{0:N0}/{1:N0}", std::min(content.progress, content.target), content.target));
    }
    UIItemTemplate::SpawnRewards(content.rewards, RewardTable(), rewardItemPrefab.Get(), rewardHolder.Get(),
                                 rewardCells_,
                                 {.isFirstBonus = false, .showQuantity = true, .showIcon = true});
    // Follows the reward cells so that the cup cell can be placed after them.
    SetUpCupCell(content.cupPoints);

    // An in-progress row shows its primary button only if it has no secondary action. A task with
    // both shows "Go", a pack with only the primary shows its buy button, and a claimed row shows
    // neither.
    const bool showPrimary = content.state == RowState::Claimable ||
                             (content.state == RowState::InProgress && onPrimary_ && !onSecondary_);
    if (claimButton) {
        claimButton->SetInteractable(!content.claimLocked);
        claimButton->gameObject()->SetActive(showPrimary);
    }
    if (claimLabel) claimLabel->SetText(content.primaryLabel);
    const bool showIcon = showPrimary && !content.primaryIcon.empty();
    if (claimIcon) {
        claimIcon->gameObject()->SetActive(showIcon);
        if (showIcon) claimIcon->SetSprite(content.primaryIcon);
    }
    if (claimLabel) {
        if (auto* rect = claimLabel->gameObject()->GetComponent<engine::RectTransform>()) {
            // Only the left edge moves: with the default inset of 52, an offset of (0, 4) becomes
            // (52, 4) beside an icon. Without an icon it returns to 0, undoing what an earlier
            // item may have set.
            const engine::Vector2 offset = rect->offsetMin();
            rect->SetOffsetMin({showIcon ? claimIconInset : 0.0f, offset.y});
        }
    }
    if (goButton) {
        goButton->SetInteractable(true);
        goButton->gameObject()->SetActive(content.state == RowState::InProgress && onSecondary_);
    }
    if (goLabel) goLabel->SetText(content.secondaryLabel);
    TintTarget(claimButton, content.claimLocked ? kLockedColor : kClaimColor);
    TintTarget(goButton, kGoColor);

    if (completedCheckmark) completedCheckmark->SetActive(content.state == RowState::Claimed);
    if (notify) notify->SetManualState(content.showNotify);
    // The first Setup adds the group if the object has none, and later calls find it again. Its
    // alpha fades the whole row at once, to half when claimed.
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) group = gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(content.state == RowState::Claimed ? kClaimedAlpha : 1.0f);
}

void UICarnivalTaskItem::SetUpCupCell(int cupPoints) {
    if (cupPoints <= 0 || cupIcon.empty() || !rewardItemPrefab || !rewardHolder) {
        // The cell is hidden and kept, so a later item with cups can use it again.
        if (cupCell_) cupCell_->gameObject()->SetActive(false);
        return;
    }
    if (!cupCell_) cupCell_ = engine::Instantiate(*rewardItemPrefab.Get(), rewardHolder.Get());
    if (!cupCell_) return;
    cupCell_->SetShowQuantity(true);
    cupCell_->SetupData(cupIcon, &kCupBackgroundOf, RewardTable(), cupPoints, false);
    // SpawnRewards may have added cells since this one was made, so it is moved to the end each
    // time.
    cupCell_->transform()->SetAsLastSibling();
    cupCell_->gameObject()->SetActive(true);
}

void UICarnivalTaskItem::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    descriptionText.Remap(clones);
    progressText.Remap(clones);
    rewardHolder.Remap(clones);
    claimButton.Remap(clones);
    claimLabel.Remap(clones);
    claimIcon.Remap(clones);
    goButton.Remap(clones);
    goLabel.Remap(clones);
    completedCheckmark.Remap(clones);
    notify.Remap(clones);
    // The cells stay with the original; a copy makes its own.
    rewardCells_.clear();
    cupCell_ = {};
    // Without this the copy's buttons could run the original's actions; now they do nothing until
    // the copy has its own Setup.
    onPrimary_ = {};
    onSecondary_ = {};
}

}  // namespace game
