/*
 * Lays out a Fortune wheel, shows its prices and runs its spins. A button press goes through Spin
 * to RunSpin, which takes the outcome from the service first and only then turns the wheel, so the
 * animation shows a result that is already settled. Every turn is an offset from the resting
 * angles captured once, and slot positions are measured relative to those same angles. The
 * spinning_ flag lets one spin run at a time, and InteractionChanged passes that state to
 * listeners. Initialize has to supply the service before Refresh or a spin does anything.
 */
#include "screens/fortune/ui_fortune_wheel_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "core/sound/sound_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"
#include "events/fortune/service/fortune_service.h"
#include "screens/fortune/fortune_token_bar.h"
#include "screens/lucky_spin/lucky_spin_ui_utility.h"
#include "screens/lucky_spin/wheel_view_shared.h"
#include "services/user_behavior_tracker.h"
#include "ui/layers/ui_full_screen_blocker.h"

namespace game {
namespace {

using Shared = WheelViewShared;

constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
// Angles closer than this count as one.
constexpr float kSameAngleDegrees = 0.01f;

float LocalZ(const engine::RectTransform& root) {
    return engine::VectorMath::EulerAngles(root.transform()->localRotation()).z;
}

// Whether a widget already stands where the layout puts it.
bool IsInPlace(const engine::RectTransform& rect, engine::Vector2 position,
               const engine::Quaternion& rotation) {
    // Compares squared distance, so 0.0001 stands for 0.01 units of offset.
    const engine::Vector2 offset = rect.anchoredPosition() - position;
    if (offset.x * offset.x + offset.y * offset.y >= 0.0001f) return false;
    const engine::Quaternion current = rect.transform()->localRotation();
    // A quaternion and its negation are the same rotation, hence the absolute value. The cap at 1
    // keeps rounding from pushing acos out of its domain, which would give NaN.
    const float dot = std::min(1.0f, std::abs(current.w * rotation.w + current.x * rotation.x +
                                              current.y * rotation.y + current.z * rotation.z));
    return dot > 0.999999f || 2.0f * std::acos(dot) * kDegreesPerRadian < kSameAngleDegrees;
}

}  // namespace

void UIFortuneWheelView::Awake() {
    // Must run before anything turns the wheel, because the angle read here becomes the zero of
    // every later turn.
    CaptureBaseAngles();
    EnsureSkipToggleHitArea();
    if (spinOneButton)
        spinOneButton->onClick().AddListener(engine::Action::Bind<&UIFortuneWheelView::SpinOne>(this));
    if (spinTenButton)
        spinTenButton->onClick().AddListener(engine::Action::Bind<&UIFortuneWheelView::SpinMulti>(this));
    if (skipAnimationToggle)
        skipAnimationToggle->onValueChanged().AddListener(
            engine::Delegate<bool>::Bind<&UIFortuneWheelView::OnSkipToggled>(this));
}

// Mirrors Awake: each listener added there is removed here with the same bound method, so a button
// that outlives this view does not call into it.
void UIFortuneWheelView::OnDestroy() {
    if (spinOneButton)
        spinOneButton->onClick().RemoveListener(engine::Action::Bind<&UIFortuneWheelView::SpinOne>(this));
    if (spinTenButton)
        spinTenButton->onClick().RemoveListener(engine::Action::Bind<&UIFortuneWheelView::SpinMulti>(this));
    if (skipAnimationToggle)
        skipAnimationToggle->onValueChanged().RemoveListener(
            engine::Delegate<bool>::Bind<&UIFortuneWheelView::OnSkipToggled>(this));
}

// Points the copy's links at the cloned widgets instead of the source's. A new link member needs
// its own Remap here.
void UIFortuneWheelView::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    wheelRoot.Remap(clones);
    rewardsWheelRoot.Remap(clones);
    for (auto& slot : slotViews) slot.Remap(clones);
    spinOneButton.Remap(clones);
    spinTenButton.Remap(clones);
    spinOneCostText.Remap(clones);
    spinTenCostText.Remap(clones);
    skipAnimationToggle.Remap(clones);
}

void UIFortuneWheelView::Initialize(std::shared_ptr<FortuneService> service, FortuneType type) {
    service_ = std::move(service);
    type_ = type;
}

void UIFortuneWheelView::EnsureSkipToggleHitArea() {
    Shared::EnsureToggleHitArea(skipAnimationToggle.Get());
}

void UIFortuneWheelView::TrackButton(const std::string& buttonName) const {
    UserBehaviorTracker::SendLiveopsButtonClickTracking(UserBehaviorTracker::GetLiveopsType(type_),
                                                        buttonName, std::nullopt, "", std::nullopt, false);
}

void UIFortuneWheelView::SpinOne() {
    TrackButton("spin_1");
    Spin(1);
}

void UIFortuneWheelView::SpinMulti() {
    TrackButton("spin_10");
    // Uses the same count and default as the price in Refresh, so the number of spins matches the
    // cost shown.
    Spin(service_ && service_->Config() ? service_->Config()->MultiSpinCount : kDefaultMultiSpinCount);
}

// The new value is not needed: RunSpin reads the toggle itself once, before the turn, so switching
// it during a turn affects the next spin only.
void UIFortuneWheelView::OnSkipToggled(bool /*on*/) {
    TrackButton("skip_anim");
}

void UIFortuneWheelView::SetInteraction(bool allowed) {
    InteractionChanged.Invoke(allowed);
}

const FortuneSO* UIFortuneWheelView::Data() const {
    return service_ ? service_->GetData(type_) : nullptr;
}

void UIFortuneWheelView::Refresh(const FortuneSO* data) {
    if (data == nullptr || !service_) return;
    const std::shared_ptr<const FortuneConfigSO>& config = service_->Config();
    const int64_t single = config ? config->SingleSpinCost : 1;
    const int64_t multi = config ? config->MultiSpinCount : kDefaultMultiSpinCount;
    for (engine::Text* cost : {spinOneCostText.Get(), spinTenCostText.Get()})
        FortuneTokenBar::ApplySpriteAsset(cost);
    if (spinOneCostText) spinOneCostText->SetText(Shared::SpinCostText(single));
    // The multi price is the full product without a discount: a single cost of 2 and a count of 10
    // show 20.
    if (spinTenCostText) spinTenCostText->SetText(Shared::SpinCostText(single * multi));
    const FortuneSlotList* slots = data->Slots();
    const size_t slotCount = slots != nullptr ? slots->size() : 0;
    // The count is capped by the widgets present: 8 slots on 6 widgets are spread 60 degrees
    // apart. An empty entry in the slot list still counts and keeps its gap on the wheel.
    if (autoLayoutSlots) ApplySlotLayout(static_cast<int>(std::min(slotCount, slotViews.size())));
    for (size_t i = 0; i < slotViews.size(); ++i) {
        UILuckySpinSlotView* view = slotViews[i].Get();
        if (view == nullptr) continue;
        // Null both for widgets beyond the slot list and for empty entries in it; either way the
        // widget is hidden rather than left with old rewards.
        const FortuneSlotConfig* slot = i < slotCount && (*slots)[i] ? &*(*slots)[i] : nullptr;
        view->gameObject()->SetActive(slot != nullptr);
        if (slot == nullptr) continue;
        const FortuneVisualOverride* visual = data->GetVisual(slot->SlotId);
        view->Setup(slot->IsSpecial, &slot->Rewards, visual != nullptr ? visual->Background : Sprite{},
                    visual != nullptr ? visual->Icon : Sprite{},
                    LuckySpinUIUtility::GetRewardIcon(slot->Rewards));
    }
    // A redraw in the middle of a spin must not enable the controls again, so the state follows
    // spinning_.
    SetInteraction(!spinning_);
}

// Places widgets on a circle, counter-clockwise unless slotsClockwise is set. With 8 slots, no
// fixed step, a first angle of 90 and clockwise order, slot 0 sits at 90 and slot 1 at 45, turned
// by -45 plus slotRotationOffset. The -90 leaves a widget at the top upright.
void UIFortuneWheelView::ApplySlotLayout(int count) {
    if (count < 1) return;
    float step = slotAngleStep > 0.0f ? slotAngleStep : 360.0f / static_cast<float>(count);
    if (slotsClockwise) step = -step;
    for (size_t i = 0; i < static_cast<size_t>(count) && i < slotViews.size(); ++i) {
        UILuckySpinSlotView* view = slotViews[i].Get();
        auto* rect = view != nullptr ? view->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        if (rect == nullptr) continue;
        const float angle = firstSlotAngle + step * static_cast<float>(i);
        const float radians = angle / kDegreesPerRadian;
        const engine::Vector2 position =
            slotCenterOffset + engine::Vector2{std::cos(radians), std::sin(radians)} * slotRadius;
        const engine::Quaternion rotation =
            engine::VectorMath::Euler(0.0f, 0.0f, angle - 90.0f + slotRotationOffset);
        // Writes only real changes, so repeated redraws leave settled widgets untouched.
        if (IsInPlace(*rect, position, rotation)) continue;
        rect->SetAnchoredPosition(position);
        rect->transform()->SetLocalRotation(rotation);
    }
}

int UIFortuneWheelView::SlotCount() const {
    const FortuneSO* data = Data();
    const FortuneSlotList* slots = data != nullptr ? data->Slots() : nullptr;
    return slots != nullptr ? static_cast<int>(slots->size()) : static_cast<int>(slotViews.size());
}

void UIFortuneWheelView::CaptureBaseAngles() {
    // A second capture after a turn would take the turned angle as the base and add the turn
    // twice. The flag makes it harmless for other methods to call this before they need the bases.
    if (baseAnglesCaptured_) return;
    baseAnglesCaptured_ = true;
    if (wheelRoot) wheelBaseAngle_ = LocalZ(*wheelRoot.Get());
    if (rewardsWheelRoot) rewardsBaseAngle_ = LocalZ(*rewardsWheelRoot.Get());
}

float UIFortuneWheelView::BaseAngleOf(const engine::RectTransform* root) const {
    return root != nullptr && root == rewardsWheelRoot.Get() ? rewardsBaseAngle_ : wheelBaseAngle_;
}

// Gives the turn from rest that brings a slot under the pointer. With pointerAngle 90, a base of 0
// and a widget measured at 45, the result is 45. It measures the real widget, so hand-placed slots
// work too.
float UIFortuneWheelView::GetSlotAlignment(int slotIndex) {
    engine::RectTransform* measuring = rewardsWheelRoot ? rewardsWheelRoot.Get() : wheelRoot.Get();
    const UILuckySpinSlotView* view = slotIndex >= 0 && static_cast<size_t>(slotIndex) < slotViews.size()
                                          ? slotViews[static_cast<size_t>(slotIndex)].Get()
                                          : nullptr;
    const auto* widget =
        view != nullptr ? view->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (measuring != nullptr && widget != nullptr) {
        CaptureBaseAngles();
        // The widget's pivot in the measuring frame: where it sits on the wheel, whatever the wheel's turn.
        const std::optional<engine::Vector2> p =
            measuring->ScreenPointToLocal(widget->LocalPointToScreen(engine::Vector2{0.0f, 0.0f}));
        if (p) {
            const float local = std::atan2(p->y, p->x) * kDegreesPerRadian;
            return Shared::WrapDegrees(pointerAngle - (BaseAngleOf(measuring) + local));
        }
    }
    // Without a widget to measure, assumes evenly spaced slots with slot 0 at the pointer when at
    // rest: slot 3 of 8 gives 135.
    const int n = SlotCount();
    if (n < 1) return 0.0f;
    return Shared::WrapDegrees(360.0f / static_cast<float>(n) * static_cast<float>(slotIndex));
}

float UIFortuneWheelView::GetAnimatedWheelAngle(float startAngle, int slotIndex, float progress) {
    float delta = Shared::WrapDegrees(GetSlotAlignment(slotIndex) - startAngle);
    // Alignments are measured from where the widgets are drawn, so a wheel resting on its target reads a
    // hair off it; that is no extra turn.
    if (delta > 360.0f - kSameAngleDegrees) delta = 0.0f;
    // The wheel always travels forward from where it stands. Starting at 30 with an alignment of
    // 90 and 5 full rotations, delta is 60 and the end is 1890. Negative fullRotations count as
    // none.
    const float end = startAngle + static_cast<float>(std::max(0, fullRotations)) * 360.0f + delta;
    const float eased = engine::EvaluateEase(spinEase, std::clamp(progress, 0.0f, 1.0f));
    return startAngle + eased * (end - startAngle);
}

void UIFortuneWheelView::SetWheelAngle(float degrees) {
    CaptureBaseAngles();
    if (wheelRoot)
        wheelRoot->transform()->SetLocalRotation(
            engine::VectorMath::Euler(0.0f, 0.0f, wheelBaseAngle_ + degrees));
    // Both roots turn by the same offset, each from its own base, so differing rest angles are
    // kept.
    if (rewardsWheelRoot && rewardsWheelRoot.Get() != wheelRoot.Get())
        rewardsWheelRoot->transform()->SetLocalRotation(
            engine::VectorMath::Euler(0.0f, 0.0f, rewardsBaseAngle_ + degrees));
}

engine::Task<> UIFortuneWheelView::AnimateToSlot(int slotIndex) {
    const engine::Ref<UIFortuneWheelView> self(this);
    engine::RectTransform* turning = wheelRoot ? wheelRoot.Get() : rewardsWheelRoot.Get();
    if (turning == nullptr) co_return;
    CaptureBaseAngles();
    // Reads the offset from rest, not the raw angle, to match what SetWheelAngle takes.
    const float start = Shared::WrapDegrees(LocalZ(*turning) - BaseAngleOf(turning));
    const float duration = std::max(0.0f, spinDuration);
    const float soundDelay = std::max(0.0f, spinSfxDelay);
    const engine::CancellationToken lifetime = GetCancellationTokenOnDestroy();
    float elapsed = 0.0f;
    bool soundPlayed = false;
    // Held by a local, so the lock ends however the coroutine leaves, including when the view is
    // destroyed mid-turn.
    UIFullScreenBlocker::ScopedLock blocked(kBlockerKey);
    // A zero duration skips the loop, so nothing is divided by zero and the wheel goes straight to
    // its slot. The sound is checked inside, so a delay as long as the turn or longer plays none.
    while (elapsed < duration) {
        if (!soundPlayed && elapsed >= soundDelay) {
            if (spinSound != AudioClipName::None) SoundManager::PlayOnce(spinSound);
            soundPlayed = true;
        }
        // Unscaled time keeps the wheel turning while the game's time scale is zero. The cap makes
        // the last step land on a progress of exactly 1.
        elapsed = std::min(duration, elapsed + engine::Time::unscaledDeltaTime());
        SetWheelAngle(GetAnimatedWheelAngle(start, slotIndex, elapsed / duration));
        const bool waited = co_await engine::NextFrame(lifetime).SuppressCancellation();
        // The view may be gone after the wait, so no member may be touched before this check.
        if (!waited || !self) co_return;
    }
    SetWheelToSlot(slotIndex);
}

void UIFortuneWheelView::Spin(int count) {
    if (spinning_ || !service_) return;
    RunSpin(count).Forget();
}

engine::Task<> UIFortuneWheelView::RunSpin(int count) {
    const engine::Ref<UIFortuneWheelView> self(this);
    // A local copy keeps the service alive across the turn, even if the view and its own reference
    // go away.
    const std::shared_ptr<FortuneService> service = service_;
    // Set before the service is called, so a spin requested from within that call is refused by
    // Spin.
    spinning_ = true;
    SetInteraction(false);
    FortuneBatchResult batch = service->Spin(type_, count, true);
    if (!batch.Success) {
        spinning_ = false;
        SetInteraction(true);
        if (batch.Error == FortuneError::NotEnoughToken) {
            ShopRequested.Invoke();
        } else {
            LuckySpinUIUtility::ShowFeedback(FortuneErrorName(batch.Error));
        }
        co_return;
    }
    if (!batch.Results.empty()) {
        // A batch makes one turn, to the slot of its last result; the rewards of all results are
        // still gathered below.
        const int landing = batch.Results.back().SlotIndex;
        if (skipAnimationToggle && skipAnimationToggle->isOn()) {
            SetWheelToSlot(landing);
        } else {
            engine::Task<> turn = AnimateToSlot(landing);
            co_await std::move(turn);
        }
    }
    // Built from locals alone, since the view has not yet been checked after the turn. Each reward
    // is copied, so the list passed on shares no items with the batch.
    RewardList won;
    for (const FortuneSpinResult& result : batch.Results)
        for (const RewardItemPtr& reward : result.Rewards)
            if (reward) won.push_back(std::make_shared<RewardItem>(*reward));
    if (!self) {
        // The wheel went away mid-turn: nothing is left to show the rewards on, but the held-back
        // notifications of what was granted still go out.
        if (!batch.RewardChangedAction.IsEmpty()) batch.RewardChangedAction();
        co_return;
    }
    // Cleared before SpinCompleted, so a listener that redraws or spins again finds the wheel
    // idle.
    spinning_ = false;
    SetInteraction(true);
    SpinCompleted.Invoke();
    LuckySpinUIUtility::ShowGrantedRewards(won, std::move(batch.RewardChangedAction));
}

}  // namespace game
