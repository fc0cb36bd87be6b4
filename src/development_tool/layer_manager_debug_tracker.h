#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/layer_group_type.h"
#include "core/layer_type.h"
#include "core/mono_singleton.h"
#include "core/show_layer_group_data.h"
#include "engine/object.h"

namespace game {

class LayerManager;

// Keeps, for debugging, what the layer manager showed and closed: the last ten group actions, and per
// screen type its last action, its current sorting order and its last ten distinct orders in a row. Each
// late update it compares the manager's stacked groups and their screens with the frame before. Placed
// next to the layer manager in development builds; main thread only.
class LayerManagerDebugTracker final : public MonoSingleton<LayerManagerDebugTracker> {
public:
    static constexpr size_t kMaxGroupHistory = 10;
    static constexpr size_t kMaxSortingHistory = 10;
    // The order a screen is recorded with when it left the stack.
    static constexpr int kClosedSortingOrder = -10000;

    struct GroupActionInfo {
        int FrameCount = 0;
        std::string Action;
        LayerGroupType GroupType = LayerGroupType::Custom;
        std::vector<LayerType> LayerTypes;
        int GroupId = 0;
    };

    struct LayerActionInfo {
        int CurrentSortingOrder = 0;
        std::string LastAction;
        int LastFrameCount = 0;
        std::vector<int> SortingHistory;
    };

    // The observed manager; the scene's layer manager when left unset.
    engine::Ref<LayerManager> layerManager;

    // Oldest first.
    std::vector<GroupActionInfo> GetGroupHistory() const { return groupHistory_; }
    std::map<LayerType, LayerActionInfo> GetLayerHistory() const { return layerHistory_; }
    // Forgets the histories and the last frame's view, so the next frame records every shown group again.
    void ClearHistory();

    // The entries each frame's comparison makes. A group entry keeps a copy of the group's screens; the
    // newest 10 stay. A screen entry sets the type's record and adds the order to its sorting history unless
    // it is the last one there; the newest 10 orders stay.
    void RecordGroup(const std::string& action, const ShowLayerGroupData& group, int frame);
    void RecordLayer(LayerType type, const std::string& action, int order, int frame);

    void Awake() override;
    void LateUpdate() override;

private:
    void TrackGroups(const LayerManager& manager, int frame);
    void TrackLayers(const LayerManager& manager, int frame);
    // The screen's recorded order while it shows; 0 while it is hidden or has no instance.
    static int GetLayerSortingOrder(const LayerManager& manager, LayerType type);

    std::vector<GroupActionInfo> groupHistory_;
    std::map<LayerType, LayerActionInfo> layerHistory_;
    // A group is known by its description, as the layer manager knows it.
    std::vector<std::shared_ptr<const ShowLayerGroupData>> previousGroups_;
    std::unordered_set<LayerType> previousVisible_;
};

}  // namespace game
