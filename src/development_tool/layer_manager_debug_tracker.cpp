/*
 * Turns two successive snapshots of the layer manager's state into show, hide and close entries.
 * Each late update finds the manager, compares the group list and then the visible screen types
 * with those kept from the last pass, records the differences and replaces what was kept. A change
 * that comes and goes between two late updates leaves no entry, since only the state at that
 * moment is compared.
 */
#include "development_tool/layer_manager_debug_tracker.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/time.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// A missing canvas or canvas group does not hide the screen; an existing one does when it is
// disabled or its alpha is 0.
bool IsShown(const LayerBase& layer) {
    if (!layer.gameObject()->activeInHierarchy() || !layer.IsActive()) return false;
    if (const engine::Canvas* canvas = layer.canvas(); canvas != nullptr && !canvas->enabled()) return false;
    const engine::CanvasGroup* group = layer.canvasGroup();
    return group == nullptr || group->alpha() > 0;
}

}  // namespace

void LayerManagerDebugTracker::Awake() {
    MonoSingleton::Awake();
    if (!layerManager) layerManager = LayerManager::Instance();
}

void LayerManagerDebugTracker::ClearHistory() {
    groupHistory_.clear();
    layerHistory_.clear();
    previousGroups_.clear();
    previousVisible_.clear();
}

void LayerManagerDebugTracker::LateUpdate() {
    // Tried again each frame, because the manager may not have existed when Awake ran. Until one
    // is found, nothing is compared.
    if (!layerManager) layerManager = LayerManager::Instance();
    const LayerManager* manager = layerManager.Get();
    if (manager == nullptr) return;
    const int frame = static_cast<int>(engine::Time::frameCount());
    TrackGroups(*manager, frame);
    TrackLayers(*manager, frame);
}

void LayerManagerDebugTracker::TrackGroups(const LayerManager& manager, int frame) {
    // The copied shared pointers keep a closed group's description alive until the next pass, so
    // its Close entry can still read the types and ID.
    std::vector<std::shared_ptr<const ShowLayerGroupData>> current(manager.ShowingGroups().begin(),
                                                                   manager.ShowingGroups().end());
    // Groups are matched by pointer, so an equal description in another object counts as a new
    // group.
    for (const auto& group : current)
        if (std::ranges::find(previousGroups_, group) == previousGroups_.end())
            RecordGroup("Show", *group, frame);
    for (const auto& group : previousGroups_)
        if (std::ranges::find(current, group) == current.end()) RecordGroup("Close", *group, frame);
    previousGroups_ = std::move(current);
}

void LayerManagerDebugTracker::TrackLayers(const LayerManager& manager, int frame) {
    const std::unordered_set<LayerType> visible = manager.GetShowingLayerTypes();
    for (const LayerType type : visible) {
        const int order = GetLayerSortingOrder(manager, type);
        if (!previousVisible_.contains(type)) {
            RecordLayer(type, "Show", order, frame);
            continue;
        }
        // Hide is recorded once, on the change to 0: with 5 recorded and 0 now it fires, and the
        // next frame finds 0 already recorded.
        const auto known = layerHistory_.find(type);
        if (known != layerHistory_.end() && known->second.CurrentSortingOrder != 0 && order == 0)
            RecordLayer(type, "Hide", 0, frame);
    }
    for (const LayerType type : previousVisible_)
        if (!visible.contains(type)) RecordLayer(type, "Close", kClosedSortingOrder, frame);
    previousVisible_ = visible;
}

void LayerManagerDebugTracker::RecordGroup(const std::string& action, const ShowLayerGroupData& group,
                                           int frame) {
    groupHistory_.push_back({frame, action, group.LayerGroupType, group.LayerTypes, group.ID});
    // Trimmed after the push: the eleventh entry makes the size 11, so 11 - 10 = 1 entry goes from
    // the front, the oldest.
    if (groupHistory_.size() > kMaxGroupHistory)
        groupHistory_.erase(
            groupHistory_.begin(),
            groupHistory_.begin() + static_cast<std::ptrdiff_t>(groupHistory_.size() - kMaxGroupHistory));
}

void LayerManagerDebugTracker::RecordLayer(LayerType type, const std::string& action, int order, int frame) {
    LayerActionInfo& info = layerHistory_[type];
    info.CurrentSortingOrder = order;
    info.LastAction = action;
    info.LastFrameCount = frame;
    // Only neighbours are merged: orders 5, 5, 0, 5 are kept as 5, 0, 5.
    if (info.SortingHistory.empty() || info.SortingHistory.back() != order)
        info.SortingHistory.push_back(order);
    if (info.SortingHistory.size() > kMaxSortingHistory)
        info.SortingHistory.erase(
            info.SortingHistory.begin(),
            info.SortingHistory.begin() +
                static_cast<std::ptrdiff_t>(info.SortingHistory.size() - kMaxSortingHistory));
}

int LayerManagerDebugTracker::GetLayerSortingOrder(const LayerManager& manager, LayerType type) {
    const LayerBase* layer = manager.GetLayerBase(type);
    return layer != nullptr && IsShown(*layer) ? layer->GetSortingOrder() : 0;
}

}  // namespace game
