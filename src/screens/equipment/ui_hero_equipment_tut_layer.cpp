/*
 * Leads the player from the shop's free chest to equipping an item from it. Other screens report
 * what happened through static Notify methods, which reach the one live instance and do nothing
 * without it; each acts only in the steps it concerns. The chest's state comes from a saved step
 * and a PlayerPrefs value together, so a restart can resume after the chest was used.
 * tutorialOwnerId_ ties the later steps to one owned item, with 0 meaning none. Scrolling to that
 * item is delayed by frames and can be cancelled by raising scrollVersion_.
 */
#include "screens/equipment/ui_hero_equipment_tut_layer.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"
#include "engine/time.h"
#include "screens/common/tutorial_support.h"
#include "screens/equipment/ui_hero_equipment_layer.h"
#include "screens/hero/ui_hero_layer_tut_layer.h"
#include "screens/pets/ui_pet_tut_layer.h"
#include "screens/shop/chest_shop.h"
#include "screens/shop/ui_shop_layer.h"
#include "ui/layers/bottom_nav_tab_toggles.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

using EquipmentTutStep = UIHeroEquipmentTutLayer::TutorialStep;

// Saved progress uses the step enum's own values: the record of EquipItem, the last step, means
// the whole tutorial is done, and that of ClickFreeChest means the chest was used. Renumbering the
// enum would change what existing saves mean.
constexpr int32_t kEquipmentTutorialDoneStep = static_cast<int32_t>(EquipmentTutStep::EquipItem);
constexpr int32_t kEquipmentFreeChestUsedStep = static_cast<int32_t>(EquipmentTutStep::ClickFreeChest);
constexpr int32_t kEquipmentTutorialPendingMark = 1;

// Set in Awake and cleared in OnDestroy or by the static reset below. It may be empty at any call,
// so users go through Live and test for null.
engine::Ref<UIHeroEquipmentTutLayer>& LiveEquipmentTutorial() {
    static engine::Ref<UIHeroEquipmentTutLayer> live;
    return live;
}

const engine::StaticResetRegistration kUIHeroEquipmentTutLayerReset{
    "UIHeroEquipmentTutLayer::Instance", [] { LiveEquipmentTutorial() = nullptr; }};

// The largest owner id among owned items of itemId (any item when itemId is 0); 0 when none.
int64_t NewestOwnedCopy(int32_t itemId) {
    if (!DataManager::PlayerData || !DataManager::PlayerData->EquipmentOwnedList) return 0;
    int64_t newest = 0;
    for (const auto& item : *DataManager::PlayerData->EquipmentOwnedList) {
        // Empty entries are skipped. Copies with owner ids 3, 9 and 5 give 9.
        if (item && (itemId == 0 || item->ItemId == itemId)) newest = std::max(newest, item->OwnerId);
    }
    return newest;
}

}  // namespace

UIHeroEquipmentTutLayer* UIHeroEquipmentTutLayer::Live() {
    return LiveEquipmentTutorial().Get();
}

bool UIHeroEquipmentTutLayer::IsTutorialActive() {
    const UIHeroEquipmentTutLayer* tutorial = Live();
    return tutorial != nullptr && tutorial->IsRunning();
}

UIHeroEquipmentTutLayer::TutorialStep UIHeroEquipmentTutLayer::CurrentStep() {
    const UIHeroEquipmentTutLayer* tutorial = Live();
    return tutorial != nullptr ? tutorial->currentStep() : EquipmentTutStep::None;
}

// 0 means not offered yet, 1 offered and 2 used. The saved step outranks the preference: with the
// step recorded, the answer is 2 even if the preference still reads 1.
int UIHeroEquipmentTutLayer::FreeChestState() {
    if (TutorialSupport::IsStepComplete(kTutorialId, kEquipmentFreeChestUsedStep)) return 2;
    return engine::PlayerPrefs::GetInt(FreeChestPrefKey, 0);
}

// The chest is free during its own step until it is opened, whatever the stored state says.
// Outside that step the stored state decides, so an offered but unused chest stays free with no
// tutorial running.
bool UIHeroEquipmentTutLayer::IsFreeChestAvailable() {
    const UIHeroEquipmentTutLayer* tutorial = Live();
    if (tutorial != nullptr && tutorial->currentStep() == EquipmentTutStep::ClickFreeChest &&
        !tutorial->chestOpened_)
        return true;
    return FreeChestState() == 1;
}

bool UIHeroEquipmentTutLayer::IsCompleted() {
    return TutorialSupport::IsStepComplete(kTutorialId, kEquipmentTutorialDoneStep);
}

bool UIHeroEquipmentTutLayer::IsPending() {
    return TutorialSupport::IsStepComplete(kPendingTutorialId, kEquipmentTutorialPendingMark);
}

// Only leaves a mark in the save; TryShowPending opens the layer later. A finished tutorial is not
// marked again.
void UIHeroEquipmentTutLayer::RequestForNewHeroEquipmentLayerUnlock() {
    if (IsCompleted()) return;
    TutorialSupport::MarkStepComplete(kPendingTutorialId, kEquipmentTutorialPendingMark);
}

// Answers true only when it asked the layer manager to show the tutorial. While another tutorial
// runs or is about to start, the pending mark stays, so a later call can try again.
bool UIHeroEquipmentTutLayer::TryShowPending(bool otherTutorialStartingNow) {
    if (IsTutorialActive() || !IsPending() || IsCompleted() || otherTutorialStartingNow) return false;
    if (UIHeroLayerTutLayer::IsTutorialActive() || UIPetTutLayer::IsTutorialActive()) return false;
    // The free chest was used and its item is gone: nothing is left to lead to.
    if (FreeChestState() == 2 && NewestOwnedCopy(0) < 1) {
        TutorialSupport::MarkStepComplete(kTutorialId, kEquipmentTutorialDoneStep);
        TutorialSupport::RemoveStep(kPendingTutorialId, kEquipmentTutorialPendingMark);
        return false;
    }
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) return false;
    layers->ShowHeroEquipmentTutLayer();
    return true;
}

// --- Notifications ---

void UIHeroEquipmentTutLayer::NotifyShopNavPressed() {
    if (UIHeroEquipmentTutLayer* tutorial = Live()) tutorial->ExpectTap(EquipmentTutStep::OpenShopLayer);
}

void UIHeroEquipmentTutLayer::NotifyShopLayerOpened(UIShopLayer* shopLayer) {
    UIHeroEquipmentTutLayer* tutorial = Live();
    if (tutorial == nullptr) return;
    // The first opening moves on to the chest. Opening the shop again before the chest is used
    // keeps the step, but scrolls and shows it once more.
    if (tutorial->currentStep() == EquipmentTutStep::OpenShopLayer) {
        tutorial->Advance(EquipmentTutStep::OpenShopLayer, EquipmentTutStep::ClickFreeChest);
        if (shopLayer != nullptr) tutorial->ScrollShopToChests(*shopLayer);
    } else if (tutorial->currentStep() == EquipmentTutStep::ClickFreeChest && !tutorial->chestOpened_) {
        if (shopLayer != nullptr) tutorial->ScrollShopToChests(*shopLayer);
        tutorial->ShowStep();
    }
}

void UIHeroEquipmentTutLayer::NotifyFreeChestPressed() {
    if (UIHeroEquipmentTutLayer* tutorial = Live()) tutorial->ExpectTap(EquipmentTutStep::ClickFreeChest);
}

void UIHeroEquipmentTutLayer::NotifyChestOpened(const std::vector<ChestOpenResult>& results) {
    UIHeroEquipmentTutLayer* tutorial = Live();
    if (tutorial == nullptr || tutorial->currentStep() != EquipmentTutStep::ClickFreeChest) return;
    // Only notes the result. The step moves on in NotifyPopupClosed, which reads both fields.
    tutorial->chestOpened_ = true;
    // Stays 0 when the results hold no equipment, and NotifyPopupClosed then completes the
    // tutorial instead of pointing at an item.
    tutorial->tutorialOwnerId_ = 0;
    const auto firstEquipment = std::ranges::find_if(results, &ChestOpenResult::IsEquipment);
    if (firstEquipment != results.end())
        tutorial->tutorialOwnerId_ = NewestOwnedCopy(firstEquipment->EquipmentId);
}

void UIHeroEquipmentTutLayer::NotifyPopupShown() {
    if (UIHeroEquipmentTutLayer* tutorial = Live()) tutorial->PauseForPopup();
}

void UIHeroEquipmentTutLayer::NotifyPopupClosed() {
    UIHeroEquipmentTutLayer* tutorial = Live();
    if (tutorial == nullptr || !tutorial->IsRunning()) return;
    // Resumed before the step is changed or shown, undoing the pause made by NotifyPopupShown.
    tutorial->ResumeAfterPopup();
    if (tutorial->currentStep() == EquipmentTutStep::ClickFreeChest && tutorial->chestOpened_) {
        if (tutorial->tutorialOwnerId_ < 1) {
            tutorial->Complete();
        } else {
            tutorial->Advance(EquipmentTutStep::ClickFreeChest, EquipmentTutStep::OpenEquipmentLayer);
        }
        return;
    }
    tutorial->ShowStep();
}

void UIHeroEquipmentTutLayer::NotifyEquipmentNavPressed() {
    if (UIHeroEquipmentTutLayer* tutorial = Live()) tutorial->ExpectTap(EquipmentTutStep::OpenEquipmentLayer);
}

void UIHeroEquipmentTutLayer::NotifyHeroEquipmentLayerOpened(UIHeroEquipmentLayer* layer) {
    UIHeroEquipmentTutLayer* tutorial = Live();
    if (tutorial == nullptr) return;
    // Stored before advancing, because both the target of SelectNewEquipment and the delayed
    // scroll go through this layer.
    if (layer != nullptr) tutorial->equipmentLayer_ = layer;
    if (tutorial->currentStep() == EquipmentTutStep::OpenEquipmentLayer) {
        tutorial->Advance(EquipmentTutStep::OpenEquipmentLayer, EquipmentTutStep::SelectNewEquipment);
    } else if (tutorial->currentStep() == EquipmentTutStep::SelectNewEquipment) {
        tutorial->RequestScrollToItem();
    }
}

void UIHeroEquipmentTutLayer::NotifyEquipmentItemPressed(int64_t ownerId) {
    UIHeroEquipmentTutLayer* tutorial = Live();
    // Pressing another item does not count. An owner id of 5 is ignored while the tutorial waits
    // for 9.
    if (tutorial != nullptr && ownerId == tutorial->tutorialOwnerId_)
        tutorial->ExpectTap(EquipmentTutStep::SelectNewEquipment);
}

void UIHeroEquipmentTutLayer::NotifyEquipmentInfoOpened(engine::RectTransform* equipTarget, int64_t ownerId) {
    UIHeroEquipmentTutLayer* tutorial = Live();
    if (tutorial == nullptr || ownerId != tutorial->tutorialOwnerId_) return;
    // Stored before the step is shown, since StepTarget returns it for EquipItem. When the info
    // view opens again in that step, the new button replaces the old and the step is merely shown
    // again.
    if (equipTarget != nullptr) tutorial->equipTarget_ = equipTarget;
    if (tutorial->currentStep() == EquipmentTutStep::EquipItem) {
        tutorial->ShowStep();
    } else {
        tutorial->Advance(EquipmentTutStep::SelectNewEquipment, EquipmentTutStep::EquipItem);
    }
}

void UIHeroEquipmentTutLayer::NotifyEquipButtonPressed() {
    if (UIHeroEquipmentTutLayer* tutorial = Live()) tutorial->ExpectTap(EquipmentTutStep::EquipItem);
}

void UIHeroEquipmentTutLayer::NotifyItemEquipped() {
    UIHeroEquipmentTutLayer* tutorial = Live();
    if (tutorial != nullptr && tutorial->currentStep() == EquipmentTutStep::EquipItem) tutorial->Complete();
}

// --- The free chest's record ---

void UIHeroEquipmentTutLayer::RecordFreeChestUsed() {
    TutorialSupport::AddStepToNextSave(kTutorialId, kEquipmentFreeChestUsedStep);
}

void UIHeroEquipmentTutLayer::OnFreeChestSaved(SaveWriteOutcome outcome) {
    // The preference follows the save and does not run ahead of it: after a failed write it keeps
    // its value. It is only ever raised to 2 here.
    if (outcome != SaveWriteOutcome::Written) return;
    if (engine::PlayerPrefs::GetInt(FreeChestPrefKey, 0) < 2)
        engine::PlayerPrefs::SetInt(FreeChestPrefKey, 2);
}

// --- Steps ---

void UIHeroEquipmentTutLayer::InitData() {
    TutorialLayerBase::InitData();
    StartOrShowAgain(Code(EquipmentTutStep::OpenShopLayer));
}

// Expects to begin at OpenShopLayer. State 0 becomes 1, which offers the chest; state 1 keeps the
// offer from an earlier run; state 2 skips the shop steps.
void UIHeroEquipmentTutLayer::OnStarting() {
    chestOpened_ = false;
    tutorialOwnerId_ = 0;
    const int state = FreeChestState();
    if (state == 0) engine::PlayerPrefs::SetInt(FreeChestPrefKey, 1);
    // Comes after the preference is written, so the shop's refresh can see the new state.
    ChestShop::RefreshAll();
    if (state != 2) return;
    // The free chest was opened before a restart: lead on to its item, the newest one owned.
    chestOpened_ = true;
    tutorialOwnerId_ = NewestOwnedCopy(0);
    if (tutorialOwnerId_ < 1) {
        Complete();
        return;
    }
    // Jumps over ClickFreeChest, as the chest can't be used a second time.
    Advance(EquipmentTutStep::OpenShopLayer, EquipmentTutStep::OpenEquipmentLayer);
}

void UIHeroEquipmentTutLayer::OnAdvanced(int step) {
    // Whether the chest is free depends on the current step, so each step change refreshes the
    // shop.
    ChestShop::RefreshAll();
    if (step == Code(EquipmentTutStep::SelectNewEquipment)) RequestScrollToItem();
}

engine::RectTransform* UIHeroEquipmentTutLayer::StepTarget() const {
    switch (currentStep()) {
        case EquipmentTutStep::OpenShopLayer:
            return ShopToggle::TutorialTarget().Get();
        case EquipmentTutStep::ClickFreeChest:
            // Between the chest's opening and the close of the popup the step is unchanged, but
            // nothing is left to press, so there is no target.
            return chestOpened_ ? nullptr : ChestShop::GetTutorialFreeTarget();
        case EquipmentTutStep::OpenEquipmentLayer:
            return EquipmentToggle::TutorialTarget().Get();
        case EquipmentTutStep::SelectNewEquipment:
            return equipmentLayer_ ? equipmentLayer_->GetEquipmentItemTarget(tutorialOwnerId_) : nullptr;
        case EquipmentTutStep::EquipItem:
            return equipTarget_.Get();
        case EquipmentTutStep::None:
            break;
    }
    return nullptr;
}

void UIHeroEquipmentTutLayer::SaveCompletion() {
    // Written before the pending mark is removed. Either change alone keeps TryShowPending from
    // starting the tutorial again.
    TutorialSupport::MarkStepComplete(kTutorialId, kEquipmentTutorialDoneStep);
    TutorialSupport::RemoveStep(kPendingTutorialId, kEquipmentTutorialPendingMark);
}

void UIHeroEquipmentTutLayer::OnCompleted() {
    chestOpened_ = false;
    // Makes a scroll still waiting in Update out of date.
    ++scrollVersion_;
    ChestShop::RefreshAll();
}

void UIHeroEquipmentTutLayer::ScrollShopToChests(UIShopLayer& shop) const {
    shop.ScrollOffersToBottom(shopScrollDuration);
}

void UIHeroEquipmentTutLayer::RequestScrollToItem() {
    // Request and current version are made equal, so the scroll is valid until something raises
    // scrollVersion_. A second request replaces the first and restarts the delay, leaving one
    // scroll.
    scrollRequestVersion_ = ++scrollVersion_;
    scrollDueFrame_ = engine::Time::frameCount() + kScrollDelayFrames;
}

void UIHeroEquipmentTutLayer::Update() {
    TutorialLayerBase::Update();
    // A request version of -1 means that no scroll is waiting.
    if (scrollRequestVersion_ < 0 || engine::Time::frameCount() < scrollDueFrame_) return;
    // If request 5 is waiting and completion raises scrollVersion_ to 6, the two differ and the
    // scroll is dropped.
    const bool current = scrollRequestVersion_ == scrollVersion_;
    // Cleared whether or not the scroll still applies, so each request is handled once.
    scrollRequestVersion_ = -1;
    if (current && currentStep() == EquipmentTutStep::SelectNewEquipment && equipmentLayer_)
        equipmentLayer_->ScrollToEquipmentItem(tutorialOwnerId_);
}

void UIHeroEquipmentTutLayer::Awake() {
    TutorialLayerBase::Awake();
    LiveEquipmentTutorial() = this;
}

void UIHeroEquipmentTutLayer::OnDestroy() {
    ++scrollVersion_;
    TutorialLayerBase::OnDestroy();
    // A later instance may have taken the place in its Awake; clearing it without this test would
    // cut that one off from its notifications.
    if (Live() == this) LiveEquipmentTutorial() = nullptr;
}

}  // namespace game
