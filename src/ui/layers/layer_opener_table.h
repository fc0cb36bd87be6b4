#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/bottom_bar_tab_type.h"
#include "core/layer_group_type.h"
#include "core/layer_type.h"
#include "core/show_layer_group_data.h"

namespace game {

class LayerManager;

// One screen opener of the layer manager, as data.
struct LayerOpenerRow {
    std::string_view name;
    // The opener taking only its completion; null for one that takes more.
    void (LayerManager::*open)(LayerGroupCallback onDone);
    // An opener whose group type its caller passes takes it at its first call.
    LayerGroupType groupType;
    // Not None: a main tab's group of this screen, its lock notice when locked and the bar, then `layers`.
    LayerType tabOf;
    std::vector<LayerType> layers;
    // Cached: one description (one ID) for the manager's life; otherwise a new one at every call.
    bool cached;
    // Given plain InitData when the live group holds them.
    std::vector<LayerType> init;
    // Marked as the current bottom-bar tab when the group is up.
    std::optional<BottomBarTabType> tab;
};

// Every opener, in no particular order; names are unique.
const std::vector<LayerOpenerRow>& LayerOpenerTable();
// The row of an opener; a name missing from the table is a programming error (logged, the main menu's row
// answers).
const LayerOpenerRow& FindLayerOpener(std::string_view name);

}  // namespace game
