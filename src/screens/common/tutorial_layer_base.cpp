/*
 * Runs a tutorial step by step, pointing a hand at the current target and judging whether the
 * player tapped it. Derived classes move step_ on through StartOrShowAgain and Advance, and the
 * value zero means that nothing is running. Update records and judges pointer releases, and
 * LateUpdate then moves the hand, after the frame's updates have moved the targets. Complete
 * saves, clears the state and closes the layer, with allowClose_ opening the way past the refusals
 * in HideLayerAsync and CloseLayerAsync.
 */
#include "screens/common/tutorial_layer_base.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/time.h"
#include "screens/common/tutorial_support.h"
#include "services/playtime_tracker.h"

namespace game {

void TutorialLayerBase::StartOrShowAgain(int firstStep) {
    if (step_ == 0) {
        step_ = firstStep;
        ForgetTaps();
        stepShownFrame_ = engine::Time::frameCount();
        OnStarting();
        // OnStarting may have completed the tutorial, which puts step_ back to 0 and leaves no
        // step to show.
        if (step_ == 0) return;
    }
    ShowStep();
}

void TutorialLayerBase::Advance(int from, int to) {
    // Drops a repeated or late notification: with step_ already at 3, Advance(2, 3) does nothing.
    if (step_ == 0 || step_ != from) return;
    step_ = to;
    ForgetTaps();
    // JudgeTaps records releases from later frames only, so the release that caused this advance
    // does not count against the new step.
    stepShownFrame_ = engine::Time::frameCount();
    OnAdvanced(to);
    ShowStep();
}

void TutorialLayerBase::RegisterExpectedTap(int step) {
    if (step_ == 0 || step != step_) return;
    expectedTapStep_ = step;
    // Covers a press reported before Update has seen its release: that release is then not
    // recorded at all. One already recorded is excused by expectedTapStep_ instead.
    stepShownFrame_ = engine::Time::frameCount();
}

void TutorialLayerBase::ForgetTaps() {
    pendingTapFrame_ = -1;
    pendingTapStep_ = 0;
    expectedTapStep_ = 0;
}

void TutorialLayerBase::PauseForPopup() {
    if (step_ == 0) return;
    isPausedForPopup_ = true;
    ForgetTaps();
    HideHand();
}

void TutorialLayerBase::ResumeAfterPopup() {
    if (step_ == 0) return;
    isPausedForPopup_ = false;
    pendingTapFrame_ = -1;
    pendingTapStep_ = 0;
    // A release on the frame the popup closes is not taken for a missed tap.
    stepShownFrame_ = engine::Time::frameCount();
}

void TutorialLayerBase::EnforceTopSortOrder() {
    engine::Canvas* own = canvas();
    if (own == nullptr || own->sortingOrder() == kTopSortOrder) return;
    own->SetOverrideSorting(true);
    own->SetSortingOrder(kTopSortOrder);
}

void TutorialLayerBase::StopHandMotion() {
    // A new version makes a glide begun under the old one stale, because StepGlide compares the
    // two.
    ++handVersion_;
    handMoving_ = false;
}

void TutorialLayerBase::HideHand() {
    StopHandMotion();
    if (hand) hand->gameObject()->SetActive(false);
}

engine::Vector3 TutorialLayerBase::TargetPosition(const engine::RectTransform& target) const {
    const engine::Rect box = target.rect();
    // The centre of the box is used because the transform's own position is its pivot: a 100-wide
    // box with its pivot on the left edge has its centre at local x 50.
    const engine::Vector2 centre = box.center();
    return target.transform()->TransformPoint(engine::Vector3{centre.x, centre.y, 0.0f});
}

void TutorialLayerBase::PlaceHandAt(const engine::RectTransform& target) {
    hand->transform()->SetPosition(TargetPosition(target));
}

namespace {

bool IsLiveTarget(const engine::RectTransform* target) {
    return target != nullptr && target->gameObject()->activeInHierarchy();
}

}  // namespace

void TutorialLayerBase::ShowStep() {
    EnforceTopSortOrder();
    engine::RectTransform* target = StepTarget();
    if (!hand) return;
    if (!IsLiveTarget(target)) {
        HideHand();
        return;
    }
    stepShownFrame_ = engine::Time::frameCount();
    hand->gameObject()->SetActive(true);
    // Only the first placement jumps. Completing does not reset handPlaced_, so a tutorial started
    // again on the same layer glides from where the hand was left.
    if (!handPlaced_) {
        handPlaced_ = true;
        StopHandMotion();
        PlaceHandAt(*target);
        return;
    }
    StartGlide();
}

void TutorialLayerBase::StartGlide() {
    ++handVersion_;
    engine::RectTransform* target = StepTarget();
    if (!IsLiveTarget(target)) return;
    if (handMoveDuration <= 0) {
        handMoving_ = false;
        PlaceHandAt(*target);
        return;
    }
    handMoving_ = true;
    glideVersion_ = handVersion_;
    glideStart_ = hand->transform()->position();
    glideElapsed_ = 0;
}

// Smooth step on unscaled time towards the target read again each frame; a newer glide, a stop, or a
// target gone ends it without a trace.
void TutorialLayerBase::StepGlide() {
    if (!handMoving_ || glideVersion_ != handVersion_) return;
    engine::RectTransform* target = StepTarget();
    glideElapsed_ += engine::Time::unscaledDeltaTime();
    if (!hand || !IsLiveTarget(target)) {
        handMoving_ = false;
        return;
    }
    const engine::Vector3 goal = TargetPosition(*target);
    // The last step sets the goal itself, so the hand ends exactly on the target.
    if (glideElapsed_ >= handMoveDuration) {
        hand->transform()->SetPosition(goal);
        handMoving_ = false;
        return;
    }
    const float t = std::clamp(glideElapsed_ / handMoveDuration, 0.0f, 1.0f);
    // At a quarter of the time t is 0.25 and eased is 0.0625 * 2.5, about 0.16, so the hand starts
    // slowly; at half time both are 0.5.
    const float eased = t * t * (3.0f - 2.0f * t);
    hand->transform()->SetPosition(glideStart_ + (goal - glideStart_) * eased);
}

// After all updates: stay on top, and keep the hand on a target that scrolls, appears or goes.
void TutorialLayerBase::FollowTarget() {
    if (step_ == 0 || isPausedForPopup_) return;
    EnforceTopSortOrder();
    if (!hand) return;
    engine::RectTransform* target = StepTarget();
    const bool shown = hand->gameObject()->activeSelf();
    if (!IsLiveTarget(target)) {
        if (shown) HideHand();
        return;
    }
    // A hidden hand returns through ShowStep. A shown one at rest is pinned to the target again
    // here, while a moving one is left to StepGlide.
    if (!shown) {
        ShowStep();
    } else if (!handMoving_) {
        PlaceHandAt(*target);
    }
}

void TutorialLayerBase::JudgeTaps() {
    if (step_ == 0 || isPausedForPopup_) return;
    if (PlaytimeTracker::IsWatchingAds) {
        wasWatchingAd_ = true;
        ForgetTaps();
        return;
    }
    // The first check after an advert only starts the quiet time, so the tap that closed the
    // advert is not judged.
    if (wasWatchingAd_) {
        wasWatchingAd_ = false;
        ForgetTaps();
        ignoreTapsUntil_ = engine::Time::unscaledTime() + kIgnoreTapsSeconds;
        return;
    }
    if (engine::Time::unscaledTime() < ignoreTapsUntil_) return;
    const int64_t frame = engine::Time::frameCount();
    // A release recorded on frame 100 during step 2 is judged on the next update, normally frame
    // 101. If RegisterExpectedTap(2) has run by then it is no miss, and if Advance has run,
    // ForgetTaps has already cleared it.
    if (pendingTapFrame_ == -1 || pendingTapFrame_ >= frame) {
        if (frame > stepShownFrame_ && engine::Input::PointerReleasedThisFrame()) {
            pendingTapFrame_ = frame;
            pendingTapStep_ = step_;
        }
        return;
    }
    const bool missed = step_ == pendingTapStep_ && expectedTapStep_ != pendingTapStep_;
    ForgetTaps();
    if (missed) Complete();
}

void TutorialLayerBase::Complete() {
    if (step_ == 0) return;
    SaveCompletion();
    ForgetTaps();
    // Cleared before OnCompleted and CloseSelf, so IsRunning() is already false for them and a
    // nested Complete returns at once.
    step_ = 0;
    isPausedForPopup_ = false;
    HideHand();
    OnCompleted();
    CloseSelf();
}

void TutorialLayerBase::CloseSelf() {
    // Lets the close through even if OnCompleted has started the tutorial again, and is withdrawn
    // right after the call so that other closes are refused while it runs.
    allowClose_ = true;
    TutorialSupport::CloseOwnLayer(*this);
    allowClose_ = false;
}

void TutorialLayerBase::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    EnforceTopSortOrder();
    ShowStep();
}

void TutorialLayerBase::HideLayerAsync() {
    if (IsRunning() && !allowClose_) return;
    LayerBase::HideLayerAsync();
}

void TutorialLayerBase::CloseLayerAsync(bool force) {
    if (IsRunning() && !allowClose_) return;
    LayerBase::CloseLayerAsync(force);
}

// The manager's order is still recorded, so groups shown later are not lifted above the top order; a
// close's order (below 1) hides the layer as ever.
void TutorialLayerBase::SetSortOrder(int order, bool save) {
    LayerBase::SetSortOrder(order, save);
    if (order > 0) EnforceTopSortOrder();
}

void TutorialLayerBase::Update() {
    JudgeTaps();
}

void TutorialLayerBase::LateUpdate() {
    StepGlide();
    FollowTarget();
}

void TutorialLayerBase::OnApplicationFocus(bool focused) {
    if (!focused || step_ == 0) return;
    ForgetTaps();
    // Measured on unscaled time, so a changed time scale neither stretches nor shortens the wait.
    ignoreTapsUntil_ = engine::Time::unscaledTime() + kIgnoreTapsSeconds;
}

void TutorialLayerBase::OnDestroy() {
    StopHandMotion();
}

void TutorialLayerBase::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    hand.Remap(clones);
}

}  // namespace game
