/*
 * Builds the milestone strip and the chance list of a wheel from its data and runs the info and
 * guide panels. Initialize must come first, since Refresh does nothing without a service. Each
 * refresh throws the old rows away and makes new ones from the templates, so pointers to rows do
 * not outlive it. A press on a milestone row comes back through its callback to ClaimMilestone,
 * which asks the service and shows the result.
 */
#include "screens/fortune/ui_fortune_panels.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/layout_rebuilder.h"
#include "events/fortune/service/fortune_service.h"
#include "screens/fortune/fortune_claim_report.h"
#include "screens/lucky_spin/lucky_spin_ui_utility.h"
#include "services/user_behavior_tracker.h"

namespace game {

// Rows are hidden before they are destroyed, so an old row cannot show beside its replacement
// however long the destruction takes. References whose object is already gone are skipped. The
// template is switched off as well, as it serves only as a pattern to copy.
template <class Item>
void UIFortunePanels::ClearItems(std::vector<engine::Ref<Item>>& items, engine::GameObject* templateObject) {
    for (const engine::Ref<Item>& item : items) {
        if (!item) continue;
        item->gameObject()->SetActive(false);
        engine::Destroy(item->gameObject());
    }
    items.clear();
    if (templateObject != nullptr) templateObject->SetActive(false);
}

void UIFortunePanels::Awake() {
    if (chanceTemplate) chanceTemplate->gameObject()->SetActive(false);
    if (guideButton)
        guideButton->onClick().AddListener(engine::Action::Bind<&UIFortunePanels::OpenGuide>(this));
    for (const auto& button : panelCloseButtons)
        if (button) button->onClick().AddListener(engine::Action::Bind<&UIFortunePanels::ClosePanels>(this));
    // The panels start closed, whatever state the layout saved them in.
    ClosePanels();
}

void UIFortunePanels::OnDestroy() {
    if (guideButton)
        guideButton->onClick().RemoveListener(engine::Action::Bind<&UIFortunePanels::OpenGuide>(this));
    for (const auto& button : panelCloseButtons)
        if (button)
            button->onClick().RemoveListener(engine::Action::Bind<&UIFortunePanels::ClosePanels>(this));
}

void UIFortunePanels::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    milestoneContent.Remap(clones);
    milestoneTemplate.Remap(clones);
    milestoneNavigation.Remap(clones);
    infoPanel.Remap(clones);
    guidePanel.Remap(clones);
    guideButton.Remap(clones);
    for (auto& button : panelCloseButtons) button.Remap(clones);
    chanceContent.Remap(clones);
    chanceTemplate.Remap(clones);
}

void UIFortunePanels::Initialize(std::shared_ptr<FortuneService> service, FortuneType type) {
    service_ = std::move(service);
    type_ = type;
}

void UIFortunePanels::OpenGuide() {
    UserBehaviorTracker::SendLiveopsButtonClickTracking(UserBehaviorTracker::GetLiveopsType(type_), "odds",
                                                        std::nullopt, "", std::nullopt, false);
    OpenPanel(guidePanel.Get());
}

void UIFortunePanels::Refresh() {
    if (!service_ || service_->GetData(type_) == nullptr) return;
    RebuildMilestones();
    RebuildChances();
}

void UIFortunePanels::RebuildMilestones() {
    if (!milestoneContent || !milestoneTemplate) return;
    // Milestone items placed in the layout by hand are hidden once, before the first rows are
    // made. The search includes inactive ones, and the flag keeps later rebuilds from repeating
    // it.
    if (!placeholdersHidden_) {
        placeholdersHidden_ = true;
        for (UIFortuneMilestoneItem* placeholder :
             milestoneContent->gameObject()->GetComponentsInChildren<UIFortuneMilestoneItem>(true))
            placeholder->gameObject()->SetActive(false);
    }
    ClearItems(milestoneItems_, milestoneTemplate->gameObject());
    // The old rows are gone by now, so missing data leaves an empty strip and not a stale one.
    const FortuneSO* data = service_ ? service_->GetData(type_) : nullptr;
    const FortuneMilestoneList* milestones = data != nullptr ? data->Milestones() : nullptr;
    if (milestones != nullptr) {
        const int spins = service_->GetTotalSpins(type_);
        for (const std::optional<FortuneMilestoneConfig>& milestone : *milestones) {
            if (!milestone) continue;
            UIFortuneMilestoneItem* item =
                engine::Instantiate(*milestoneTemplate.Get(), milestoneContent->transform());
            if (item == nullptr) continue;
            item->gameObject()->SetActive(true);
            const FortuneVisualOverride* visual = data->GetVisual(milestone->MilestoneId);
            // The override's icon wins when there is one; otherwise the empty sprite makes the
            // item fall back to the reward's icon. The callback holds this object, so the rows
            // must not be pressed after it is destroyed.
            item->Setup(milestone->MilestoneId, milestone->RequiredSpins, &milestone->Rewards,
                        visual != nullptr ? visual->Icon : Sprite{}, spins,
                        service_->IsMilestoneClaimed(type_, milestone->MilestoneId),
                        LuckySpinUIUtility::GetRewardIcon(milestone->Rewards),
                        [this](const std::string& id) { ClaimMilestone(id); });
            milestoneItems_.emplace_back(item);
        }
    }
    // Runs after the rows exist, and also when there are none, so the navigation measures the
    // strip as it now is. No target is given here; FocusMilestone chooses one.
    if (milestoneNavigation) milestoneNavigation->RefreshLayout(nullptr);
}

void UIFortunePanels::RebuildChances() {
    if (!chanceContent || !chanceTemplate) return;
    ClearItems(chanceRows_, chanceTemplate->gameObject());
    const FortuneSO* data = service_ ? service_->GetData(type_) : nullptr;
    const FortuneSlotList* slotList = data != nullptr ? data->Slots() : nullptr;
    // Pointers into the wheel's own list are sorted, which leaves the configured slot order
    // untouched.
    std::vector<const FortuneSlotConfig*> slots;
    if (slotList != nullptr)
        for (const std::optional<FortuneSlotConfig>& slot : *slotList)
            if (slot) slots.push_back(&*slot);
    // The rarest prize comes first. The stable sort keeps slots of equal weight in their
    // configured order, so rows do not change places between refreshes.
    std::stable_sort(slots.begin(), slots.end(), [](const FortuneSlotConfig* a, const FortuneSlotConfig* b) {
        return a->Weight < b->Weight;
    });
    double total = 0.0;
    for (const FortuneSlotConfig* slot : slots) total += static_cast<double>(slot->Weight);
    for (const FortuneSlotConfig* slot : slots) {
        UILuckySpinChanceItem* row = engine::Instantiate(*chanceTemplate.Get(), chanceContent->transform());
        if (row == nullptr) continue;
        // The chance is the slot's share of all weights in percent: weights 1, 3 and 4 total 8 and
        // give 12.5, 37.5 and 50. A total of zero gives 0 and avoids the division.
        const double chance = total > 0.0 ? static_cast<double>(slot->Weight) / total * 100.0 : 0.0;
        const FortuneVisualOverride* visual = data->GetVisual(slot->SlotId);
        row->Setup(&slot->Rewards, visual != nullptr ? visual->Icon : Sprite{}, chance);
        row->gameObject()->SetActive(true);
        chanceRows_.emplace_back(row);
    }
    // The layout is computed at once, so the list has its right size as soon as this method
    // returns.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*chanceContent.Get());
}

// Picks the first claimable milestone, else the first unclaimed one, else the last. With A
// claimed, B claimable and C unreached it picks B; once B is claimed, C; and with all three
// claimed it stays on C. An empty strip passes a null target to the navigation.
void UIFortunePanels::FocusMilestone(bool prepareForShow) {
    const auto first = [this](auto predicate) -> const UIFortuneMilestoneItem* {
        for (const engine::Ref<UIFortuneMilestoneItem>& item : milestoneItems_)
            if (item && predicate(*item)) return item.Get();
        return nullptr;
    };
    const UIFortuneMilestoneItem* target =
        first([](const UIFortuneMilestoneItem& item) { return item.IsClaimable(); });
    if (target == nullptr)
        target = first([](const UIFortuneMilestoneItem& item) { return !item.IsClaimed(); });
    if (target == nullptr && !milestoneItems_.empty()) target = milestoneItems_.back().Get();
    if (!milestoneNavigation) return;
    engine::RectTransform* rect =
        target != nullptr ? target->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (prepareForShow) {
        milestoneNavigation->PrepareForShow(rect);
    } else {
        milestoneNavigation->RefreshLayout(rect);
    }
}

void UIFortunePanels::OpenPanel(engine::GameObject* panel) {
    // Closing both first means that opening one panel replaces the other, and a missing panel
    // object simply leaves both closed.
    ClosePanels();
    if (panel != nullptr) panel->SetActive(true);
}

void UIFortunePanels::ClosePanels() {
    if (infoPanel) infoPanel->SetActive(false);
    if (guidePanel) guidePanel->SetActive(false);
}

void UIFortunePanels::ClaimMilestone(const std::string& milestoneIdToClaim) {
    if (!service_) return;
    // A copy: the claim's data change rebuilds the strip whose item holds the id passed.
    const std::string milestoneId = milestoneIdToClaim;
    RewardList rewards;
    engine::Action rewardChangedAction;
    // The service fills in the rewards and the follow-up action. On an error they are dropped: the
    // player sees the error's name, and no claim is reported.
    const FortuneError error = service_->ClaimMilestone(type_, milestoneId, rewards, rewardChangedAction);
    if (error != FortuneError::None) {
        LuckySpinUIUtility::ShowFeedback(FortuneErrorName(error));
        return;
    }
    FortuneClaimReport::TellClaimed("milestone", milestoneId);
    // The action is handed over to the reward display and not run here.
    LuckySpinUIUtility::ShowGrantedRewards(rewards, std::move(rewardChangedAction));
}

}  // namespace game
