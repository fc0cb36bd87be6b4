/*
 * Fills the carnival screen's list with the selected day's tasks or packs and carries out what
 * their buttons ask for. RefreshContent hides the pooled rows of both tabs, then shows as many as
 * the day needs, giving each row closures that hold a task or pack id. A press returns through
 * those closures to ClaimTask, TakePack or GoToTask, which pass the id to the service or look its
 * configuration up again. Granted rewards go to a popup, refusals to a toast, and RefreshAll
 * redraws the rows after a claim.
 */
#include "screens/carnival/ui_carnival_layer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "config/config_holder.h"
#include "core/game_event_bus.h"
#include "core/layer_type.h"
#include "core/text/text_utility.h"
#include "engine/scene/instantiate.h"
#include "engine/text/culture.h"
#include "engine/text/number_format.h"
#include "engine/time.h"
#include "engine/ui/scroll_rect.h"
#include "events/carnival/service/carnival_service.h"
#include "progression/progression_bar_service.h"
#include "reward_views/ui_item_template.h"
#include "screens/carnival/carnival_screen_texts.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/ui_navigation_bar_layer.h"

namespace game {

namespace {

using RowState = UICarnivalTaskItem::RowState;

// A state other than Claimable or Claimed draws as in progress. SoldOut is not produced here, as a
// used-up pack is shown as Claimed.
RowState RowStateOf(CarnivalTaskState state) {
    switch (state) {
        case CarnivalTaskState::Claimable:
            return RowState::Claimable;
        case CarnivalTaskState::Claimed:
            return RowState::Claimed;
        default:
            return RowState::InProgress;
    }
}

// Claimable first, then in progress, then claimed; configuration order within each.
int RowRank(CarnivalTaskState state) {
    switch (state) {
        case CarnivalTaskState::Claimable:
            return 0;
        case CarnivalTaskState::InProgress:
            return 1;
        default:
            return 2;
    }
}

std::string LockedLabel() {
    return CarnivalScreenTexts::LocalizedOr("carnival_locked", "Locked");
}

std::string GroupedNumber(int value) {
    // "N0" groups the digits and drops decimals, so 12500 reads "12,500" in a culture that groups
    // with commas.
    return engine::FormatNumber(int64_t{value}, "N0", engine::Culture::Current());
}

// The screen a task's "Go" leads to; None for the menu and the packs tab, which are never locked.
LayerType GoScreen(CarnivalGoTarget target) {
    switch (target) {
        case CarnivalGoTarget::ShopChest:
            return LayerType::ShopLayer;
        case CarnivalGoTarget::Equipment:
            return LayerType::HeroEquipmentLayer;
        case CarnivalGoTarget::Hero:
            return LayerType::HeroLayer;
        case CarnivalGoTarget::Pet:
            return LayerType::PetLayer;
        case CarnivalGoTarget::Challenge:
            return LayerType::ChallengeLayer;
        default:
            return LayerType::None;
    }
}

// The icon of one gem, shown in a gem pack's button.
Sprite GemIcon() {
    const engine::Ref<ConfigHolder>& holder = ConfigHolder::Instance();
    // This item is only a lookup key for the icon; its quantity of 1 is not shown anywhere.
    const RewardItem gem{RewardType::Gem, 0, 1, RarityType::Common};
    return UIItemTemplate::GetIcon(&gem, holder ? holder->RewardItemSO.get() : nullptr);
}

}  // namespace

// Gives the selected tab's visible rows from top to bottom. The order comes from the sibling
// index, which RowAt sets, and hidden spare rows are left out.
std::vector<UICarnivalTaskItem*> UICarnivalLayer::ShownRows() const {
    std::vector<UICarnivalTaskItem*> shown;
    const auto& pool = selectedTab_ == Tab::Reward ? taskRows_ : packRows_;
    for (const auto& row : pool)
        if (row && row->gameObject()->activeSelf()) shown.push_back(row.Get());
    std::sort(shown.begin(), shown.end(), [](const UICarnivalTaskItem* a, const UICarnivalTaskItem* b) {
        return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
    });
    return shown;
}

void UICarnivalLayer::RefreshContent() {
    // Both pools hang under the same content object, so both are hidden before either is drawn.
    // Going from a day with five tasks to one with three leaves rows 3 and 4 hidden, and RowAt
    // turns the others on again.
    for (auto* pool : {&taskRows_, &packRows_})
        for (const auto& row : *pool)
            if (row) row->gameObject()->SetActive(false);
    const bool locked = !service_->IsDayUnlocked(selectedDay_);
    if (selectedTab_ == Tab::Reward) {
        ShowTaskRows(locked);
    } else {
        ShowPackRows(locked);
    }
    // The request is used once. A refresh without it, such as the one after a claim, leaves the
    // list where the player had scrolled it.
    if (!scrollToTop_) return;
    scrollToTop_ = false;
    if (!taskContent) return;
    // A normalized position of 1 is the top of the list and 0 the bottom.
    if (auto* scroll = taskContent->gameObject()->GetComponentInParent<engine::ScrollRect>(true))
        scroll->SetVerticalNormalizedPosition(1.0f);
}

// Returns the row for a list position, cloning the template only when the pool has none there yet.
// Null means there is no template, no parent or no clone, and callers then stop drawing the rest
// of the list.
UICarnivalTaskItem* UICarnivalLayer::RowAt(size_t index, std::vector<engine::Ref<UICarnivalTaskItem>>& pool,
                                           const UICarnivalTaskItem* rowTemplate) {
    if (index >= pool.size() || !pool[index]) {
        if (rowTemplate == nullptr || !taskContent) return nullptr;
        UICarnivalTaskItem* made = engine::Instantiate(*rowTemplate, taskContent.Get());
        if (made == nullptr) return nullptr;
        // The pool grows only once the clone exists, so a failed clone leaves no empty slot
        // behind.
        if (index >= pool.size()) pool.resize(index + 1);
        pool[index] = made;
    }
    UICarnivalTaskItem* row = pool[index].Get();
    // Rows of the other tab share this parent, so the position is set on each use. Taking index 0,
    // 1, 2 in turn brings the rows in use to the front in list order and pushes the hidden ones
    // back.
    row->transform()->SetSiblingIndex(static_cast<int>(index));
    row->gameObject()->SetActive(true);
    return row;
}

void UICarnivalLayer::ShowTaskRows(bool locked) {
    // The sort below works on this local list of pointers, so the service's configuration order is
    // not disturbed.
    std::vector<const CarnivalTaskConfig*> tasks = service_->GetDayTasks(selectedDay_);
    // Stability keeps configuration order among equal ranks. Tasks 0 to 3 that are claimed, in
    // progress, claimable and in progress come out as 2, 1, 3, 0.
    std::stable_sort(tasks.begin(), tasks.end(),
                     [this](const CarnivalTaskConfig* a, const CarnivalTaskConfig* b) {
                         return RowRank(service_->GetTaskState(*a)) < RowRank(service_->GetTaskState(*b));
                     });
    for (size_t index = 0; index < tasks.size(); ++index) {
        const CarnivalTaskConfig& task = *tasks[index];
        UICarnivalTaskItem* row = RowAt(index, taskRows_, taskTemplate.Get());
        if (row == nullptr) return;
        const CarnivalTaskState state = service_->GetTaskState(task);
        // A task without a save entry counts as zero progress.
        const CarnivalTaskSave* save = service_->GetTaskSave(task.TaskId);
        // The closures capture this copy of the id by value, so a later press does not depend on
        // the configuration pointer used while drawing.
        const std::string taskId = task.TaskId;
        // Both actions are given in every state, and Setup picks the button that fits: the primary
        // one when claimable, "Go" while in progress. A claimable task on a locked day still shows
        // its primary button, but grey, with the locked label and no badge.
        row->Setup(
            {.description = CarnivalScreenTexts::TaskDescription(task),
             .progress = save != nullptr ? save->Progress : 0,
             .target = task.Target,
             .rewards = task.Rewards,
             .state = RowStateOf(state),
             .primaryLabel = locked ? LockedLabel() : CarnivalScreenTexts::LocalizedOr("claim", "Claim"),
             .onPrimary = engine::Action::Closure(this, [this, taskId] { ClaimTask(taskId); }),
             .secondaryLabel = CarnivalScreenTexts::LocalizedOr("go", "Go"),
             .onSecondary = engine::Action::Closure(this, [this, taskId] { GoToTask(taskId); }),
             .claimLocked = locked,
             .showNotify = state == CarnivalTaskState::Claimable && !locked,
             .cupPoints = task.CupPoints,
             .primaryIcon = {}});
    }
}

void UICarnivalLayer::ShowPackRows(bool locked) {
    std::vector<const CarnivalPackConfig*> packs;
    for (const auto& pack : service_->Config()->Packs)
        if (pack && pack->Day == selectedDay_) packs.push_back(pack.get());
    // Free packs move to the front, and the rest keep their configuration order: paid A, free B,
    // paid C becomes B, A, C.
    std::stable_sort(packs.begin(), packs.end(),
                     [](const auto* a, const auto* b) { return a->IsFree() && !b->IsFree(); });
    // Packs may have their own row design; without one they use the task row.
    const UICarnivalTaskItem* rowTemplate = packTemplate ? packTemplate.Get() : taskTemplate.Get();
    for (size_t index = 0; index < packs.size(); ++index) {
        const CarnivalPackConfig& pack = *packs[index];
        UICarnivalTaskItem* row = RowAt(index, packRows_, rowTemplate);
        if (row == nullptr) return;
        const int count = service_->GetPackCount(pack.PackId);
        // A pack's own title is a text key to translate. Without one, a general free or special
        // offer title is formatted with the day number.
        std::string title = pack.Title.empty()
                                ? TextUtility::GetI2Format(pack.IsFree() ? "carnival_pack_daily_free"
                                                                         : "carnival_pack_special_offer",
                                                           selectedDay_)
                                : TextUtility::GetI2(pack.Title);
        RewardList rewards = pack.Rewards;
        std::string label;
        Sprite icon;
        // The lock is tested first, so a locked day hides price and gem icon alike. Otherwise a
        // gem pack costing 1200 shows the grouped number with the icon, and a store pack shows its
        // store price.
        if (locked) {
            label = LockedLabel();
        } else if (pack.IsFree()) {
            label = CarnivalScreenTexts::LocalizedOr("claim", "Claim");
        } else if (pack.IsGemPack()) {
            label = GroupedNumber(pack.GemCost);
            icon = GemIcon();
        } else {
            // The price comes through a delegate that may be unset, and the answer may be empty;
            // both cases end in "--".
            const std::string price = GameEventBus::GetProductPriceByProductCategory
                                          ? GameEventBus::GetProductPriceByProductCategory(pack.IapCategory)
                                          : std::string();
            label = price.empty() ? "--" : price;
        }
        // For a store pack, the product's own reward list replaces the configured one when it has
        // entries, so the row lists what the product carries.
        if (pack.IsIapPack() && !pack.IsGemPack() && GameEventBus::GetIAPProductByCategory) {
            const std::optional<IAPProduct> product = GameEventBus::GetIAPProductByCategory(pack.IapCategory);
            if (product && !product->Rewards.empty()) rewards = product->Rewards;
        }
        const std::string packId = pack.PackId;
        // An empty secondary action makes Setup show the primary button while the row is in
        // progress. With a limit of 2, one purchase reads "1/2" and can still be pressed; the
        // second makes the row Claimed and hides the button. The badge is kept for free packs that
        // are unlocked and not used up.
        row->Setup({.description = std::move(title),
                    .progress = count,
                    .target = pack.Limit,
                    .rewards = std::move(rewards),
                    .state = count >= pack.Limit ? RowState::Claimed : RowState::InProgress,
                    .primaryLabel = std::move(label),
                    .onPrimary = engine::Action::Closure(this, [this, packId] { TakePack(packId); }),
                    .secondaryLabel = "",
                    .onSecondary = {},
                    .claimLocked = locked,
                    .showNotify = !locked && pack.IsFree() && count < pack.Limit,
                    .cupPoints = 0,
                    .primaryIcon = std::move(icon)});
    }
}

// --- Claims ---

bool UICarnivalLayer::TakeClaimTurn() {
    // Lets one claim through per frame, across tasks and packs alike. Two presses in frame 500
    // find the first stored and the second refused; a press in frame 501 passes again.
    const int64_t frame = engine::Time::frameCount();
    if (frame == claimFrame_) return false;
    claimFrame_ = frame;
    return true;
}

void UICarnivalLayer::ClaimTask(const std::string& taskId) {
    // The service is tested first, so a press without one does not use up the frame's turn.
    if (!service_ || !TakeClaimTurn()) return;
    RewardList rewards;
    engine::Action afterGrant;
    const CarnivalError error = service_->ClaimTask(taskId, rewards, afterGrant);
    ShowClaimOutcome(error, rewards, afterGrant);
}

void UICarnivalLayer::TakePack(const std::string& packId) {
    if (!service_ || !service_->Config() || !TakeClaimTurn()) return;
    const CarnivalPackConfig* pack = service_->Config()->GetPack(packId);
    // Sent before the checks that follow, so refused presses are reported too. An unknown pack
    // counts as locked, and the short circuit keeps its null pointer from being read for the day.
    SendButtonEvent("pack_buy", packId, pack == nullptr || !service_->IsDayUnlocked(pack->Day));
    if (pack == nullptr) return;
    RewardList rewards;
    engine::Action afterGrant;
    if (pack->IsGemPack()) {
        const CarnivalError error = service_->BuyPackWithGem(packId, rewards, afterGrant);
        // Too few gems leads to the shop instead of a toast with the error's name.
        if (error == CarnivalError::NotEnoughGem) {
            if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->ShowShopLayer();
            RefreshAll();
            return;
        }
        // Listeners hear of a gem change only when the purchase went through, and before the
        // reward popup is asked for.
        if (error == CarnivalError::None) GameEventBus::OnGemChange();
        ShowClaimOutcome(error, rewards, afterGrant);
        return;
    }
    // Gem packs have already returned, so a pack that is not free here is bought through the
    // store.
    if (!pack->IsFree()) {
        if (!service_->CanPurchasePack(pack)) {
            Toast("Không thể mua gói này");
            return;
        }
        const std::optional<IAPProduct> product =
            GameEventBus::GetIAPProductByCategory ? GameEventBus::GetIAPProductByCategory(pack->IapCategory)
                                                  : std::nullopt;
        if (!product || product->ProductID.empty()) {
            Toast("Product is not configured");
            return;
        }
        // The store buys and grants; the carnival counts the pack on its success.
        GameEventBus::OnBuyProduct(product->ProductID, "carnival");
        // Leaving here keeps a store purchase out of ClaimPack below, which serves the free packs.
        return;
    }
    const CarnivalError error = service_->ClaimPack(packId, rewards, afterGrant);
    ShowClaimOutcome(error, rewards, afterGrant);
}

// A refused claim shows its error's name; either way the rows are drawn again before the next press, so
// a second press on the same row finds it claimed.
void UICarnivalLayer::ShowClaimOutcome(CarnivalError error, const RewardList& rewards,
                                       const engine::Action& afterClose) {
    if (error != CarnivalError::None) {
        Toast(std::string(CarnivalErrorName(error)));
    } else {
        ShowRewards(rewards, afterClose);
    }
    // Comes last so that, when ShowRewards has run afterClose at once, the redraw already sees its
    // effect.
    RefreshAll();
}

void UICarnivalLayer::ShowRewards(const RewardList& rewards, const engine::Action& afterClose) {
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    // With nothing to list or no layer manager there is no popup to close, so the follow-up runs
    // right away; otherwise it would be lost. In the normal case the popup receives it as its
    // close action.
    if (rewards.empty() || !layers) {
        if (afterClose) afterClose();
        return;
    }
    PopupRewardLayerData data;
    data.RewardItems = rewards;
    data.CloseAction = afterClose;
    layers->ShowPopupRewardLayer(std::move(data));
}

void UICarnivalLayer::Toast(const std::string& text) {
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance())
        layers->ShowPopupFeedbackLayer(text, "");
}

// --- "Go" ---

void UICarnivalLayer::GoToTask(const std::string& taskId) {
    if (!service_ || !service_->Config()) return;
    const CarnivalTaskConfig* task = service_->Config()->GetTask(taskId);
    if (task == nullptr) return;
    const LayerType screen = GoScreen(task->GoTarget);
    std::string lockMessage;
    // Targets that map to None skip the lock lookup, so they go ahead with an empty message.
    const bool locked = screen != LayerType::None && ProgressionBarService::TryGetLayerLockedMessage(
                                                         screen, lockMessage, task->LockedToast);
    SendButtonEvent("go", taskId, locked);
    if (locked) {
        Toast(lockMessage);
        return;
    }
    // The packs are a tab of this same screen, so this only switches and redraws. It returns
    // before the go request is raised.
    if (task->GoTarget == CarnivalGoTarget::Goodies) {
        selectedTab_ = Tab::Goodies;
        RefreshAll();
        return;
    }
    // Raised before the layer manager is looked up, so listeners are told even if no screen can be
    // opened.
    GameEventBus::OnCarnivalGoRequested(task->GoTarget);
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    if (!layers) return;
    switch (task->GoTarget) {
        case CarnivalGoTarget::MainMenu:
            // When the Home tab is already the current one, closing the carnival's layers is
            // enough; from another tab the main menu has to be shown.
            if (UINavigationBarLayer::CurrentTabType() == BottomBarTabType::Home) {
                layers->CloseCarnivalGroup();
            } else {
                layers->ShowMainMenuLayer();
            }
            return;
        case CarnivalGoTarget::ShopChest:
            layers->ShowShopLayer();
            return;
        case CarnivalGoTarget::Equipment:
            layers->ShowHeroEquipmentLayer();
            return;
        case CarnivalGoTarget::Hero:
            layers->ShowHeroLayer();
            return;
        case CarnivalGoTarget::Pet:
            layers->ShowPetLayer();
            return;
        case CarnivalGoTarget::Challenge:
            layers->ShowChallengeLayer();
            return;
        default:
            return;
    }
}

}  // namespace game
