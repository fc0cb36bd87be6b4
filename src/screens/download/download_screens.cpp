/*
 * Builds the download and map selection screens in code under the object that opens them, and
 * hands the created widgets to the screens' public fields. Both hang from inactive objects, so
 * their Start waits until they are opened. Inside the download screen the row template sits beside
 * "Content", under which its copies are placed.
 */
#include "screens/download/download_screens.h"

#include <string>
#include <utility>

namespace game {
namespace {

// A closed object under parent: made inactive before anything is added, so nothing of it starts yet.
engine::GameObject* ClosedChild(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name, parent.scene());
    object->SetActive(false);
    object->SetParent(&parent, false);
    return object;
}

// The part itself stays active; the closed object above it holds it back, so opening that one
// object brings up its parts together.
template <class T>
T* Part(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name, parent.scene());
    object->SetParent(&parent, false);
    return object->AddComponent<T>();
}

DownloadItemUI* BuildRowTemplate(engine::GameObject& screen) {
    // Closed in its own right, so it stays hidden when the screen opens and only its copies appear
    // as rows.
    engine::GameObject* object = ClosedChild(screen, "DownloadItemTemplate");
    auto* row = object->AddComponent<DownloadItemUI>();
    row->fileNameText = Part<engine::Text>(*object, "FileName");
    row->statusText = Part<engine::Text>(*object, "Status");
    row->sizeText = Part<engine::Text>(*object, "Size");
    row->progressSlider = Part<engine::Slider>(*object, "Progress");
    return row;
}

}  // namespace

std::vector<MapDownloadData> DownloadScreens::OfferedMaps() {
    std::vector<MapDownloadData> maps;
    for (const char* key : MapSelectionUI::kMapKeys) {
        MapDownloadData map;
        // Name and key are the same text here, so a lookup by either finds the same map. Sizes and
        // versions keep their defaults, which makes NeedsDownload() and NeedsUpdate() false.
        map.mapName = key;
        map.addressableKey = key;
        maps.push_back(std::move(map));
    }
    return maps;
}

DownloadScreens DownloadScreens::BuildUnder(engine::GameObject& opener, std::vector<MapDownloadData> maps) {
    engine::GameObject* screenObject = ClosedChild(opener, "DownloadManagerUI");
    auto* screen = screenObject->AddComponent<DownloadManagerUI>();
    engine::GameObject* content = engine::GameObject::Create("Content", opener.scene());
    content->SetParent(screenObject, false);
    // The fields are filled while the screen is closed because Start adds listeners only to
    // buttons already set.
    screen->contentRoot = content->transform();
    screen->itemTemplate = BuildRowTemplate(*screenObject);
    screen->totalProgressSlider = Part<engine::Slider>(*screenObject, "TotalProgress");
    screen->totalSpeedText = Part<engine::Text>(*screenObject, "TotalSpeed");
    screen->totalRemainingText = Part<engine::Text>(*screenObject, "TotalRemaining");
    screen->downloadAllButton = Part<engine::Button>(*screenObject, "DownloadAll");
    screen->checkUpdatesButton = Part<engine::Button>(*screenObject, "CheckUpdates");
    screen->mapDataList = std::move(maps);

    auto* mapSelection = ClosedChild(opener, "MapSelectionUI")->AddComponent<MapSelectionUI>();
    return {screen, mapSelection};
}

}  // namespace game
