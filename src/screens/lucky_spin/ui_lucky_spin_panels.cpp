/*
 * Fills the milestone strip and the chance list from the service's current wheel and saved
 * session, and handles the side panels, claims and screen changes around them. Initialize has to
 * supply the service before Refresh can build anything. Focusing works on the items of the latest
 * milestone build, so it belongs after a rebuild. A press on a milestone item comes back through
 * the callback given at Setup and ends in the claim, which then reports and shows the rewards.
 */
#include "screens/lucky_spin/ui_lucky_spin_panels.h"

#include <algorithm>
#include <utility>

#include "data/records/lucky_spin_records.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_rebuilder.h"
#include "events/lucky_spin/service/lucky_spin_service.h"
#include "screens/lucky_spin/lucky_spin_grant_report.h"
#include "screens/lucky_spin/lucky_spin_ui_utility.h"
#include "services/user_behavior_tracker.h"
#include "ui/layers/layer_manager.h"

namespace game {

void UILuckySpinPanels::Awake() {
    if (chanceTemplate) chanceTemplate->gameObject()->SetActive(false);
    if (guideButton)
        guideButton->onClick().AddListener(engine::Action::Bind<&UILuckySpinPanels::OpenGuide>(this));
    for (const auto& button : panelCloseButtons)
        if (button)
            button->onClick().AddListener(engine::Action::Bind<&UILuckySpinPanels::ClosePanels>(this));
    ClosePanels();
}

void UILuckySpinPanels::OnDestroy() {
    if (guideButton)
        guideButton->onClick().RemoveListener(engine::Action::Bind<&UILuckySpinPanels::OpenGuide>(this));
    for (const auto& button : panelCloseButtons)
        if (button)
            button->onClick().RemoveListener(engine::Action::Bind<&UILuckySpinPanels::ClosePanels>(this));
}

void UILuckySpinPanels::OnCloned(const engine::CloneMap& clones) {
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

void UILuckySpinPanels::Refresh() {
    // Without a service or wheel both lists stay as they were, whereas calling a rebuild directly
    // would empty its list.
    if (!service_ || !service_->CurrentWheel()) return;
    RebuildMilestones();
    RebuildChances();
}

template <class Item>
void UILuckySpinPanels::DestroyItems(std::vector<engine::Ref<Item>>& items) {
    for (const engine::Ref<Item>& item : items) {
        if (!item) continue;
        // Switched off before the destroy call, so that the strip's search for active items passes
        // over it even if the object still exists for a while.
        item->gameObject()->SetActive(false);
        engine::Destroy(item->gameObject());
    }
    items.clear();
}

void UILuckySpinPanels::RebuildMilestones() {
    if (!milestoneContent || !milestoneTemplate) return;
    // Items already under the content before the first build are hidden once, not destroyed, since
    // the template may be among them and each later build copies it.
    if (!placeholdersHidden_) {
        for (UILuckySpinMilestoneItem* item :
             milestoneContent->gameObject()->GetComponentsInChildren<UILuckySpinMilestoneItem>(true))
            item->gameObject()->SetActive(false);
        placeholdersHidden_ = true;
    }
    // The old items go before the wheel and session are checked, so missing data leaves an empty
    // strip and not an outdated one.
    DestroyItems(milestoneItems_);
    milestoneTemplate->gameObject()->SetActive(false);
    const LuckySpinWheelPtr wheel = service_ ? service_->CurrentWheel() : nullptr;
    const LuckySpinSaveData* data = service_ ? service_->SaveData() : nullptr;
    if (!wheel || data == nullptr || !data->CurrentSessionData) return;
    const LuckySpinSessionSaveData& session = *data->CurrentSessionData;
    // The item callbacks capture this reference and test it before use, where a bare pointer could
    // outlive the panel.
    const engine::Ref<UILuckySpinPanels> self(this);
    for (const auto& milestone : wheel->Milestones) {
        if (!milestone) continue;
        UILuckySpinMilestoneItem* item =
            engine::Instantiate(*milestoneTemplate.Get(), milestoneContent->transform());
        if (item == nullptr) continue;
        // A copy of the hidden template starts hidden, and the strip's paging counts active
        // children only.
        item->gameObject()->SetActive(true);
        item->Setup(*milestone, session.TotalSuccessfulSpins,
                    LuckySpinService::IsMilestoneClaimed(session, milestone->MilestoneId),
                    LuckySpinUIUtility::GetRewardIcon(milestone->Rewards), [self](const std::string& id) {
                        if (self) self->ClaimMilestone(id);
                    });
        milestoneItems_.emplace_back(item);
    }
    // Runs after the loop because page size and padding are measured over the finished set of
    // items.
    if (milestoneNavigation) milestoneNavigation->RefreshLayout();
}

void UILuckySpinPanels::RebuildChances() {
    if (!chanceContent || !chanceTemplate) return;
    DestroyItems(chanceRows_);
    const LuckySpinWheelPtr wheel = service_ ? service_->CurrentWheel() : nullptr;
    if (!wheel) return;
    // The pointers refer to slots owned by the wheel, so the local wheel pointer has to stay in
    // scope until the rows are set up.
    std::vector<const LuckySpinSlotConfig*> slots;
    for (const auto& slot : wheel->Slots)
        if (slot) slots.push_back(&*slot);
    std::stable_sort(
        slots.begin(), slots.end(),
        [](const LuckySpinSlotConfig* a, const LuckySpinSlotConfig* b) { return a->Weight < b->Weight; });
    double total = 0.0;
    for (const LuckySpinSlotConfig* slot : slots) total += slot->Weight;
    for (const LuckySpinSlotConfig* slot : slots) {
        UILuckySpinChanceItem* row = engine::Instantiate(*chanceTemplate.Get(), chanceContent->transform());
        if (row == nullptr) continue;
        // Weights 5, 15 and 60 total 80 and give 6.25, 18.75 and 75 percent. A total of 0 gives 0
        // for each row, which avoids a division by zero.
        row->Setup(*slot, total > 0.0 ? slot->Weight / total * 100.0 : 0.0);
        row->gameObject()->SetActive(true);
        chanceRows_.emplace_back(row);
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*chanceContent.Get());
}

UILuckySpinMilestoneItem* UILuckySpinPanels::FocusTarget() const {
    // Separate passes make a claimable item win over an unclaimed one that stands earlier in the
    // strip. With all items claimed the last one is returned, so the strip rests at its end.
    for (const auto& item : milestoneItems_)
        if (item && item->IsClaimable()) return item.Get();
    for (const auto& item : milestoneItems_)
        if (item && !item->IsClaimed()) return item.Get();
    return milestoneItems_.empty() ? nullptr : milestoneItems_.back().Get();
}

void UILuckySpinPanels::FocusMilestone(bool prepareForShow) {
    if (!milestoneNavigation) return;
    UILuckySpinMilestoneItem* target = FocusTarget();
    // A null rectangle is passed on as well: the strip is still laid out, only without moving to
    // an item.
    engine::RectTransform* rect =
        target != nullptr ? target->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (prepareForShow) {
        milestoneNavigation->PrepareForShow(rect);
    } else {
        milestoneNavigation->RefreshLayout(rect);
    }
}

void UILuckySpinPanels::OpenPanel(engine::GameObject* panel) {
    // Closing first keeps at most one side panel open, and a null panel simply leaves both closed.
    ClosePanels();
    if (panel != nullptr) panel->SetActive(true);
}

void UILuckySpinPanels::ClosePanels() {
    if (infoPanel) infoPanel->SetActive(false);
    if (guidePanel) guidePanel->SetActive(false);
}

void UILuckySpinPanels::ClaimMilestone(const std::string& milestoneId) {
    if (!service_) return;
    RewardList rewards;
    engine::Action rewardsChanged;
    // The service fills both the rewards and the rewardsChanged action. On an error the method
    // returns before any tracking or reward display.
    const LuckySpinError error = service_->ClaimMilestone(milestoneId, rewards, rewardsChanged);
    if (error != LuckySpinError::None) {
        LuckySpinUIUtility::ShowError(error);
        return;
    }
    LuckySpinGrantReport::TellClaimed("milestone", milestoneId);
    UserBehaviorTracker::SendLuckySpinLiveopsMilestoneTracking(milestoneId);
    const std::vector<RewardItem> values = LuckySpinUIUtility::RewardValues(rewards);
    // Tracking receives a pointer to the local list, which lives until this method ends.
    UserBehaviorTracker::SendLuckySpinTokenEarnTracking(&values, LuckySpinTokenEarn::Milestone);
    // The action is handed over with the rewards and not run here. It is moved from, so it must
    // not be used after this call.
    LuckySpinUIUtility::ShowGrantedRewards(rewards, std::move(rewardsChanged));
}

void UILuckySpinPanels::OpenQuest() {
    if (!service_) return;
    ClosePanels();
    // The side panels are closed even when there is no layer manager to open the next screen.
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->ShowLuckySpinQuestLayer();
}

void UILuckySpinPanels::OpenShop() {
    if (!service_) return;
    ClosePanels();
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->ShowLuckySpinShopLayer();
}

}  // namespace game
