/*
 * Builds group descriptions: Build numbers one, adds its layers and lets ValidateData copy in the
 * flags that FlagsOf holds for its type. The layer manager later reads these flags to decide what
 * to close, hide and stack.
 */
#include "ui/layers/layer_group_builder.h"

#include <atomic>
#include <cstdint>

#include "engine/platform/static_resets.h"

namespace game {

namespace {

// Incremented before use, so built descriptions start at 1 and 0 stays free for those made by
// hand. Atomic because any thread may build one.
std::atomic<int32_t> nextGroupId{0};
const engine::StaticResetRegistration kResetGroupIds{"LayerGroupBuilder", [] { nextGroupId = 0; }};

struct GroupFlags {
    bool closeAllOtherLayer;
    bool closeOtherLayerOver;
    bool hideAllOtherLayer;
    bool closeAllPopup;
    bool addToStack;
    bool fixedLayer;
};

GroupFlags FlagsOf(LayerGroupType type) {
    switch (type) {
        case LayerGroupType::Root:
            // Closing every other layer already empties the stack, so a root needs none of the
            // narrower closing flags.
            return {true, false, false, false, true, false};
        case LayerGroupType::FullScreen:
            return {false, true, true, true, true, false};
        case LayerGroupType::Popup:
            return {false, false, false, false, true, false};
        case LayerGroupType::Notify:
            return {false, false, false, false, false, false};
        case LayerGroupType::Fixed:
            return {false, false, false, false, false, true};
        case LayerGroupType::None:
        case LayerGroupType::Custom:
            break;
    }
    // None behaves like Popup here: stacked, closing nothing. Custom does not get this far from
    // ValidateData, which returns before asking for flags.
    return {false, false, false, false, true, false};
}

}  // namespace

void ValidateData(ShowLayerGroupData& showData) {
    // Custom flags belong to the caller, who sets them on the description after Build.
    if (showData.LayerGroupType == LayerGroupType::Custom) return;
    const GroupFlags flags = FlagsOf(showData.LayerGroupType);
    showData.CloseAllOtherLayer = flags.closeAllOtherLayer;
    showData.CloseOtherLayerOver = flags.closeOtherLayerOver;
    showData.HideAllOtherLayer = flags.hideAllOtherLayer;
    showData.CloseAllPopup = flags.closeAllPopup;
    showData.AddToStack = flags.addToStack;
    showData.FixedLayer = flags.fixedLayer;
}

std::shared_ptr<ShowLayerGroupData> LayerGroupBuilder::Build(LayerGroupType groupType, LayerType layerType) {
    return Build(groupType, std::vector<LayerType>{layerType});
}

std::shared_ptr<ShowLayerGroupData> LayerGroupBuilder::Build(LayerGroupType groupType,
                                                             const std::vector<LayerType>& layerTypes) {
    auto showData = std::make_shared<ShowLayerGroupData>();
    showData->ID = ++nextGroupId;
    showData->LayerGroupType = groupType;
    for (LayerType layerType : layerTypes) showData->AddLayer(layerType);
    ValidateData(*showData);
    return showData;
}

}  // namespace game
