/*
 * Reads the built-in JSON files of a content folder into configuration objects and hands them to a
 * ConfigHolder. Load sends each file through LoadObject, which logs a warning and gives null when
 * the file is missing, is not a JSON object or fails conversion. One bad file therefore does not
 * stop the others. AssignTo then copies the pointers into the holder.
 */
#include "config/builtin/builtin_content.h"

#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "config/builtin/config_json.h"
#include "config/config_holder.h"
#include "engine/platform/log.h"

namespace game {
namespace {

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        engine::Log::Warning("Content file missing: " + path.string());
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error gives a discarded value, tested below.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Warning("Content file is not a JSON object: " + path.string());
        return std::nullopt;
    }
    return json;
}

template <typename T, typename FromJson>
std::shared_ptr<T> LoadObject(const std::filesystem::path& folder, const std::string& name,
                              FromJson fromJson) {
    const auto path = folder / (name + ".json");
    const auto json = ReadJsonFile(path);
    if (!json) return nullptr;
    // Conversion may throw on a wrong type or a missing key; the exception ends here as a warning
    // and a null object.
    try {
        return std::make_shared<T>(fromJson(*json));
    } catch (const std::exception& failure) {
        engine::Log::Warning("Content file " + path.string() + " is malformed: " + failure.what());
        return nullptr;
    }
}

// The stage list names one stage file per entry; an unreadable stage file leaves its entry missing.
StageDatabaseSO StageDatabaseWithStages(const nlohmann::json& json, const std::filesystem::path& folder) {
    StageDatabaseSO database = StageDatabaseFromJson(json);
    // Entries keep the list's order, nulls included, so three names give three entries even if the
    // second file is unreadable. A name that is not a string throws instead, and the LoadObject
    // call around this function then drops the whole stage database.
    if (const auto stages = json.find("Stages"); stages != json.end())
        for (const auto& stageName : *stages)
            database.Stages.push_back(
                LoadObject<StageConfigSO>(folder, stageName.get<std::string>(), StageFromJson));
    return database;
}

}  // namespace

BuiltInContent BuiltInContent::Load(const std::filesystem::path& contentFolder) {
    BuiltInContent content;
    content.StageDatabase = LoadObject<StageDatabaseSO>(
        contentFolder, "StageDatabase",
        [&](const nlohmann::json& json) { return StageDatabaseWithStages(json, contentFolder); });
    content.EnemyDatabase =
        LoadObject<EnemyDatabaseSO>(contentFolder, "EnemyDatabase", EnemyDatabaseFromJson);
    content.UserSegmentConfig =
        LoadObject<UserSegmentConfigSO>(contentFolder, "UserSegmentConfig", UserSegmentConfigFromJson);
    content.LevelConfig = LoadObject<LevelConfigSO>(contentFolder, "LevelConfig", LevelConfigFromJson);
    content.MapDatabase = LoadObject<MapDatabaseSO>(contentFolder, "MapDatabase", MapDatabaseFromJson);
    content.EconomyDatabase =
        LoadObject<EconomyDatabaseSO>(contentFolder, "EconomyDatabase", EconomyDatabaseFromJson);
    content.VersionData = LoadObject<VersionDataSO>(contentFolder, "VersionDataSO", VersionDataFromJson);
    return content;
}

// An object that failed to load overwrites its holder field with null. InitializeDictionaries
// comes last so that it runs on the newly assigned objects.
void BuiltInContent::AssignTo(ConfigHolder& holder) const {
    holder.StageDatabase = StageDatabase;
    holder.EnemyDatabase = EnemyDatabase;
    holder.UserSegmentConfig = UserSegmentConfig;
    holder.LevelConfigSO = LevelConfig;
    holder.EconomyDatabase = EconomyDatabase;
    holder.InitializeDictionaries();
}

}  // namespace game
