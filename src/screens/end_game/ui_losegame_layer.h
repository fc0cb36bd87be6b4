#pragma once

#include <string>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/progression_bar_service.h"
#include "screens/common/milestone_description_layout.h"
#include "screens/end_game/end_game_screen_layer.h"
#include "ui/widgets/bars/image_slider.h"

namespace game {

// The stand-alone screen of a lost run: the kill progress on the feature-unlock bar with a marker per
// milestone still locked, the two claims, and the return to the menu with the first-loss or pending
// power-up hint. The milestone markers are copies of the HUD's marker template; they survive between
// opens and are rebuilt only when the locked milestones change. Main thread only.
class UILosegameLayer : public EndGameScreenLayer {
public:
    static constexpr const char* DescriptionNodeName = kMilestoneDescriptionNodeName;

    UILosegameLayer() : EndGameScreenLayer(LayerType::LosegameLayer, true) {}

    engine::ObjectLink<ImageSlider> enemyKillProgressSlider;
    // The track along which the markers are placed.
    engine::ObjectLink<engine::RectTransform> enemyKillProgressFill;
    engine::ObjectLink<engine::RectTransform> enemyKillMarker;
    engine::ObjectLink<engine::Text> killCountText;
    // Made on demand from the source's marker when unset.
    engine::ObjectLink<engine::RectTransform> progressionUnlockTemplate;
    // The HUD's screen; the layer catalogue's HUD template when unset.
    engine::Ref<engine::GameObject> gameplayProgressionSourcePrefab;
    // Where the marker to copy sits below the source: the holder's path, then the marker's name.
    std::string progressionSourcePath = "Panel/Top/TopInfor/ProgessKill";
    std::string progressionSourceMarkerName = "ProgessUnlock";

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        EndGameScreenLayer::Describe(v, self);
        v.Member("enemyKillProgressSlider", self.enemyKillProgressSlider);
        v.Member("enemyKillProgressFill", self.enemyKillProgressFill);
        v.Member("enemyKillMarker", self.enemyKillMarker);
        v.Member("killCountText", self.killCountText);
        v.Member("progressionUnlockTemplate", self.progressionUnlockTemplate);
        v.Member("progressionSourcePath", self.progressionSourcePath);
        v.Member("progressionSourceMarkerName", self.progressionSourceMarkerName);
    }

    void ShowProgressionBar();
    void EnsureProgressionVisualSetup();
    // max(1, planned, current).
    static int GetRunDisplayMaximum(int planned, int current);
    // The run's maximum, or the farthest locked milestone when that lies beyond it.
    static int GetMilestoneDisplayMaximum(int planned, int current,
                                          const std::vector<ProgressionMilestoneState>& milestones);
    // The x along the track of value out of maximum; 0 without the track.
    float GetTrackX(float value, float maximum) const;
    static void SetMarkerX(engine::RectTransform* marker, float x);
    bool HasSameMilestones(const std::vector<ProgressionMilestoneState>& milestones) const;
    void RebuildMilestoneMarkers(const std::vector<ProgressionMilestoneState>& milestones, int maximum);
    void UpdateMilestoneMarkerPositions(int maximum);
    void ClearSpawnedMilestoneMarkers();
    static void ApplyMilestoneDescription(engine::RectTransform* marker,
                                          const ProgressionMilestoneState* milestone);
    void OnLanguageChanged(std::string language);
    // The video claim's section and button, shown exactly while videos are left.
    void RefreshRewardedAdButton();

    const std::vector<engine::Ref<engine::RectTransform>>& SpawnedMarkers() const { return spawnedMarkers_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

protected:
    const char* TitleTerm() const override { return "game_over"; }
    // Counts the loss (not for players who removed ads) and shows the bar.
    bool PrepareOpening() override;
    void OnVideoPressRefused() override { RefreshRewardedAdButton(); }
    // Saves the first loss before the menu opens, then gives the menu its hint.
    void ReturnToMenuAfterClaim() override;

private:
    engine::GameObject* ProgressionSource() const;
    void SubscribeToLanguage(bool subscribe);

    std::vector<engine::Ref<engine::RectTransform>> spawnedMarkers_;
    std::vector<ProgressionMilestoneState> shownMilestones_;
    std::vector<ProgressionMilestoneState> lockedMilestones_;
};

}  // namespace game
