// The lose screen's kill bar: the run's progress, and a marker per milestone still locked.
#include <algorithm>
#include <string>

#include "config/progression_unlock/progression_milestone_config.h"
#include "config/remote_data/text_trim.h"
#include "core/text/text_utility.h"
#include "enemies/enemies_controller.h"
#include "engine/platform/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "screens/end_game/ui_losegame_layer.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_template_catalogue.h"

namespace game {

namespace {

// A missing controller and a negative total both count as 0, which GetRunDisplayMaximum then
// outweighs with the current score or its floor of 1.
int LoseScreenPlannedKills() {
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    return enemies ? std::max(0, enemies->TotalStageEnemies) : 0;
}

}  // namespace

// The template comes first because RebuildMilestoneMarkers copies it, and the descriptions are
// spread last, once the markers have their final x.
void UILosegameLayer::ShowProgressionBar() {
    EnsureProgressionVisualSetup();
    const int current = ProgressionBarService::CurrentScore();
    lockedMilestones_.clear();
    ProgressionBarService::GetLockedMilestones(&lockedMilestones_);
    const int planned = LoseScreenPlannedKills();
    // Two scales are in use. The fill and the kill marker are measured against the run's maximum,
    // the milestone markers against one that also covers the farthest target. With 100 planned, 40
    // killed and a milestone at 250, the kill marker stands at 40/100 = 0.4 of the track and the
    // milestone at 250/250 = 1.
    const int runMaximum = GetRunDisplayMaximum(planned, current);
    const int milestoneMaximum = GetMilestoneDisplayMaximum(planned, current, lockedMilestones_);
    if (ImageSlider* slider = enemyKillProgressSlider.Get())
        slider->SetValue(static_cast<float>(current), static_cast<float>(runMaximum));
    if (engine::Text* text = killCountText.Get()) text->SetText(std::to_string(current));
    SetMarkerX(enemyKillMarker.Get(), GetTrackX(static_cast<float>(current), static_cast<float>(runMaximum)));
    // An unchanged set keeps its marker objects and is only moved, since the maximum can differ
    // from the last showing even when the milestones do not.
    if (HasSameMilestones(lockedMilestones_)) {
        UpdateMilestoneMarkerPositions(milestoneMaximum);
    } else {
        RebuildMilestoneMarkers(lockedMilestones_, milestoneMaximum);
    }
    SpreadMilestoneDescriptions(spawnedMarkers_);
}

// The score is included so that a run beyond its plan still fits: 80 planned and 95 killed give
// 95, a full bar. The 1 keeps the maximum above zero when nothing was planned or killed.
int UILosegameLayer::GetRunDisplayMaximum(int planned, int current) {
    return std::max({1, planned, current});
}

// Widens the run's maximum to the farthest target. Without this the clamp in GetTrackX would pile
// up all targets beyond the run's maximum at the end of the track.
int UILosegameLayer::GetMilestoneDisplayMaximum(int planned, int current,
                                                const std::vector<ProgressionMilestoneState>& milestones) {
    int maximum = GetRunDisplayMaximum(planned, current);
    for (const ProgressionMilestoneState& milestone : milestones)
        maximum = std::max(maximum, milestone.TargetEnemyKills);
    return maximum;
}

// Turns a value into an anchored x along the fill: the fill's own anchored x, plus the start of
// its rect, plus the value's share of the width. With an anchored x of 10, a rect from -200 that
// is 400 wide and a value of 30 out of 120, the share is 0.25 and the result 10 - 200 + 100 = -90.
// Without a fill it is 0.
float UILosegameLayer::GetTrackX(float value, float maximum) const {
    const engine::RectTransform* fill = enemyKillProgressFill.Get();
    if (fill == nullptr) return 0;
    const engine::Rect track = fill->rect();
    const float t = std::clamp(std::max(0.0f, value) / std::max(1.0f, maximum), 0.0f, 1.0f);
    return fill->anchoredPosition().x + track.x + t * track.width;
}

// Only x follows the progress; y stays as the layout placed it.
void UILosegameLayer::SetMarkerX(engine::RectTransform* marker, float x) {
    if (marker == nullptr) return;
    marker->SetAnchoredPosition(engine::Vector2{x, marker->anchoredPosition().y});
}

// The HUD's marker is copied once, next to the kill marker, and kept hidden as the template.
void UILosegameLayer::EnsureProgressionVisualSetup() {
    engine::RectTransform* killMarker = enemyKillMarker.Get();
    engine::GameObject* source = ProgressionSource();
    // With the template already made there is nothing to do. If the kill marker or the source is
    // absent, the template stays unset, so the next showing tries again.
    if (killMarker == nullptr || source == nullptr || progressionUnlockTemplate) return;
    engine::Transform* markerParent = killMarker->transform()->parent();
    if (markerParent == nullptr) return;
    engine::Transform* holder = source->transform()->Find(progressionSourcePath);
    engine::Transform* original = holder != nullptr ? holder->Find(progressionSourceMarkerName) : nullptr;
    // The RectTransform is checked on the original, before copying, because the template link and
    // the placing of each marker depend on it.
    if (original == nullptr || original->gameObject()->GetComponent<engine::RectTransform>() == nullptr) {
        engine::Log::Error("UILosegameLayer: no milestone marker at \"{}/{}\" of the HUD; the bar shows none",
                           progressionSourcePath, progressionSourceMarkerName);
        return;
    }
    engine::GameObject* copy = engine::Instantiate(*original->gameObject(), markerParent, false);
    if (copy == nullptr) return;
    copy->SetName("ProgessUnlock");
    copy->SetActive(false);
    progressionUnlockTemplate = copy->GetComponent<engine::RectTransform>();
}

// An assigned prefab wins over the gameplay layer found through the layer catalogue. Null means no
// source could be reached, and the setup then leaves the bar without a template.
engine::GameObject* UILosegameLayer::ProgressionSource() const {
    if (gameplayProgressionSourcePrefab) return gameplayProgressionSourcePrefab.Get();
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers || !layers->layerReferenceSO) return nullptr;
    LayerBase* hud = layers->layerReferenceSO->GetLayerBase(LayerType::GamePlayLayer);
    return hud != nullptr ? hud->gameObject() : nullptr;
}

bool UILosegameLayer::HasSameMilestones(const std::vector<ProgressionMilestoneState>& milestones) const {
    // Both lists are compared in size, because a marker that could not be made leaves them shorter
    // than the request. The next showing then sees a difference and rebuilds.
    if (milestones.size() != shownMilestones_.size() || milestones.size() != spawnedMarkers_.size())
        return false;
    // The comparison goes by position, so the same milestones in another order count as a change.
    // The target is part of it because it decides where the marker stands.
    return std::equal(milestones.begin(), milestones.end(), shownMilestones_.begin(),
                      [](const ProgressionMilestoneState& given, const ProgressionMilestoneState& shown) {
                          const std::string givenId = given.Config ? given.Config->StableId() : std::string();
                          const std::string shownId = shown.Config ? shown.Config->StableId() : std::string();
                          return givenId == shownId && given.TargetEnemyKills == shown.TargetEnemyKills;
                      });
}

void UILosegameLayer::RebuildMilestoneMarkers(const std::vector<ProgressionMilestoneState>& milestones,
                                              int maximum) {
    // The old markers go even if no template exists, which leaves both lists empty rather than
    // describing an earlier set.
    ClearSpawnedMilestoneMarkers();
    engine::RectTransform* markerTemplate = progressionUnlockTemplate.Get();
    if (markerTemplate == nullptr) return;
    engine::GameObject& original = *markerTemplate->gameObject();
    original.SetActive(false);
    for (const ProgressionMilestoneState& milestone : milestones) {
        engine::GameObject* copy = engine::Instantiate(original, original.transform()->parent(), false);
        auto* marker = copy != nullptr ? copy->GetComponent<engine::RectTransform>() : nullptr;
        // A failed copy is left out of both lists, since spawnedMarkers_ and shownMilestones_ are
        // paired by index everywhere else.
        if (marker == nullptr) continue;
        copy->SetName("ProgressUnlock_" + (milestone.Config ? milestone.Config->StableId() : std::string()));
        copy->SetActive(true);
        SetMarkerX(marker,
                   GetTrackX(static_cast<float>(milestone.TargetEnemyKills), static_cast<float>(maximum)));
        ApplyMilestoneDescription(marker, &milestone);
        spawnedMarkers_.emplace_back(marker);
        shownMilestones_.push_back(milestone);
    }
}

void UILosegameLayer::UpdateMilestoneMarkerPositions(int maximum) {
    for (size_t i = 0; i < spawnedMarkers_.size() && i < shownMilestones_.size(); ++i)
        SetMarkerX(
            spawnedMarkers_[i].Get(),
            GetTrackX(static_cast<float>(shownMilestones_[i].TargetEnemyKills), static_cast<float>(maximum)));
}

void UILosegameLayer::ClearSpawnedMilestoneMarkers() {
    for (const engine::Ref<engine::RectTransform>& marker : spawnedMarkers_) {
        if (!marker) continue;
        // Hidden before it is destroyed, so an old marker cannot show beside the new ones even if
        // its object outlives this call.
        marker->gameObject()->SetActive(false);
        engine::Destroy(marker->gameObject());
    }
    spawnedMarkers_.clear();
    shownMilestones_.clear();
}

void UILosegameLayer::ApplyMilestoneDescription(engine::RectTransform* marker,
                                                const ProgressionMilestoneState* milestone) {
    if (marker == nullptr || milestone == nullptr || milestone->Config == nullptr) return;
    engine::Text* description = nullptr;
    // Inactive children are searched too, because an earlier call may have hidden the label or its
    // parent.
    for (engine::Text* text : marker->gameObject()->GetComponentsInChildren<engine::Text>(true)) {
        if (text->gameObject()->name() == DescriptionNodeName) {
            description = text;
            break;
        }
    }
    if (description == nullptr) return;
    const ProgressionMilestoneConfig& config = *milestone->Config;
    // The feature's name stands in for a blank description. If both are blank, the label and its
    // parent are hidden together.
    const std::string& term = IsBlank(config.Description) ? config.FeatureName : config.Description;
    const bool shown = !IsBlank(term);
    description->gameObject()->SetActive(shown);
    if (engine::Transform* parent = description->transform()->parent())
        parent->gameObject()->SetActive(shown);
    if (shown) description->SetText(TextUtility::GetI2(term));
}

void UILosegameLayer::OnLanguageChanged(std::string /*language*/) {
    // The texts are looked up again from the stored milestones; the markers stay where they are.
    // The spread follows, as it does after ShowProgressionBar has set the texts.
    for (size_t i = 0; i < spawnedMarkers_.size() && i < shownMilestones_.size(); ++i)
        ApplyMilestoneDescription(spawnedMarkers_[i].Get(), &shownMilestones_[i]);
    SpreadMilestoneDescriptions(spawnedMarkers_);
}

}  // namespace game
