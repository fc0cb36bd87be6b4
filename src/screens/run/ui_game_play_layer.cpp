/*
 * Ties the HUD's life cycle to its event subscriptions and its per-frame work. Enabling subscribes
 * to the event bus, asks for a marker snap and pulls a first snapshot; events then set marker
 * targets, and the frame update moves the markers towards them. Disabling undoes the subscriptions
 * and ends the speed run, and destruction repeats part of that, so the teardown calls have to
 * tolerate running twice. Showing the layer starts the speed run and closing it ends it.
 */
#include "screens/run/ui_game_play_layer.h"

#include <algorithm>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "reward_views/ui_item_template.h"
#include "screens/run/ui_speed_tut_layer.h"

namespace game {

// References are resolved before the end-of-run panel is reset. A variant without a progress bar
// hides it here because RefreshProgressionBar returns early for such a variant and would leave it
// visible.
void UIGamePlayLayer::Awake() {
    activeInstance_ = this;
    ResolveSpeedReferences();
    ResolveEndGameReferences();
    ResetEndGamePresentation();
    if (!ShowsProgressionBar()) {
        if (progressionKillBar) progressionKillBar->gameObject()->SetActive(false);
    } else if (!ShowsHighScoreMarker() && highScoreMarker) {
        highScoreMarker->gameObject()->SetActive(false);
    }
}

// The pending snap makes the first update with a laid-out bar place the markers at once instead of
// sliding them. The count of -1 matches no value a refresh stores, since those are clamped to at
// least 0.
void UIGamePlayLayer::OnEnable() {
    snapPending_ = true;
    cachedStageEnemyCount_ = -1;
    SubscribeProgression();
    SubscribeSpeedControls();
    RestoreGameplaySpeed("run_end");
    RefreshProgressionBarFromService();
}

void UIGamePlayLayer::OnDisable() {
    UnsubscribeProgression();
    UnsubscribeSpeedControls();
    HideX2Toast();
    EndSpeedRun();
    UISpeedTutLayer::End();
    ResetEndGamePresentation();
}

void UIGamePlayLayer::OnDestroy() {
    RestoreGameplaySpeed("run_end");
    UnsubscribeProgression();
    UnsubscribeSpeedControls();
    // Another HUD may have become the active instance meanwhile, and its registration must survive
    // this destruction.
    if (activeInstance_.Get() == this) activeInstance_ = nullptr;
}

// Unscaled time keeps the marker speed independent of double speed: 1000 units per second over a
// 0.016 s frame is a step of 16 units.
void UIGamePlayLayer::Update() {
    const float unscaledDelta = engine::Time::unscaledDeltaTime();
    UpdateX2Toast(unscaledDelta);
    BeginSpeedTutorialWhenDue();
    // The toast and the tutorial come before this return because the snap can stay pending for
    // good, as in a variant whose bar was hidden in Awake.
    if (!UpdateMarkerSnap()) return;
    const float step = markerMoveSpeed * unscaledDelta;
    SlideMarker(currentKillMarker.Get(), currentKillTargetX_, step);
    SlideMarker(highScoreMarker.Get(), highScoreTargetX_, step);
}

// Covers the links that Describe lists; a new link needs a line here as well. The end-of-run Refs
// are absent because Awake looks them up again.
void UIGamePlayLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    attackStatsRectTransform.Remap(clones);
    progressionKillBar.Remap(clones);
    currentKillMarker.Remap(clones);
    currentKillText.Remap(clones);
    highScoreMarker.Remap(clones);
    highScoreValueText.Remap(clones);
    progressionUnlockTemplate.Remap(clones);
    bossProgressDescription.Remap(clones);
    progressionDescriptionText.Remap(clones);
    speedButton.Remap(clones);
    speedLabel.Remap(clones);
    speedButtonCanvas.Remap(clones);
    x2TimerText.Remap(clones);
    x2TimerButton.Remap(clones);
    x2AdIconImage.Remap(clones);
    x2ToastGroup.Remap(clones);
    x2ToastText.Remap(clones);
    endGameRewardItemTemplate.Remap(clones);
}

void UIGamePlayLayer::InitData() {
    LayerBase::InitData();
    RefreshProgressionBarFromService();
}

void UIGamePlayLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    // Taken again here, since another HUD's Awake may have replaced this one after it was created.
    activeInstance_ = this;
    StartSpeedRun();
}

void UIGamePlayLayer::CloseLayerAsync(bool force) {
    EndSpeedRun();
    UISpeedTutLayer::End();
    LayerBase::CloseLayerAsync(force);
}

void UIGamePlayLayer::SubscribeProgression() {
    // Registered before the variant check because the end-of-run texts need the language even
    // without a progress bar.
    GameEventBus::OnLanguageChanged.Register(
        ActionSealed<std::string>::Handler::Bind<&UIGamePlayLayer::OnLanguageChanged>(this));
    if (!ShowsProgressionBar()) return;
    GameEventBus::OnProgressionBarChanged +=
        MulticastDelegate<ProgressionBarSnapshot>::Handler::Bind<&UIGamePlayLayer::OnProgressionBarChanged>(
            this);
    GameEventBus::OnProgressionMilestoneUnlocked +=
        MulticastDelegate<const ProgressionMilestoneConfig&,
                          int>::Handler::Bind<&UIGamePlayLayer::OnProgressionMilestoneUnlocked>(this);
    GameEventBus::OnProgressionFeatureAccessChanged +=
        engine::Action::Bind<&UIGamePlayLayer::RefreshProgressionBarFromService>(this);
    GameEventBus::OnEnemyKillProgressChanged +=
        engine::Action::Bind<&UIGamePlayLayer::OnEnemyKillProgressChanged>(this);
}

// Runs without the variant check, so it also removes handlers that were never added. Each Bind
// must name the same method and object as in SubscribeProgression to match its entry.
void UIGamePlayLayer::UnsubscribeProgression() {
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&UIGamePlayLayer::OnLanguageChanged>(this));
    GameEventBus::OnProgressionBarChanged -=
        MulticastDelegate<ProgressionBarSnapshot>::Handler::Bind<&UIGamePlayLayer::OnProgressionBarChanged>(
            this);
    GameEventBus::OnProgressionMilestoneUnlocked -=
        MulticastDelegate<const ProgressionMilestoneConfig&,
                          int>::Handler::Bind<&UIGamePlayLayer::OnProgressionMilestoneUnlocked>(this);
    GameEventBus::OnProgressionFeatureAccessChanged -=
        engine::Action::Bind<&UIGamePlayLayer::RefreshProgressionBarFromService>(this);
    GameEventBus::OnEnemyKillProgressChanged -=
        engine::Action::Bind<&UIGamePlayLayer::OnEnemyKillProgressChanged>(this);
}

void UIGamePlayLayer::OnLanguageChanged(std::string /*language*/) {
    // Hidden spare markers can outnumber the displayed milestones, so only the indices both lists
    // share are translated.
    const size_t count = std::min(milestoneMarkers_.size(), displayedMilestones_.size());
    for (size_t i = 0; i < count; ++i)
        ApplyMilestoneDescription(milestoneMarkers_[i], displayedMilestones_[i].Config);
    // New texts can differ in width, so the descriptions are laid out again.
    LayOutMilestoneDescriptions();
    if (!contentsPrepared_) return;
    RefreshEndGameLocalizedTexts();
    if (endGameTitleText) endGameTitleText->SetText(TextUtility::GetI2(GetEndGameTitleTerm(isLoss_)));
    // Called after the common texts are set, so a variant's override has the last word.
    OnEndGameTextsLocalized(isLoss_);
}

}  // namespace game
