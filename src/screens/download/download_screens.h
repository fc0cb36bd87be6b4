#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/scene/game_object.h"
#include "screens/download/download_manager_ui.h"
#include "screens/download/map_download_data.h"
#include "screens/download/map_selection_ui.h"

namespace game {

// The two download screens built under the screen that opens them, both closed (inactive): each starts
// its work (a content update check, a size query) the first time it opens.
struct DownloadScreens {
    engine::Ref<DownloadManagerUI> downloads;
    engine::Ref<MapSelectionUI> mapSelection;

    // The maps the game offers for download (the map selection screen's maps), by their content keys.
    static std::vector<MapDownloadData> OfferedMaps();
    // The download screen with its row template, totals and two buttons, and the map selection screen.
    static DownloadScreens BuildUnder(engine::GameObject& opener, std::vector<MapDownloadData> maps);
};

}  // namespace game
