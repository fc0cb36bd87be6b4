#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "challenges/rolled_chest_batch.h"
#include "config/progression_unlock/unlock_flags.h"
#include "core/progression_bar_snapshot.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "progression/end_game/end_game_reward_plan.h"
#include "progression/progression_bar_service.h"
#include "ui/layers/layer_base.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

struct ProgressionMilestoneConfig;
struct ShowLayerGroupData;
class UIItemTemplate;

// The in-run HUD: the run's kill progress bar with the high-score and milestone markers, and the
// double-speed controls (speed button, fund timer, ad offer and toast). One HUD is the active instance.
// Every layout reference is optional; a missing one skips the steps that use it. The marker slide and the
// toast run in this object's frame update, so a HUD that is disabled or destroyed is never written
// afterwards. Main thread only.
class UIGamePlayLayer : public LayerBase {
public:
    UIGamePlayLayer() : LayerBase(LayerType::GamePlayLayer) {}

    // One marker of a feature-unlock milestone on the bar.
    struct MilestoneMarkerView {
        engine::Ref<engine::RectTransform> Rect;
        // The text named "DesTxt" inside the marker, or none.
        engine::Ref<engine::Text> DescriptionText;
    };

    // The HUD created or shown last; cleared only by that HUD.
    static engine::Ref<UIGamePlayLayer> ActiveInstance() { return activeInstance_; }
    static void SetActiveInstance(UIGamePlayLayer* layer) { activeInstance_ = layer; }
    engine::RectTransform* AttackStatsRectTransform() const { return attackStatsRectTransform.Get(); }

    // Progress bar references.
    engine::ObjectLink<engine::RectTransform> attackStatsRectTransform;
    engine::ObjectLink<engine::RectTransform> progressionKillBar;
    engine::ObjectLink<engine::RectTransform> currentKillMarker;
    engine::ObjectLink<engine::Text> currentKillText;
    engine::ObjectLink<engine::RectTransform> highScoreMarker;
    engine::ObjectLink<engine::Text> highScoreValueText;
    engine::ObjectLink<engine::RectTransform> progressionUnlockTemplate;
    engine::ObjectLink<engine::GameObject> bossProgressDescription;
    engine::ObjectLink<engine::Text> progressionDescriptionText;
    // Marker speed in track units per second of unscaled time.
    float markerMoveSpeed = 1000;

    // Double-speed references.
    engine::ObjectLink<engine::Button> speedButton;
    engine::ObjectLink<engine::Text> speedLabel;
    engine::ObjectLink<engine::Canvas> speedButtonCanvas;
    engine::ObjectLink<engine::Text> x2TimerText;
    engine::ObjectLink<engine::Button> x2TimerButton;
    engine::ObjectLink<engine::Image> x2AdIconImage;
    std::string x2OnSprite;
    std::string x2OffSprite;
    engine::ObjectLink<engine::CanvasGroup> x2ToastGroup;
    engine::ObjectLink<engine::Text> x2ToastText;

    // End-of-run panel: the row template is set on the screen; the other references are found by name.
    engine::ObjectLink<UIItemTemplate> endGameRewardItemTemplate;
    engine::Ref<engine::GameObject> endGameNode;
    engine::Ref<engine::Image> endGameBackdrop;
    engine::Ref<engine::RectTransform> endGameHeader;
    engine::Ref<engine::RectTransform> endGameProgression;
    engine::Ref<engine::RectTransform> endGameReward;
    engine::Ref<engine::RectTransform> endGameButtonGroup;
    engine::Ref<engine::Text> endGameTitleText;
    engine::Ref<engine::Transform> endGameRewardContainer;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> adsX2RewardButton;
    engine::Ref<engine::GameObject> adsRemain;
    engine::Ref<engine::Text> adsRemainText;
    engine::Ref<engine::Text> collectText;
    engine::Ref<engine::Text> collectRewardText;
    engine::Ref<engine::Text> continueButtonText;
    engine::Ref<engine::Text> adsX2RewardButtonText;
    // Presentation settings, in seconds of unscaled time where timed.
    float progressionBarStartY = -323;
    float progressionBarEndY = -890;
    float progressionBarMoveDuration = 0.5f;
    float endGameStartProgress = 0.8f;
    float endGameBackdropAlpha = 0.9f;
    float endGameHeaderDuration = 0.5f;
    float endGameProgressionDuration = 0.5f;
    float endGameRewardDuration = 0.5f;
    float endGameConvertDuration = 1;
    float endGameButtonGroupDuration = 0.5f;
    float returnToMenuDelay = 1.1f;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("attackStatsRectTransform", self.attackStatsRectTransform);
        v.Member("progressionKillBar", self.progressionKillBar);
        v.Member("currentKillMarker", self.currentKillMarker);
        v.Member("currentKillText", self.currentKillText);
        v.Member("highScoreMarker", self.highScoreMarker);
        v.Member("highScoreValueText", self.highScoreValueText);
        v.Member("progressionUnlockTemplate", self.progressionUnlockTemplate);
        v.Member("bossProgressDescription", self.bossProgressDescription);
        v.Member("progressionDescriptionText", self.progressionDescriptionText);
        v.Member("markerMoveSpeed", self.markerMoveSpeed);
        v.Member("speedButton", self.speedButton);
        v.Member("speedLabel", self.speedLabel);
        v.Member("speedButtonCanvas", self.speedButtonCanvas);
        v.Member("x2TimerText", self.x2TimerText);
        v.Member("x2TimerButton", self.x2TimerButton);
        v.Member("x2AdIconImage", self.x2AdIconImage);
        v.Member("x2OnSprite", self.x2OnSprite);
        v.Member("x2OffSprite", self.x2OffSprite);
        v.Member("x2ToastGroup", self.x2ToastGroup);
        v.Member("x2ToastText", self.x2ToastText);
        v.Member("endGameRewardItemTemplate", self.endGameRewardItemTemplate);
        v.Member("progressionBarStartY", self.progressionBarStartY);
        v.Member("progressionBarEndY", self.progressionBarEndY);
        v.Member("progressionBarMoveDuration", self.progressionBarMoveDuration);
        v.Member("endGameStartProgress", self.endGameStartProgress);
        v.Member("endGameBackdropAlpha", self.endGameBackdropAlpha);
        v.Member("endGameHeaderDuration", self.endGameHeaderDuration);
        v.Member("endGameProgressionDuration", self.endGameProgressionDuration);
        v.Member("endGameRewardDuration", self.endGameRewardDuration);
        v.Member("endGameConvertDuration", self.endGameConvertDuration);
        v.Member("endGameButtonGroupDuration", self.endGameButtonGroupDuration);
        v.Member("returnToMenuDelay", self.returnToMenuDelay);
    }

    // Hooks of the HUD variants; the base values are the campaign HUD's.
    virtual bool ShowsProgressionBar() const { return true; }
    virtual bool ShowsHighScoreMarker() const { return true; }
    virtual bool OpensGemLayerOnEndGame() const { return true; }
    virtual bool ShowsUnlockMilestones() const { return true; }
    virtual int GetCurrentRunKills(const ProgressionBarSnapshot& snapshot) const {
        return snapshot.CurrentScore;
    }
    virtual std::string GetEndGameTitleTerm(bool isLoss) const {
        return isLoss ? "level_complete" : "stage_complete";
    }
    virtual void OnEndGameContentsPrepared(bool /*isLoss*/) {}
    virtual void OnEndGameTextsLocalized(bool /*isLoss*/) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& clones) override;

    void InitData() override;
    void ShowLayerAsync() override;
    void CloseLayerAsync(bool force) override;

    // Progress bar.
    // x of a value on the bar: xMin + clamp(max(v, 0) / max(m, 1), 0, 1) * width; 0 without a bar.
    float TrackPosition(float value, float maximum) const;
    void RefreshProgressionBar(const ProgressionBarSnapshot& snapshot);
    // A milestone of this run unlocked that screen; consumed on the return to the menu.
    bool pendingHeroLayerTutorial() const { return pendingHeroLayerTutorial_; }
    bool pendingPetLayerTutorial() const { return pendingPetLayerTutorial_; }
    bool pendingHeroEquipmentTutorial() const { return pendingHeroEquipmentTutorial_; }
    const std::vector<MilestoneMarkerView>& milestoneMarkers() const { return milestoneMarkers_; }

    // Double speed.
    void StartSpeedRun();
    void EndSpeedRun();
    // Only X2 switches on, and only with a run, unlocked and a usable fund; any other option is ignored.
    void SetGameplaySpeed(GameSpeedOption option, const std::string& trigger);
    void RestoreGameplaySpeed(const std::string& reason);
    void SetX2ControlsInteractable(bool interactable);
    void OnSpeedButtonClick();
    void OnX2TimerClick();
    void OfferX2Ad();
    void WatchX2Ad(engine::Action onClosed);
    void OnX2SecondTick();
    void OnX2Depleted(bool wasSpeedCard);
    void TrackX2FundDepleted();
    void TrackX2RunStartOffer(const std::string& playId);
    void OnRunGameStartLogged(std::string playId);
    void ShowX2Toast(const std::string& text);
    void RefreshSpeedUpVisual();
    void RefreshX2Timer();
    bool IsX2OutOfFund() const;
    static float GetSpeedMultiplier(GameSpeedOption option);
    void CaptureSpeedUnlocks();
    void BindX2TimerButton();
    bool IsSpeedOn() const { return currentSpeed_ == GameSpeedOption::X2; }
    bool IsX2OfferOpen() const { return x2OfferOpen_; }

    // End-of-run panel. Without its "Endgame" node the run is claimed plainly and left at once (logged).
    // The longest a claim waits for the currency bars, so that a bar that never reports cannot hold it.
    static constexpr float kCurrencyBarsWaitSeconds = 2;
    void ShowEndGame(bool isLoss);
    void ResolveEndGameReferences();
    void ResetEndGamePresentation();
    void PrepareEndGameContents();
    // Opens the bars of the currencies the panel lists, over it.
    void ShowEndGameRewardLayers();
    void RefreshAdsQuota();
    void SetEndGameButtonsInteractable(bool on);
    void RefreshEndGameLocalizedTexts();
    int GetStageWinGoldReward() const;
    bool ClearsStageGoldOnClaim() const;
    void OnNormalEndGameClaimButtonClick();
    void OnX2EndGameClaimButtonClick();
    // Invalidates the callbacks of an earlier opening: moves on at every open and reset.
    int claimSession() const { return claimSession_; }
    bool IsClaiming() const { return isClaiming_; }
    // The plans of the opened panel, for claim multipliers 1 and 2.
    const EndGameRewardPlanPtr& PlanX1() const { return planX1_; }
    const EndGameRewardPlanPtr& PlanX2() const { return planX2_; }
    // The presentation has ended and the claim buttons take presses.
    bool IsEndGameReady() const { return endGameReady_; }

private:
    // Progress bar.
    void RefreshProgressionBarFromService();
    void OnProgressionBarChanged(ProgressionBarSnapshot snapshot);
    void OnProgressionMilestoneUnlocked(const ProgressionMilestoneConfig& milestone, int index);
    void OnEnemyKillProgressChanged();
    void OnLanguageChanged(std::string language);
    void RefreshBossLabel(int stageEnemies);
    bool MilestonesStillDisplayed() const;
    void RebuildMilestoneMarkers(int displayMaximum);
    // Hides the description plates that crowded markers would overlap.
    void LayOutMilestoneDescriptions();
    MilestoneMarkerView* TakeMilestoneMarker(size_t index);
    static void ApplyMilestoneDescription(const MilestoneMarkerView& view,
                                          const ProgressionMilestoneConfig* milestone);
    // False while a snap still waits for the bar's width.
    bool UpdateMarkerSnap();
    void SlideMarker(engine::RectTransform* marker, float targetX, float step);

    // Double speed.
    void ResolveSpeedReferences();
    void SubscribeSpeedControls();
    void UnsubscribeSpeedControls();
    void UpdateX2Toast(float unscaledDelta);
    void HideX2Toast();
    // The speed tutorial begins one frame after the run's controls start, on a button still shown.
    void BeginSpeedTutorialWhenDue();

    void SubscribeProgression();
    void UnsubscribeProgression();

    // End-of-run panel.
    void SeparateEquipmentChallengeChestRewards();
    void SetEndGameVisualDefaults();
    void BindEndGameButtons();
    engine::Task<> PlayEndGamePresentation(int session);
    engine::Task<> ClaimEndGameAndReturnToMenu(float claimMultiplier);
    // Until the currency bars opened for the panel have shown, at most kCurrencyBarsWaitSeconds of
    // unscaled time; false when the HUD went away meanwhile.
    engine::Task<bool> WaitForEndGameRewardLayers(engine::CancellationToken token);
    void ReturnToMenuAfterEndGameClaim();
    // The tutorial of a screen this run unlocked, its flag used once; true when a tutorial is starting,
    // which keeps the menu's power-up hint back.
    bool ShowPendingTutorials();

    static inline engine::Ref<UIGamePlayLayer> activeInstance_;

    std::vector<MilestoneMarkerView> milestoneMarkers_;
    std::vector<ProgressionMilestoneState> displayedMilestones_;
    std::vector<ProgressionMilestoneState> lockedMilestones_;
    float currentKillTargetX_ = 0;
    float highScoreTargetX_ = 0;
    int cachedStageEnemyCount_ = -1;
    bool snapPending_ = false;
    bool pendingHeroLayerTutorial_ = false;
    bool pendingPetLayerTutorial_ = false;
    bool pendingHeroEquipmentTutorial_ = false;

    GameSpeedOption currentSpeed_ = GameSpeedOption::None;
    float savedTimeMulti_ = 1;
    bool x2Unlocked_ = false;
    bool speedRunActive_ = false;
    bool lastVip_ = false;
    bool lastOutOfFund_ = false;
    std::optional<std::string> lastTrackedPlayId_;
    bool x2OfferOpen_ = false;
    // The toast: seconds since it was shown, none while hidden.
    std::optional<float> x2ToastElapsed_;
    // The frame the run's controls started in, while the speed tutorial waits to begin.
    std::optional<int64_t> speedTutorialStartFrame_;

    bool isLoss_ = false;
    int claimSession_ = 0;
    bool isClaiming_ = false;
    bool contentsPrepared_ = false;
    bool endGameReady_ = false;
    int stageId_ = 0;
    int stageNumber_ = 0;
    RewardList runRewards_;
    RewardList displayRunRewards_;
    RewardList firstClearRewards_;
    RewardList rolledChestRewards_;
    std::vector<RolledChestBatch> rolledChestBatches_;
    std::set<ResourceTypes> displayedResourceTypes_;
    EndGameRewardPlanPtr planX1_;
    EndGameRewardPlanPtr planX2_;
    // The currency bars opened for the panel and whether they have finished showing; none when none were.
    std::shared_ptr<ShowLayerGroupData> currencyLayerGroup_;
    std::shared_ptr<bool> currencyLayersShown_;
    // The video button's colour when it is live.
    engine::Vector4 x2ButtonColor_{1, 1, 1, 1};
};

}  // namespace game
