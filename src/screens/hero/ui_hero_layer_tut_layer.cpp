/*
 * Runs the hero tour as a small state machine on one live layer, published in Awake and withdrawn
 * in OnDestroy. Static notices from other screens supply the hand's targets, move the step on, or
 * record a press on the expected control, and ShowStep points the hand at the current target.
 * Update judges pointer releases, while LateUpdate moves the hand. Each way of finishing goes
 * through Complete, which stores the tour as done and closes the layer.
 */
#include "screens/hero/ui_hero_layer_tut_layer.h"

#include <algorithm>

#include "core/game_event_bus.h"
#include "engine/input/input.h"
#include "engine/platform/static_resets.h"
#include "engine/time.h"
#include "screens/common/tutorial_support.h"
#include "services/playtime_tracker.h"
#include "ui/layers/bottom_nav_tab_toggles.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// The tour is stored under this step wherever it ended, so a tour broken off at SelectHero also
// counts as completed.
constexpr int32_t kHeroTourLastStep = static_cast<int32_t>(UIHeroLayerTutLayer::TutorialStep::StartGame);

engine::Ref<UIHeroLayerTutLayer>& LiveHeroTour() {
    static engine::Ref<UIHeroLayerTutLayer> live;
    return live;
}

const engine::StaticResetRegistration kUIHeroLayerTutLayerReset{"UIHeroLayerTutLayer::instance",
                                                                [] { LiveHeroTour() = nullptr; }};

}  // namespace

UIHeroLayerTutLayer* UIHeroLayerTutLayer::Live() {
    return LiveHeroTour().Get();
}

bool UIHeroLayerTutLayer::IsTutorialActive() {
    const UIHeroLayerTutLayer* tour = Live();
    return tour != nullptr && tour->currentStep_ != TutorialStep::None;
}

bool UIHeroLayerTutLayer::IsCompleted() {
    return TutorialSupport::IsStepComplete(kTutorialId, kHeroTourLastStep);
}

void UIHeroLayerTutLayer::ShowForNewHeroLayerUnlock() {
    if (IsCompleted() || IsTutorialActive()) return;
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowHeroLayerTutLayer();
}

void UIHeroLayerTutLayer::NotifyHeroLayerOpened(engine::RectTransform* firstOwnedCard) {
    UIHeroLayerTutLayer* tour = Live();
    if (tour == nullptr) return;
    // Stored before Advance, which shows the next step at once and reads this target through
    // StepTarget.
    tour->heroCardTarget_ = firstOwnedCard;
    tour->Advance(TutorialStep::OpenHeroLayer, TutorialStep::SelectHero);
}

void UIHeroLayerTutLayer::NotifyHeroDetailOpened(engine::RectTransform* upgradeButton) {
    UIHeroLayerTutLayer* tour = Live();
    if (tour == nullptr) return;
    tour->upgradeButtonTarget_ = upgradeButton;
    tour->Advance(TutorialStep::SelectHero, TutorialStep::UpgradeHero);
}

void UIHeroLayerTutLayer::NotifyHeroLayerTabPressed() {
    if (UIHeroLayerTutLayer* tour = Live()) tour->RegisterExpectedTap(TutorialStep::OpenHeroLayer);
}

void UIHeroLayerTutLayer::NotifyHeroCardPressed() {
    if (UIHeroLayerTutLayer* tour = Live()) tour->RegisterExpectedTap(TutorialStep::SelectHero);
}

void UIHeroLayerTutLayer::NotifyUpgradeHeroPressed() {
    if (UIHeroLayerTutLayer* tour = Live()) tour->RegisterExpectedTap(TutorialStep::UpgradeHero);
}

void UIHeroLayerTutLayer::NotifyStartGamePressed() {
    if (UIHeroLayerTutLayer* tour = Live()) tour->RegisterExpectedTap(TutorialStep::StartGame);
}

void UIHeroLayerTutLayer::NotifyStartGameSucceeded() {
    UIHeroLayerTutLayer* tour = Live();
    if (tour != nullptr && tour->currentStep_ == TutorialStep::StartGame) tour->Complete();
}

void UIHeroLayerTutLayer::NotifyNewSkillPopupShown() {
    if (!IsTutorialActive()) return;
    UIHeroLayerTutLayer& tour = *Live();
    // While this is set WatchInvalidTaps does nothing, so taps on the popup can't end the tour.
    tour.waitingForSkillPopup_ = true;
    tour.HideHand();
}

// Returns true once per tour at most: Complete clears both the step and the waiting flag, so a
// second report of the same close gets false.
bool UIHeroLayerTutLayer::NotifyNewSkillPopupClosed() {
    if (!IsTutorialActive() || !Live()->waitingForSkillPopup_) return false;
    Live()->Complete();
    return true;
}

// The step moves only from the one named, so repeated or early notices are harmless to the order:
// a hero detail opened during OpenHeroLayer leaves the step as it is.
void UIHeroLayerTutLayer::Advance(TutorialStep from, TutorialStep to) {
    if (currentStep_ != from) return;
    currentStep_ = to;
    ShowStep();
}

void UIHeroLayerTutLayer::RegisterExpectedTap(TutorialStep step) {
    if (step == currentStep_) expectedTapStep_ = step;
}

void UIHeroLayerTutLayer::ClearPendingTap() {
    // A negative frame means that no release awaits judgement.
    releaseFrame_ = -1;
    releaseStep_ = TutorialStep::None;
    expectedTapStep_ = TutorialStep::None;
}

void UIHeroLayerTutLayer::SuppressInvalidTapAfterExternalOverlay() {
    ClearPendingTap();
    // At unscaled time 12.0 this ignores releases until 12.5. Pending taps are dropped as well, or
    // one from before the interruption could be judged afterwards.
    ignoreTapsUntil_ = engine::Time::unscaledTime() + kIgnoreTapsSeconds;
}

void UIHeroLayerTutLayer::InitData() {
    LayerBase::InitData();
    // Initialising again in mid-tour keeps the step already reached.
    if (currentStep_ == TutorialStep::None) currentStep_ = TutorialStep::OpenHeroLayer;
    ShowStep();
}

void UIHeroLayerTutLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    ShowStep();
}

void UIHeroLayerTutLayer::CloseLayerAsync(bool force) {
    // The force argument does not lift this refusal; only closeAllowed_ or the end of the tour
    // does.
    if (IsTutorialActive() && Live() == this && !closeAllowed_) return;
    LayerBase::CloseLayerAsync(force);
}

void UIHeroLayerTutLayer::CloseNow() {
    // Raised only for the length of this call, so the close has to reach CloseLayerAsync before
    // CloseOwnLayer returns. Later closes from elsewhere are refused again while a step is active.
    closeAllowed_ = true;
    TutorialSupport::CloseOwnLayer(*this);
    closeAllowed_ = false;
}

engine::RectTransform* UIHeroLayerTutLayer::StepTarget() const {
    switch (currentStep_) {
        case TutorialStep::OpenHeroLayer:
            return HeroButton::TutorialTarget().Get();
        case TutorialStep::SelectHero:
            return heroCardTarget_.Get();
        case TutorialStep::UpgradeHero:
            return upgradeButtonTarget_.Get();
        case TutorialStep::StartGame:
            return tapToStartStepEnd.Get();
        case TutorialStep::None:
            break;
    }
    return nullptr;
}

void UIHeroLayerTutLayer::HideHand() {
    // A new number makes glideVersion_ stale, which stops a running glide.
    ++handMotionVersion_;
    if (hand) hand->gameObject()->SetActive(false);
}

void UIHeroLayerTutLayer::ShowStep() {
    if (!hand) return;
    engine::RectTransform* target = StepTarget();
    if (target == nullptr) {
        HideHand();
        return;
    }
    // WatchInvalidTaps wants a frame later than this one, so the release that brought the step up
    // is not taken as a tap on it.
    stepShownFrame_ = engine::Time::frameCount();
    expectedTapStep_ = TutorialStep::None;
    hand->gameObject()->SetActive(true);
    const engine::Vector3 position = target->transform()->position();
    // The first placement jumps, as the hand has no earlier target to glide from. A duration of
    // zero or less jumps too, which keeps it out of the division in StepHandGlide.
    if (!handPlaced_ || handMoveDuration <= 0) {
        handPlaced_ = true;
        ++handMotionVersion_;
        hand->transform()->SetPosition(position);
        return;
    }
    // The glide runs while both numbers agree: at 5 and 5 it moves, and a HideHand that raises the
    // motion number to 6 ends it.
    glideVersion_ = ++handMotionVersion_;
    glideStart_ = hand->transform()->position();
    glideTarget_ = position;
    glideElapsed_ = 0;
}

// Eased with 3t^2 - 2t^3 on unscaled time; a later step, hide or stop ends it.
void UIHeroLayerTutLayer::StepHandGlide() {
    if (glideVersion_ != handMotionVersion_ || !hand) return;
    glideElapsed_ += engine::Time::unscaledDeltaTime();
    // Clamped so that a long frame can't overshoot. With 0.35 seconds, 0.0875 elapsed gives t =
    // 0.25 and an eased share of about 0.156.
    const float t = std::clamp(glideElapsed_ / handMoveDuration, 0.0f, 1.0f);
    const float eased = t * t * (3.0f - 2.0f * t);
    hand->transform()->SetPosition(glideStart_ + (glideTarget_ - glideStart_) * eased);
    if (glideElapsed_ >= handMoveDuration) {
        hand->transform()->SetPosition(glideTarget_);
        // The motion number starts at 0 and counts up, so -1 marks the glide as finished.
        glideVersion_ = -1;
    }
}

void UIHeroLayerTutLayer::Complete() {
    if (currentStep_ == TutorialStep::None) return;
    TutorialSupport::MarkStepComplete(kTutorialId, kHeroTourLastStep);
    // Cleared before the layer closes, so notices arriving during the close find no active tour
    // and Complete can't run twice.
    currentStep_ = TutorialStep::None;
    waitingForSkillPopup_ = false;
    HideHand();
    CloseNow();
}

// A release is judged a frame later, once the pressed control has reported itself.
void UIHeroLayerTutLayer::WatchInvalidTaps() {
    if (!IsTutorialActive() || waitingForSkillPopup_) return;
    if (PlaytimeTracker::IsWatchingAds) {
        // Remembered so that the first check after the ad opens the ignore window instead of
        // judging a tap.
        overlayActive_ = true;
        ClearPendingTap();
        return;
    }
    if (overlayActive_) {
        overlayActive_ = false;
        SuppressInvalidTapAfterExternalOverlay();
        return;
    }
    if (engine::Time::unscaledTime() < ignoreTapsUntil_) return;
    const int64_t frame = engine::Time::frameCount();
    // A release on frame 100 is only noted; the next check, on frame 101 or later, goes on to
    // judge it.
    if (releaseFrame_ < 0 || releaseFrame_ == frame) {
        if (stepShownFrame_ < frame && engine::Input::PointerReleasedThisFrame()) {
            releaseFrame_ = frame;
            releaseStep_ = currentStep_;
        }
        return;
    }
    // A step that changed since the release means the tap did its work. On an unchanged SelectHero
    // step, an expected tap of SelectHero passes, while None counts as a miss and ends the tour.
    const bool missed = currentStep_ == releaseStep_ && expectedTapStep_ != currentStep_;
    ClearPendingTap();
    if (missed) Complete();
}

void UIHeroLayerTutLayer::Update() {
    WatchInvalidTaps();
}

void UIHeroLayerTutLayer::LateUpdate() {
    StepHandGlide();
}

void UIHeroLayerTutLayer::OnApplicationFocus(bool focused) {
    if (focused && IsTutorialActive()) SuppressInvalidTapAfterExternalOverlay();
}

// The new-skill popup's group closing ends a tour that waits for it.
void UIHeroLayerTutLayer::OnLayerGroupClosed(ShowLayerGroupData closed) {
    if (closed.Lists(LayerType::NewSkillUnlockedLayer)) NotifyNewSkillPopupClosed();
}

void UIHeroLayerTutLayer::Awake() {
    LayerBase::Awake();
    LiveHeroTour() = this;
    GameEventBus::OnCloseLayerGroup.Register(
        ActionSealed<ShowLayerGroupData>::Handler::Bind<&UIHeroLayerTutLayer::OnLayerGroupClosed>(this));
}

void UIHeroLayerTutLayer::OnDestroy() {
    // The handler is bound to this object, so it must be removed with the same binding before the
    // layer goes away.
    GameEventBus::OnCloseLayerGroup.UnRegister(
        ActionSealed<ShowLayerGroupData>::Handler::Bind<&UIHeroLayerTutLayer::OnLayerGroupClosed>(this));
    // A newer layer may have taken the slot in its Awake; destroying the older one must not clear
    // it.
    if (Live() == this) LiveHeroTour() = nullptr;
}

void UIHeroLayerTutLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    hand.Remap(clones);
    tapToStartStepEnd.Remap(clones);
}

}  // namespace game
