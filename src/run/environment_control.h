#pragma once

#include <memory>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace game {

class MapDatabaseSO;
struct MapTemplate;

// The arena: the map background of the stage being played and where the hero starts.
class EnvironmentControl : public engine::Behaviour {
public:
    std::shared_ptr<MapDatabaseSO> mapDatabase;
    engine::Vector3 playerStartPosition{0.0f};

    // Shows the map of stage PlayerData.LevelProgress (1 when no record is loaded or it is below 2).
    void LoadMapForCurrentLevelProgress();
    void LoadMap(int stageId);

    engine::Vector3 PlayerStartPosition() const { return playerStartPosition; }
    const std::shared_ptr<MapTemplate>& CurrentMap() const { return currentMap_; }
    engine::GameObject* MapInstance() const { return mapInstance_.Get(); }

private:
    std::shared_ptr<MapTemplate> currentMap_;
    engine::Ref<engine::GameObject> mapInstance_;
};

}  // namespace game
