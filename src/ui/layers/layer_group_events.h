#pragma once

#include "core/action_sealed.h"
#include "core/show_layer_group_data.h"

namespace game {

// What the layer manager tells about requested groups besides their closing (OnCloseLayerGroup).
struct LayerGroupEvents {
    // Raised a frame after a requested group left layers unshown, with those layers as its LayerTypes:
    // every listed one when the request was dropped after a failure, else the ones with neither an
    // instance nor a template. Such a layer never shows, so nothing will close it.
    static inline ActionSealed<ShowLayerGroupData> OnShowFailed;
};

}  // namespace game
