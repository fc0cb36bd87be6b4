/*
 * Places the kill, high-score and milestone markers on the progress bar. A snapshot, pushed by an
 * event or pulled from the service, goes through RefreshProgressionBar, which computes target
 * positions for the two sliding markers and places the milestone markers directly. The frame
 * update then calls UpdateMarkerSnap and SlideMarker to bring the sliding markers to their
 * targets. Milestone marker objects are pooled: displayedMilestones_ and the front of
 * milestoneMarkers_ share indices, and markers beyond that are hidden spares.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "config/progression_unlock/progression_milestone_config.h"
#include "config/progression_unlock/progression_unlock_target_base.h"
#include "core/text/text_utility.h"
#include "enemies/enemies_controller.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "run/gameplay_manager.h"
#include "run/modes/run_mode_base.h"
#include "screens/common/milestone_description_layout.h"
#include "screens/run/ui_game_play_layer.h"

namespace game {
namespace {

// An empty term counts as blank, since all_of is true for an empty range. The unsigned char
// parameter matters because isspace is undefined for negative values, which the bytes of UTF-8
// text can be where char is signed.
bool IsBlankMilestoneTerm(const std::string& term) {
    return std::all_of(term.begin(), term.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Compares the node's own flag, not its state in the hierarchy, so a node under a hidden parent is
// not switched again on every refresh.
void SetShownIfChanged(engine::GameObject* node, bool shown) {
    if (node != nullptr && node->activeSelf() != shown) node->SetActive(shown);
}

// Keeps the marker's y and writes only on a change. The exact comparison works for a resting
// marker because SlideMarker finishes on the target value itself.
void SetMarkerX(engine::RectTransform* marker, float x) {
    if (marker == nullptr) return;
    engine::Vector2 position = marker->anchoredPosition();
    if (position.x == x) return;
    position.x = x;
    marker->SetAnchoredPosition(position);
}

int CurrentStageEnemyCount() {
    engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    return enemies ? std::max(0, enemies->TotalStageEnemies) : 0;
}

}  // namespace

// With a track starting at x = -300 and 600 wide, value 50 of maximum 200 gives t = 0.25 and x =
// -150. The floor of 1 under the maximum avoids a division by zero, and values past either end
// stay on the track.
float UIGamePlayLayer::TrackPosition(float value, float maximum) const {
    if (!progressionKillBar) return 0;
    const engine::Rect track = progressionKillBar->rect();
    const float t = std::clamp(std::max(value, 0.0f) / std::max(maximum, 1.0f), 0.0f, 1.0f);
    return track.x + t * track.width;
}

// Pulls the snapshot for callers that carry none, such as OnEnable, InitData and a change of
// feature access.
void UIGamePlayLayer::RefreshProgressionBarFromService() {
    RefreshProgressionBar(ProgressionBarService::Snapshot());
}

void UIGamePlayLayer::OnProgressionBarChanged(ProgressionBarSnapshot snapshot) {
    RefreshProgressionBar(snapshot);
}

// Recomputes everything the bar shows. The two sliding markers only get new targets here; their
// positions change in Update, or at once in UpdateMarkerSnap.
void UIGamePlayLayer::RefreshProgressionBar(const ProgressionBarSnapshot& snapshot) {
    if (!ShowsProgressionBar() || !progressionKillBar) return;
    const int stageEnemies = CurrentStageEnemyCount();
    // Remembered so that OnEnemyKillProgressChanged can tell whether the stage's enemy count has
    // changed since this refresh.
    cachedStageEnemyCount_ = stageEnemies;
    lockedMilestones_.clear();
    if (ShowsUnlockMilestones()) ProgressionBarService::GetLockedMilestones(&lockedMilestones_);
    RefreshBossLabel(stageEnemies);

    const int kills = GetCurrentRunKills(snapshot);
    const int displayMaximum = ProgressionBarService::GetDisplayMaximum(stageEnemies, lockedMilestones_);
    int highValue = 0;
    int maximum = 0;
    // With locked milestones the bar uses the campaign scale, so the high score is offset by the
    // campaign's kill base: base 300 and high score 120 give 420, which is 0.7 of a display
    // maximum of 600.
    if (ShowsUnlockMilestones() && !lockedMilestones_.empty()) {
        currentKillTargetX_ = TrackPosition(static_cast<float>(ProgressionBarService::CampaignKillProgress()),
                                            static_cast<float>(displayMaximum));
        highValue = ProgressionBarService::CampaignKillBase() + snapshot.HighScore;
        maximum = displayMaximum;
    } else {
        highValue = ShowsHighScoreMarker() ? snapshot.HighScore : 0;
        // Without locked milestones the bar covers this run alone. For 40 kills, a high score of
        // 120 and 100 stage enemies the maximum is 120, so the kill marker aims at one third and
        // the high score at the right end.
        maximum = std::max({highValue, kills, stageEnemies, 1});
        currentKillTargetX_ = TrackPosition(static_cast<float>(kills), static_cast<float>(maximum));
    }
    highScoreTargetX_ = TrackPosition(static_cast<float>(highValue), static_cast<float>(maximum));

    // The label shows the run's own kills even when the marker's position is on the campaign
    // scale.
    if (currentKillText) currentKillText->SetText(std::to_string(kills));
    const bool showHighScore = snapshot.ShouldDisplayHighScore && ShowsHighScoreMarker();
    if (highScoreMarker) {
        SetShownIfChanged(highScoreMarker->gameObject(), showHighScore);
        if (showHighScore && highScoreValueText)
            highScoreValueText->SetText(std::to_string(snapshot.HighScore));
    }

    // An unchanged set of milestones keeps its marker objects and texts. Their x is still
    // recomputed, because the display maximum or the track's width may have changed.
    if (MilestonesStillDisplayed()) {
        for (size_t i = 0; i < displayedMilestones_.size(); ++i) {
            SetMarkerX(milestoneMarkers_[i].Rect.Get(),
                       TrackPosition(static_cast<float>(displayedMilestones_[i].TargetEnemyKills),
                                     static_cast<float>(displayMaximum)));
        }
    } else {
        RebuildMilestoneMarkers(displayMaximum);
    }
    LayOutMilestoneDescriptions();
}

// Passes only markers that have a displayed milestone; hidden spares must not take part in the
// spreading.
void UIGamePlayLayer::LayOutMilestoneDescriptions() {
    std::vector<engine::Ref<engine::RectTransform>> markers;
    const size_t count = std::min(milestoneMarkers_.size(), displayedMilestones_.size());
    for (size_t i = 0; i < count; ++i) markers.push_back(milestoneMarkers_[i].Rect);
    SpreadMilestoneDescriptions(markers);
}

void UIGamePlayLayer::RefreshBossLabel(int stageEnemies) {
    if (!bossProgressDescription) return;
    const ProgressionMilestoneConfig* milestone = nullptr;
    // Looks for a locked milestone at the campaign total this stage ends on: kill base 300 with
    // 100 stage enemies asks about 400. A stage without enemies shows no label.
    const bool shown = stageEnemies > 0 && ShowsUnlockMilestones() &&
                       ProgressionBarService::HasLockedMilestoneAt(
                           ProgressionBarService::CampaignKillBase() + stageEnemies, milestone);
    SetShownIfChanged(bossProgressDescription.Get(), shown);
    if (shown && milestone != nullptr && progressionDescriptionText)
        progressionDescriptionText->SetText(TextUtility::GetI2(milestone->FeatureName));
}

// Compares by position, so the same milestones in another order also cause a rebuild. Spare
// markers are allowed, but a destroyed marker or a null config counts as a change.
bool UIGamePlayLayer::MilestonesStillDisplayed() const {
    if (lockedMilestones_.size() != displayedMilestones_.size()) return false;
    if (milestoneMarkers_.size() < lockedMilestones_.size()) return false;
    for (size_t i = 0; i < lockedMilestones_.size(); ++i) {
        if (!milestoneMarkers_[i].Rect) return false;
        const ProgressionMilestoneState& locked = lockedMilestones_[i];
        const ProgressionMilestoneState& shown = displayedMilestones_[i];
        if (locked.Config == nullptr || shown.Config == nullptr) return false;
        if (locked.Config->MilestoneId != shown.Config->MilestoneId) return false;
        if (locked.TargetEnemyKills != shown.TargetEnemyKills) return false;
    }
    return true;
}

// Reuses markers from the front of the pool and clones the template for the rest. A milestone is
// recorded only once it has a marker, which keeps the indices aligned. If cloning fails the loop
// stops, and the shorter list makes the next refresh try again.
void UIGamePlayLayer::RebuildMilestoneMarkers(int displayMaximum) {
    displayedMilestones_.clear();
    size_t shownCount = 0;
    if (progressionUnlockTemplate) {
        // The template serves only as the source of clones and must not appear on the bar itself.
        progressionUnlockTemplate->gameObject()->SetActive(false);
        for (const ProgressionMilestoneState& milestone : lockedMilestones_) {
            MilestoneMarkerView* view = TakeMilestoneMarker(shownCount);
            if (view == nullptr) break;
            engine::GameObject* node = view->Rect->gameObject();
            node->SetName("ProgressUnlock_" +
                          (milestone.Config ? milestone.Config->StableId() : std::string()));
            node->SetActive(true);
            // Moving each marker to the end in turn makes the sibling order follow the milestone
            // order, whether a marker is new or reused.
            node->transform()->SetAsLastSibling();
            SetMarkerX(view->Rect.Get(), TrackPosition(static_cast<float>(milestone.TargetEnemyKills),
                                                       static_cast<float>(displayMaximum)));
            ApplyMilestoneDescription(*view, milestone.Config);
            displayedMilestones_.push_back(milestone);
            ++shownCount;
        }
    }
    // Surplus markers are hidden rather than destroyed, ready for a later rebuild.
    for (size_t i = shownCount; i < milestoneMarkers_.size(); ++i) {
        if (milestoneMarkers_[i].Rect) milestoneMarkers_[i].Rect->gameObject()->SetActive(false);
    }
}

// Needs a live template whenever the slot cannot be reused, and an index no greater than the
// pool's size. The returned pointer refers into the vector, so a later call that appends may
// invalidate it; the caller uses it only within one iteration.
UIGamePlayLayer::MilestoneMarkerView* UIGamePlayLayer::TakeMilestoneMarker(size_t index) {
    if (index < milestoneMarkers_.size() && milestoneMarkers_[index].Rect) return &milestoneMarkers_[index];
    engine::GameObject& original = *progressionUnlockTemplate->gameObject();
    engine::GameObject* clone = engine::Instantiate(original, original.transform()->parent(), false);
    if (clone == nullptr) return nullptr;
    MilestoneMarkerView view;
    view.Rect = clone->GetComponent<engine::RectTransform>();
    if (!view.Rect) return nullptr;
    for (engine::Text* text : clone->GetComponentsInChildren<engine::Text>(true)) {
        if (text->gameObject()->name() == kMilestoneDescriptionNodeName) {
            view.DescriptionText = text;
            break;
        }
    }
    // A slot whose marker was destroyed is refilled in place, so the markers after it keep their
    // indices.
    if (index < milestoneMarkers_.size()) {
        milestoneMarkers_[index] = view;
    } else {
        milestoneMarkers_.push_back(view);
    }
    return &milestoneMarkers_[index];
}

// Prefers the description and falls back to the feature name. When both are blank, the text and
// its parent node are hidden so that no empty plate remains.
void UIGamePlayLayer::ApplyMilestoneDescription(const MilestoneMarkerView& view,
                                                const ProgressionMilestoneConfig* milestone) {
    if (!view.Rect || !view.DescriptionText || milestone == nullptr) return;
    const std::string& term =
        IsBlankMilestoneTerm(milestone->Description) ? milestone->FeatureName : milestone->Description;
    engine::GameObject* textNode = view.DescriptionText->gameObject();
    engine::Transform* parent = textNode->transform()->parent();
    const bool shown = !IsBlankMilestoneTerm(term);
    textNode->SetActive(shown);
    if (parent != nullptr) parent->gameObject()->SetActive(shown);
    if (shown) view.DescriptionText->SetText(TextUtility::GetI2(term));
}

// Only records which tutorial is due; nothing opens during the run. Milestones that unlock
// something other than a layer, or a layer not listed here, leave the flags alone.
void UIGamePlayLayer::OnProgressionMilestoneUnlocked(const ProgressionMilestoneConfig& milestone,
                                                     int /*index*/) {
    if (milestone.UnlockTargetType != ProgressionUnlockTargetType::Layer) return;
    switch (milestone.TargetLayerType()) {
        case LayerType::HeroLayer:
            pendingHeroLayerTutorial_ = true;
            break;
        case LayerType::PetLayer:
            pendingPetLayerTutorial_ = true;
            break;
        case LayerType::HeroEquipmentLayer:
            pendingHeroEquipmentTutorial_ = true;
            break;
        default:
            break;
    }
}

void UIGamePlayLayer::OnEnemyKillProgressChanged() {
    engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    // A refresh is skipped only when the run records progression, the service's score already
    // equals the kill total and the stage's enemy count is the one last drawn. If any of these
    // fails, or either controller is absent, the bar pulls a snapshot itself.
    const bool serviceAnnounces = enemies && gameplay && gameplay->RunMode().RecordsProgression() &&
                                  enemies->TotalKill == ProgressionBarService::CurrentScore() &&
                                  enemies->TotalStageEnemies == cachedStageEnemyCount_;
    if (!serviceAnnounces) RefreshProgressionBarFromService();
}

// Waits until the bar is active and has a width, as the target calculation depends on its
// rectangle.
bool UIGamePlayLayer::UpdateMarkerSnap() {
    if (!snapPending_) return true;
    if (!progressionKillBar || !progressionKillBar->gameObject()->activeInHierarchy() ||
        progressionKillBar->rect().width <= 0)
        return false;
    // Targets computed before the layout used a track of zero width, where every value falls on
    // the same x, so they are computed again before the markers are placed.
    RefreshProgressionBarFromService();
    SetMarkerX(currentKillMarker.Get(), currentKillTargetX_);
    SetMarkerX(highScoreMarker.Get(), highScoreTargetX_);
    snapPending_ = false;
    return true;
}

// Moves by at most one step and lands exactly on the target: from 0 to 40 with a step of 16 the
// marker passes 16 and 32, then stops at 40. An inactive marker is left where it is.
void UIGamePlayLayer::SlideMarker(engine::RectTransform* marker, float targetX, float step) {
    if (marker == nullptr || !marker->gameObject()->activeInHierarchy()) return;
    const float x = marker->anchoredPosition().x;
    const float distance = targetX - x;
    SetMarkerX(marker, std::fabs(distance) <= step ? targetX : x + std::copysign(step, distance));
}

}  // namespace game
