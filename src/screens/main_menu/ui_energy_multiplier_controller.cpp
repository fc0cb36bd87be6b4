/*
 * Drives the energy multiplier selector. The arrow buttons step the saved tier through
 * HeartSystem, and Refresh redraws the panel, points, bar, arrows and tutorial target from that
 * saved tier. When the tier changes, the bar slides first; its callback then marks the arrival and
 * calls Refresh again, so the points switch only once the bar gets there. LateUpdate keeps the
 * tutorial hint placed and watches for presses outside its target.
 */
#include "screens/main_menu/ui_energy_multiplier_controller.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/input/input.h"
#include "engine/tween/tween_targets.h"
#include "offers/energy/heart_system.h"
#include "screens/common/tutorial_support.h"
#include "services/playtime_tracker.h"
#include "ui/layers/layer_manager.h"
#include "ui/widgets/loading/ui_loading_manager.h"

namespace game {
namespace {

// The selector that woke last; Current and NotifyRunStarted reach the menu's selector through it.
engine::Ref<UIEnergyMultiplierController> liveSelector;

// The stored tier index within [0, count − 1]; 0 without a save.
int StoredSelectorTier(int count) {
    const int stored = DataManager::PlayerData ? DataManager::PlayerData->SelectedEnergyMultiplierTier : 0;
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. A
    // stored 5 with 3 tiers gives 2; with no tiers the result is 0.
    return std::clamp(stored, 0, std::max(count - 1, 0));
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

void SetButtonShown(engine::Button* button, bool shown) {
    if (button != nullptr) SetShown(button->gameObject(), shown);
}

bool IsSelectorLive(const engine::Ref<HeartSystem>& hearts) {
    return hearts && !HeartSystem::IsLockHeartSystem();
}

}  // namespace

UIEnergyMultiplierController* UIEnergyMultiplierController::Current() {
    return liveSelector.Get();
}

void UIEnergyMultiplierController::Awake() {
    liveSelector = this;
    CollectPoints();
    if (backRewardMultiplierButton)
        backRewardMultiplierButton->onClick().AddListener(
            engine::Action::Bind<&UIEnergyMultiplierController::SelectPreviousTier>(this));
    if (nextRewardMultiplierButton)
        nextRewardMultiplierButton->onClick().AddListener(
            engine::Action::Bind<&UIEnergyMultiplierController::SelectNextTier>(this));
    GameEventBus::OnHeartDataChange +=
        engine::Action::Bind<&UIEnergyMultiplierController::OnHeartDataChange>(this);
}

// The order in which points are found becomes their tier index in Refresh. Without a panel link
// the search starts at this object.
void UIEnergyMultiplierController::CollectPoints() {
    points_.clear();
    engine::GameObject* panel = multiplierPanel ? multiplierPanel.Get() : gameObject();
    for (MainmenuRewardMultiplierPoint* point :
         panel->GetComponentsInChildren<MainmenuRewardMultiplierPoint>(true))
        points_.emplace_back(point);
}

void UIEnergyMultiplierController::OnEnable() {
    Refresh();
}

void UIEnergyMultiplierController::OnDestroy() {
    // A newer selector may already have taken the slot, so only the one still registered clears
    // it.
    if (liveSelector.Get() == this) liveSelector = nullptr;
    if (backRewardMultiplierButton)
        backRewardMultiplierButton->onClick().RemoveListener(
            engine::Action::Bind<&UIEnergyMultiplierController::SelectPreviousTier>(this));
    if (nextRewardMultiplierButton)
        nextRewardMultiplierButton->onClick().RemoveListener(
            engine::Action::Bind<&UIEnergyMultiplierController::SelectNextTier>(this));
    GameEventBus::OnHeartDataChange -=
        engine::Action::Bind<&UIEnergyMultiplierController::OnHeartDataChange>(this);
    punch_.Kill();
}

void UIEnergyMultiplierController::Refresh() {
    const engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
    const bool live = IsSelectorLive(hearts);
    SetShown(multiplierPanel.Get(), live);
    SetButtonShown(backRewardMultiplierButton.Get(), live);
    SetButtonShown(nextRewardMultiplierButton.Get(), live);
    if (!live) {
        SetShown(boostTag.Get(), false);
        tutorialTarget_ = nullptr;
        UpdateTutorialView();
    }
    // Comes before the early return so that the start button also follows the state in which the
    // energy system is locked.
    if (startGameButton) startGameButton->Refresh();
    if (!live) return;

    const int count = hearts->MultiplierTierCount();
    const int selected = StoredSelectorTier(count);
    if (points_.empty()) CollectPoints();  // a panel filled after this woke
    if (count >= 1) {
        if (!sliderInitialized_) {
            // The first pass settles on the saved tier at once, with no slide to wait for.
            settledTier_ = selected;
            arrived_ = true;
        } else if (selected != settledTier_) {
            // Without a fill bar there is nothing to wait for.
            arrived_ = !multiplierSlider;
            // With a bar, arrived_ turns false and settledTier_ keeps the old tier until the slide
            // callback moves it.
            if (arrived_) settledTier_ = selected;
        }
        const EnergyMultiplierTier* chosen = hearts->GetMultiplierTier(selected);
        if (currentMultiplierText && chosen != nullptr)
            currentMultiplierText->SetText(
                MainmenuRewardMultiplierPoint::RewardMultiplierLabel(chosen->RewardMultiplier));
        for (int i = 0; i < static_cast<int>(points_.size()); ++i) {
            MainmenuRewardMultiplierPoint* point = points_[static_cast<size_t>(i)].Get();
            if (point == nullptr) continue;
            // Points beyond the tier count are hidden: 5 points with 3 tiers show the first three.
            point->gameObject()->SetActive(i < count);
            if (i >= count) continue;
            point->SetData(hearts->GetMultiplierTier(i));
            // Settled on tier 2, point 2 gets the first flag and points 0 and 1 the second. While
            // the bar slides on to tier 3, point 2 keeps its first flag but loses the third.
            point->SetState(i == settledTier_, i < settledTier_, i == settledTier_ && arrived_,
                            sliderInitialized_);
        }
        if (multiplierSlider) {
            // Bar values are tier indices, so 4 tiers give a maximum of 3. The floor of 1 avoids
            // an empty range when there is a single tier.
            const float maximum = static_cast<float>(std::max(count - 1, 1));
            multiplierSlider->SetMaxValue(maximum);
            if (!sliderInitialized_) {
                multiplierSlider->SetValue(static_cast<float>(selected), maximum);
                sliderInitialized_ = true;
            } else if (lastSliderTier_ != selected) {
                // The slide calls back over later frames, so the callback holds a reference it can
                // test instead of a bare this.
                const engine::Ref<UIEnergyMultiplierController> self(this);
                multiplierSlider->SetValueSmooth(
                    static_cast<float>(selected), sliderDuration,
                    [self, selected](float value) {
                        if (!self || self->arrived_ ||
                            std::abs(value - static_cast<float>(selected)) > kArrivalDistance)
                            return;
                        // Set before the nested Refresh so that later slide values return early.
                        // That Refresh repaints the points and, with the tier unchanged, starts no
                        // new slide because lastSliderTier_ already matches.
                        self->arrived_ = true;
                        self->settledTier_ = selected;
                        self->Refresh();
                    },
                    engine::Ease::OutCubic);
                PunchMultiplierText();
            }
        } else {
            sliderInitialized_ = true;
        }
        // Remembered so that a Refresh for another reason, such as the start of OnEnable, does not
        // restart the slide or the text punch.
        lastSliderTier_ = selected;
    }

    // The arrows stop at the ends: with 3 tiers, tier 0 disables back and tier 2 disables next.
    if (backRewardMultiplierButton) backRewardMultiplierButton->SetInteractable(count >= 1 && selected > 0);
    if (nextRewardMultiplierButton)
        nextRewardMultiplierButton->SetInteractable(count >= 1 && selected < count - 1);
    SetShown(boostTag.Get(), count > 1 && selected == 0);

    engine::RectTransform* target = nullptr;
    // On tier 0 this asks whether tier 1 can be selected, on a higher tier whether the current one
    // can. The hint aims at the next button on tier 0 and at the start button otherwise, or when
    // there is no next button.
    if (count > 1 && !IsTutorialCompleted() && hearts->CanSelectMultiplierTier(std::max(selected, 1))) {
        engine::Button* aim = selected == 0 ? nextRewardMultiplierButton.Get() : nullptr;
        engine::RectTransform* start =
            startGameButton ? startGameButton->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        target = aim != nullptr ? aim->gameObject()->GetComponent<engine::RectTransform>() : start;
    }
    tutorialTarget_ = target;
    UpdateTutorialView();
}

void UIEnergyMultiplierController::SelectTier(int step) {
    const engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
    if (!IsSelectorLive(hearts)) return;
    const int count = hearts->MultiplierTierCount();
    if (count < 1) return;
    const int current = StoredSelectorTier(count);
    const int next = std::clamp(current + step, 0, count - 1);
    // A step past either end clamps to the current tier and does nothing; a refused selection
    // leaves the view as it is.
    if (next != current && hearts->TrySelectMultiplierTier(next)) Refresh();
}

void UIEnergyMultiplierController::PunchMultiplierText() {
    if (!currentMultiplierText) return;
    // The running punch is stopped before the scale is reset, or two tweens would drive the same
    // scale.
    punch_.Kill();
    engine::Transform* text = currentMultiplierText->transform();
    text->SetLocalScale(engine::Vector3(1.3f));
    punch_ = engine::TweenTargets::LocalScale(text, engine::Vector3(1.0f), 0.3f)
                 .SetEase(engine::Ease::OutBack)
                 .SetLink(currentMultiplierText.Get());
}

void UIEnergyMultiplierController::SetTutorialTarget(engine::RectTransform* target) {
    tutorialTarget_ = target;
    UpdateTutorialView();
}

void UIEnergyMultiplierController::LateUpdate() {
    // Runs before the view update so that a hint completed by this frame's press is also hidden
    // this frame.
    CompleteTutorialOnOutsidePress();
    UpdateTutorialView();
}

void UIEnergyMultiplierController::CompleteTutorialOnOutsidePress() {
    if (!tutorialTarget_ || !tutorialRoot || !tutorialRoot->activeInHierarchy()) return;
    for (const engine::Press& press : engine::Input::PressesBeganThisFrame()) {
        // A press on the target is passed over, but the search goes on: with several presses in
        // one frame, a single one outside completes the step.
        if (tutorialTarget_->ContainsScreenPoint(press.position)) continue;
        MarkTutorialCompleted();
        tutorialTarget_ = nullptr;
        return;
    }
}

void UIEnergyMultiplierController::UpdateTutorialView() {
    if (!tutorialRoot) return;
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    const engine::Ref<UILoadingManager> loading = UILoadingManager::Instance();
    // Checked again each LateUpdate, so the hint gives way to other layers and ads and comes back
    // afterwards with its target intact.
    const bool shown = tutorialTarget_ && tutorialTarget_->gameObject()->activeInHierarchy() && layers &&
                       layers->IsTopLayer(LayerType::MainMenuLayer) && !PlaytimeTracker::IsWatchingAds &&
                       !(loading && loading->IsShowingLoadingAds());
    SetShown(tutorialRoot.Get(), shown);
    if (!shown || !tutorialHand) return;
    const engine::Rect rect = tutorialTarget_->rect();
    // tutorialPointAt is a fraction of the target's rectangle, clamped to its edges: x = -100,
    // width 200 and a fraction of 0.75 give local x 50. TransformPoint then takes the point out of
    // the target's local space.
    const engine::Vector3 local(rect.x + rect.width * std::clamp(tutorialPointAt.x, 0.0f, 1.0f),
                                rect.y + rect.height * std::clamp(tutorialPointAt.y, 0.0f, 1.0f), 0.0f);
    tutorialHand->transform()->SetPosition(tutorialTarget_->transform()->TransformPoint(local));
}

void UIEnergyMultiplierController::NotifyRunStarted() {
    UIEnergyMultiplierController* selector = Current();
    if (selector == nullptr || !selector->tutorialTarget_ || !selector->startGameButton) return;
    // Starting a run completes the step only if the hint was aimed at the start button; while it
    // points at the next button the step stays open.
    if (selector->tutorialTarget_.Get() !=
        selector->startGameButton->gameObject()->GetComponent<engine::RectTransform>())
        return;
    MarkTutorialCompleted();
    selector->SetTutorialTarget(nullptr);
}

bool UIEnergyMultiplierController::IsTutorialCompleted() {
    // Without a save the step counts as completed, so Refresh offers no tutorial target.
    if (!DataManager::PlayerData) return true;
    return TutorialSupport::IsStepComplete(kTutorialId, kTutorialStep);
}

void UIEnergyMultiplierController::MarkTutorialCompleted() {
    TutorialSupport::MarkStepComplete(kTutorialId, kTutorialStep);
}

void UIEnergyMultiplierController::OnCloned(const engine::CloneMap& clones) {
    multiplierPanel.Remap(clones);
    backRewardMultiplierButton.Remap(clones);
    nextRewardMultiplierButton.Remap(clones);
    multiplierSlider.Remap(clones);
    startGameButton.Remap(clones);
    currentMultiplierText.Remap(clones);
    boostTag.Remap(clones);
    tutorialRoot.Remap(clones);
    tutorialHand.Remap(clones);
    // The runtime state copied from the source is reset: points are collected again from the
    // clone's own panel, and the first Refresh places the bar without a slide. The -1 matches no
    // tier.
    points_.clear();
    tutorialTarget_ = nullptr;
    sliderInitialized_ = false;
    lastSliderTier_ = -1;
    arrived_ = false;
    punch_ = {};
}

}  // namespace game
