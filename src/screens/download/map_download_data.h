#pragma once

#include <cstdint>
#include <string>

#include "config/sprite.h"

namespace game {

// One downloadable map offered on the download screen. Every member has an initialiser, so a designated
// initialiser may leave any out.
struct MapDownloadData {
    std::string mapName{};
    std::string addressableKey{};
    Sprite thumbnail{};
    bool isDownloaded = false;  // authoring flag only
    int64_t downloadSize = 0;
    std::string localVersion{};
    std::string remoteVersion{};

    bool NeedsUpdate() const { return !remoteVersion.empty() && remoteVersion != localVersion; }
    bool NeedsDownload() const { return downloadSize > 0; }
};

}  // namespace game
