/*
 * Draws the current wheel and runs a spin from button press to reward popup. A press goes through
 * Spin, which refuses while another spin runs, to RunSpin, where the service settles the whole
 * batch before anything moves; the turn only shows a result that already stands. All rotation ends
 * in SetWheelAngle, fed by GetSlotAlignment for a resting wheel and by GetAnimatedWheelAngle for a
 * turning one. The spinning_ flag spans the turn, and Refresh reads it so that a redraw does not
 * free the buttons early. Initialize must come first, as Spin does nothing without a service.
 */
#include "screens/lucky_spin/ui_lucky_spin_wheel_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/sound/sound_manager.h"
#include "data/records/lucky_spin_records.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"
#include "events/lucky_spin/service/lucky_spin_service.h"
#include "screens/lucky_spin/lucky_spin_grant_report.h"
#include "screens/lucky_spin/lucky_spin_ui_utility.h"
#include "screens/lucky_spin/wheel_view_shared.h"
#include "services/user_behavior_tracker.h"
#include "ui/layers/ui_full_screen_blocker.h"

namespace game {
namespace {

using Shared = WheelViewShared;

engine::Vector4 ThemeColorOf(const LuckySpinThemeColor& color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

void UILuckySpinWheelView::Awake() {
    EnsureSkipToggleHitArea();
    if (spinOneButton)
        spinOneButton->onClick().AddListener(engine::Action::Bind<&UILuckySpinWheelView::SpinOne>(this));
    if (spinTenButton)
        spinTenButton->onClick().AddListener(engine::Action::Bind<&UILuckySpinWheelView::SpinMulti>(this));
}

void UILuckySpinWheelView::OnDestroy() {
    // An equal binding of the same method and object is what identifies the listener added in
    // Awake.
    if (spinOneButton)
        spinOneButton->onClick().RemoveListener(engine::Action::Bind<&UILuckySpinWheelView::SpinOne>(this));
    if (spinTenButton)
        spinTenButton->onClick().RemoveListener(engine::Action::Bind<&UILuckySpinWheelView::SpinMulti>(this));
}

void UILuckySpinWheelView::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    wheelRoot.Remap(clones);
    rewardsWheelRoot.Remap(clones);
    wheelFrame.Remap(clones);
    specialImage.Remap(clones);
    pointerImage.Remap(clones);
    for (auto& slot : slotViews) slot.Remap(clones);
    spinOneButton.Remap(clones);
    spinTenButton.Remap(clones);
    spinOneCostText.Remap(clones);
    spinTenCostText.Remap(clones);
    skipAnimationToggle.Remap(clones);
}

void UILuckySpinWheelView::EnsureSkipToggleHitArea() {
    Shared::EnsureToggleHitArea(skipAnimationToggle.Get());
}

void UILuckySpinWheelView::SpinMulti() {
    // The count is read at each press, so it follows the service's present config.
    Spin(service_ && service_->Config() ? service_->Config()->MultiSpinCount : kDefaultMultiSpinCount);
}

void UILuckySpinWheelView::SetInteraction(bool on) {
    if (spinOneButton) spinOneButton->SetInteractable(on);
    if (spinTenButton) spinTenButton->SetInteractable(on);
    InteractionChanged.Invoke(on);
}

void UILuckySpinWheelView::Refresh(const LuckySpinWheelSO& wheel) {
    const std::shared_ptr<const LuckySpinConfigSO> config = service_ ? service_->Config() : nullptr;
    const int64_t single = config ? config->SingleSpinCost : 1;
    const int64_t multi = config ? config->MultiSpinCount : kDefaultMultiSpinCount;
    if (spinOneCostText) spinOneCostText->SetText(Shared::SpinCostText(single));
    // The price of a multi spin is the product in 64 bits: a single cost of 2 and a count of 10
    // show x20.
    if (spinTenCostText) spinTenCostText->SetText(Shared::SpinCostText(single * multi));
    if (wheelFrame) {
        wheelFrame->SetSprite(wheel.WheelFrame);
        // The theme colour tints the frame image only when the wheel has no frame sprite of its
        // own.
        wheelFrame->SetColor(wheel.WheelFrame.empty() ? ThemeColorOf(wheel.ThemeColor)
                                                      : engine::Vector4{1.0f});
    }
    if (specialImage) specialImage->SetSprite(wheel.Special);
    if (pointerImage) {
        pointerImage->SetSprite(wheel.Pointer);
        pointerImage->SetColor(wheel.Pointer.empty() ? kDefaultPointerColor : engine::Vector4{1.0f});
    }
    for (size_t i = 0; i < slotViews.size(); ++i) {
        UILuckySpinSlotView* view = slotViews[i].Get();
        if (view == nullptr) continue;
        // A widget has no slot when its index is past the wheel's list or the entry there is
        // empty; both cases hide it below.
        const LuckySpinSlotConfig* slot =
            i < wheel.Slots.size() && wheel.Slots[i] ? &*wheel.Slots[i] : nullptr;
        view->gameObject()->SetActive(slot != nullptr);
        if (slot != nullptr) view->Setup(slot, LuckySpinUIUtility::GetRewardIcon(slot->Rewards));
    }
    // A redraw during a turn keeps the buttons off.
    SetInteraction(!spinning_);
}

int UILuckySpinWheelView::SlotCount() const {
    const LuckySpinWheelPtr wheel = service_ ? service_->CurrentWheel() : nullptr;
    // Without a current wheel the linked widgets set the spacing, so angles can still be worked
    // out.
    return wheel ? static_cast<int>(wheel->Slots.size()) : static_cast<int>(slotViews.size());
}

float UILuckySpinWheelView::GetSlotAlignment(int slotIndex) const {
    const int n = SlotCount();
    // Guards the division below when there are neither slots nor widgets.
    if (n < 1) return firstSlotAngle;
    // With 8 slots and a first angle of 22.5, slot 2 rests at 22.5 + 45 * 2 = 112.5.
    return Shared::WrapDegrees(firstSlotAngle +
                               360.0f / static_cast<float>(n) * static_cast<float>(slotIndex));
}

float UILuckySpinWheelView::GetAnimatedWheelAngle(float startAngle, int slotIndex, float progress) const {
    // Wrapping the difference makes it the forward distance to the slot, so the wheel does not
    // turn back. From 350 to a slot at 22.5 it is -327.5 wrapped, or 32.5; with 10 full rotations
    // the turn ends at 350 + 3600 + 32.5 = 3982.5, which is 22.5 again.
    const float delta = Shared::WrapDegrees(GetSlotAlignment(slotIndex) - startAngle);
    const float end = startAngle + static_cast<float>(std::max(0, fullRotations)) * 360.0f + delta;
    const float eased = engine::EvaluateEase(spinEase, std::clamp(progress, 0.0f, 1.0f));
    return startAngle + eased * (end - startAngle);
}

void UILuckySpinWheelView::SetWheelAngle(float angle) {
    const engine::Quaternion rotation = engine::VectorMath::Euler(0.0f, 0.0f, angle);
    if (wheelRoot) wheelRoot->transform()->SetLocalRotation(rotation);
    if (rewardsWheelRoot && rewardsWheelRoot.Get() != wheelRoot.Get())
        rewardsWheelRoot->transform()->SetLocalRotation(rotation);
}

void UILuckySpinWheelView::BindWheelAngle() {
    const LuckySpinWheelPtr wheel = service_ ? service_->CurrentWheel() : nullptr;
    if (!wheel) return;
    // The special slot is the starting choice and stays so when the saved slot id is empty or is
    // not on this wheel.
    int index = wheel->GetSpecialSlotIndex();
    const LuckySpinSaveData* data = service_->SaveData();
    std::string lastSlot;
    if (data != nullptr && data->CurrentSessionData)
        lastSlot = data->CurrentSessionData->LastResultSlotId.value_or(std::string{});
    if (!lastSlot.empty()) {
        for (size_t i = 0; i < wheel->Slots.size(); ++i) {
            if (wheel->Slots[i] && wheel->Slots[i]->SlotId == lastSlot) {
                index = static_cast<int>(i);
                break;
            }
        }
    }
    // A negative index, if no slot was found, rests the wheel on slot 0.
    SetWheelToSlot(std::max(0, index));
}

engine::Task<> UILuckySpinWheelView::AnimateToSlot(int slotIndex) {
    // Turns false once the view is destroyed, so it must be checked after each wait before a
    // member is touched.
    const engine::Ref<UILuckySpinWheelView> self(this);
    // The start angle comes from wheelRoot, or from the rewards root when that is the only one
    // linked; with neither, the task ends at once.
    engine::RectTransform* turning = wheelRoot ? wheelRoot.Get() : rewardsWheelRoot.Get();
    if (turning == nullptr) co_return;
    const float start = engine::VectorMath::EulerAngles(turning->transform()->localRotation()).z;
    // A duration of zero or less skips the loop and puts the wheel straight on the slot.
    const float duration = std::max(0.0f, spinDuration);
    const float soundDelay = std::max(0.0f, spinSfxDelay);
    float elapsed = 0.0f;
    bool soundPlayed = false;
    UIFullScreenBlocker::ScopedLock blocked(kBlockerKey);
    while (elapsed < duration) {
        // Tested before time advances, so a delay of 0 sounds on the first pass; a delay as long
        // as the turn or longer never sounds.
        if (!soundPlayed && elapsed >= soundDelay) {
            if (spinSound != AudioClipName::None) SoundManager::PlayOnce(spinSound);
            soundPlayed = true;
        }
        // Capping at the duration makes the last step land on progress 1 even after a long frame.
        elapsed = std::min(duration, elapsed + engine::Time::unscaledDeltaTime());
        SetWheelAngle(GetAnimatedWheelAngle(start, slotIndex, elapsed / duration));
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    // Replaces the summed angle, which includes the full rotations, with the slot's own resting
    // angle.
    SetWheelToSlot(slotIndex);
}

void UILuckySpinWheelView::Spin(int count) {
    if (spinning_ || !service_) return;
    RunSpin(count).Forget();
}

engine::Task<> UILuckySpinWheelView::RunSpin(int count) {
    const engine::Ref<UILuckySpinWheelView> self(this);
    const std::shared_ptr<LuckySpinService> service = service_;
    // Set before SetInteraction, so listeners of InteractionChanged already find IsSpinning true;
    // the flag is likewise cleared first on the way out.
    spinning_ = true;
    SetInteraction(false);
    const LuckySpinSaveData* data = service->SaveData();
    // The token balance and pity count are read before the service spins, because tracking reports
    // the values the spin started from.
    const int tokensBefore = data != nullptr ? data->TokenAmount : 0;
    const int pityBefore = service->GetPityCount();
    LuckySpinBatchResult batch = service->Spin(count, true);
    if (!batch.Success) {
        spinning_ = false;
        SetInteraction(true);
        // Lack of tokens asks for the shop through the event instead of showing an error.
        if (batch.Error == LuckySpinError::NotEnoughToken)
            ShopRequested.Invoke();
        else
            LuckySpinUIUtility::ShowError(batch.Error);
        co_return;
    }
    // Reported before the turn, so the spin is told and tracked even if the view is destroyed
    // while the wheel moves.
    LuckySpinGrantReport::TellSpun(batch);
    UserBehaviorTracker::SendLuckySpinLiveopsSpinTracking(batch, pityBefore);
    UserBehaviorTracker::SendLuckySpinSpinEconomyTracking(batch, tokensBefore);
    if (!batch.Results.empty()) {
        // A batch makes one turn only: of ten results, the tenth decides where the wheel stops.
        const int landing = batch.Results.back().SlotIndex;
        if (skipAnimationToggle && skipAnimationToggle->isOn()) {
            SetWheelToSlot(landing);
        } else {
            engine::Task<> turn = AnimateToSlot(landing);
            co_await std::move(turn);
        }
    }
    // The popup gets its own copies of the rewards from all results, with null entries left out.
    RewardList won;
    for (const LuckySpinResult& result : batch.Results) {
        for (const RewardItemPtr& reward : result.Rewards)
            if (reward) won.push_back(std::make_shared<RewardItem>(*reward));
    }
    if (!self) {
        // The wheel went away mid-turn: nothing is left to show the rewards on, but the held-back
        // notifications of what was granted still go out.
        if (batch.RewardChangedAction) batch.RewardChangedAction();
        co_return;
    }
    spinning_ = false;
    SetInteraction(true);
    // The buttons are free again before listeners run, and the popup comes last and takes over the
    // held-back notifications.
    SpinCompleted.Invoke();
    LuckySpinUIUtility::ShowGrantedRewards(won, std::move(batch.RewardChangedAction));
}

}  // namespace game
