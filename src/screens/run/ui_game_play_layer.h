#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/progression_unlock/unlock_flags.h"
#include "core/progression_bar_snapshot.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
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

    void SubscribeProgression();
    void UnsubscribeProgression();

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
};

}  // namespace game
