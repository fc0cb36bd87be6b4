#include "run/environment_control.h"

#include "config/map_database.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/destroy.h"

namespace game {

void EnvironmentControl::LoadMapForCurrentLevelProgress() {
    const int progress = DataManager::PlayerData ? DataManager::PlayerData->LevelProgress : 1;
    LoadMap(progress < 2 ? 1 : progress);
}

void EnvironmentControl::LoadMap(int stageId) {
    std::shared_ptr<MapTemplate> map = mapDatabase ? mapDatabase->GetMapTemplateOrDefault(stageId) : nullptr;
    if (!map) {
        engine::Log::Warning("EnvironmentControl: no map for stage {}", stageId);
        return;
    }
    if (map == currentMap_ && mapInstance_) return;
    if (mapInstance_) engine::Destroy(mapInstance_.Get());
    engine::GameObject* instance = engine::GameObject::Create(map->Name);
    instance->transform()->SetParent(transform(), false);
    mapInstance_ = instance;
    currentMap_ = std::move(map);
}

}  // namespace game
