#include "config/builtin/config_json.h"

#include <nlohmann/json.hpp>

#include "config/content_object.h"
#include "config/presentation/presentation_json.h"

namespace game {
namespace {

using engine::json::ReadDocument;
using engine::json::ReadMember;

std::shared_ptr<MapTemplate> MapFromJson(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() || found->get<std::string>().empty()) return nullptr;
    return std::make_shared<MapTemplate>(MapTemplate{found->get<std::string>()});
}

}  // namespace

StageConfigSO StageFromJson(const nlohmann::json& object) {
    return ReadDocument<StageConfigSO>(object);
}

StageDatabaseSO StageDatabaseFromJson(const nlohmann::json& object) {
    return ReadDocument<StageDatabaseSO>(object);
}

EnemyDatabaseSO EnemyDatabaseFromJson(const nlohmann::json& object) {
    return ReadDocument<EnemyDatabaseSO>(object);
}

UserSegmentConfigSO UserSegmentConfigFromJson(const nlohmann::json& object) {
    return ReadDocument<UserSegmentConfigSO>(object);
}

LevelConfigSO LevelConfigFromJson(const nlohmann::json& object) {
    auto levels = ReadDocument<LevelConfigSO>(object);
    levels.Renumber();
    return levels;
}

VersionDataSO VersionDataFromJson(const nlohmann::json& object) {
    return ReadDocument<VersionDataSO>(object);
}

MapDatabaseSO MapDatabaseFromJson(const nlohmann::json& object) {
    MapDatabaseSO maps;
    maps._defaultMapTemplate = MapFromJson(object, "DefaultMapTemplate");
    if (const auto list = object.find("StageMaps"); list != object.end()) {
        for (const auto& entry : *list) {
            StageMapEntry stageMap;
            ReadMember(entry, "StageID", stageMap.StageID);
            stageMap.MapTemplate = MapFromJson(entry, "MapTemplate");
            maps._stageMaps.emplace_back(std::move(stageMap));
        }
    }
    return maps;
}

EconomyDatabaseSO EconomyDatabaseFromJson(const nlohmann::json& object) {
    EconomyDatabaseSO economy;
    if (const auto list = object.find("EconomyTemplates"); list != object.end()) {
        for (const auto& entry : *list) {
            EconomyDropTemplate pickup;
            ReadMember(entry, "name", pickup.name);
            ReadMember(entry, "economyType", pickup.economyType);
            economy.EconomyTemplates.push_back(std::move(pickup));
        }
    }
    return economy;
}

}  // namespace game
