#include "config/builtin/config_json.h"

#include <nlohmann/json.hpp>

#include "config/content_object.h"

namespace game {
namespace {

using nlohmann::json;

// A list whose null entries are missing ones.
template <typename T, typename ReadOne>
void ReadList(const json& object, const char* key, std::vector<std::optional<T>>& list, ReadOne readOne) {
    list.clear();
    if (const auto found = object.find(key); found != object.end())
        for (const auto& entry : *found)
            list.push_back(entry.is_null() ? std::nullopt : std::optional<T>(readOne(entry)));
}

EnemyStatsExtra ExtraFromJson(const json& object) {
    EnemyStatsExtra extra;
    ReadField(object, "HealthExtra", extra.HealthExtra);
    ReadField(object, "DamageExtra", extra.DamageExtra);
    ReadField(object, "MovementSpeedExtra", extra.MovementSpeedExtra);
    ReadField(object, "RatePunchExtra", extra.RatePunchExtra);
    return extra;
}

WayEnemy WayEnemyFromJson(const json& object) {
    WayEnemy entry;
    ReadField(object, "EnemyID", entry.EnemyID);
    ReadField(object, "EnemyCount", entry.EnemyCount);
    ReadField(object, "DelaySpawn", entry.DelaySpawn);
    ReadField(object, "SpawnInterval", entry.SpawnInterval);
    if (const auto extra = object.find("StatsExtra"); extra != object.end() && !extra->is_null())
        entry.StatsExtra = ExtraFromJson(*extra);
    return entry;
}

StageEnemyConfig WaveFromJson(const json& object) {
    StageEnemyConfig wave;
    ReadField(object, "WaveID", wave.WaveID);
    ReadField(object, "WaveType", wave.WaveType);
    ReadField(object, "WaveDelay", wave.WaveDelay);
    ReadField(object, "EnemyCountRemain", wave.EnemyCountRemain);
    ReadList(object, "WayEnemies", wave.WayEnemies, WayEnemyFromJson);
    return wave;
}

EnemyConfigs EnemyFromJson(const json& object) {
    EnemyConfigs enemy;
    ReadField(object, "name", enemy.name);
    ReadField(object, "ID", enemy.ID);
    ReadField(object, "Health", enemy.Health);
    ReadField(object, "Damage", enemy.Damage);
    ReadField(object, "MovementSpeed", enemy.MovementSpeed);
    ReadField(object, "RatePunch", enemy.RatePunch);
    ReadField(object, "HightForce", enemy.HightForce);
    ReadField(object, "AttackRange", enemy.AttackRange);
    ReadField(object, "ShieldCharges", enemy.ShieldCharges);
    if (const auto drops = object.find("EconomyDrops"); drops != object.end()) {
        for (const auto& entry : *drops) {
            EnemyEconomyDrop drop;
            ReadField(entry, "EconomyType", drop.EconomyType);
            ReadField(entry, "Amount", drop.Amount);
            ReadField(entry, "DropChance", drop.DropChance);
            enemy.EconomyDrops.push_back(drop);
        }
    }
    ReadField(object, "ProjectileAttackDefinition", enemy.ProjectileAttackDefinition);
    ReadField(object, "AttackStatusEffect", enemy.AttackStatusEffect);
    ReadField(object, "BossSkills", enemy.BossSkills);
    ReadField(object, "BossPattern", enemy.BossPattern);
    return enemy;
}

UserSegmentDate DateFromJson(const json& object) {
    UserSegmentDate date;
    ReadField(object, "Enabled", date.Enabled);
    ReadField(object, "Year", date.Year);
    ReadField(object, "Month", date.Month);
    ReadField(object, "Day", date.Day);
    return date;
}

UserSegmentRule RuleFromJson(const json& object) {
    UserSegmentRule rule;
    ReadField(object, "SegmentName", rule.SegmentName);
    if (const auto start = object.find("StartDate"); start != object.end())
        rule.StartDate = DateFromJson(*start);
    if (const auto end = object.find("EndDate"); end != object.end()) rule.EndDate = DateFromJson(*end);
    if (const auto data = object.find("Data"); data != object.end() && data->is_object()) {
        ReadField(*data, "EnemyHealthStageMultiplier", rule.Data->EnemyHealthStageMultiplier);
        ReadField(*data, "EnemyHealthWaveMultiplier", rule.Data->EnemyHealthWaveMultiplier);
        if (const auto overrides = data->find("StageMultipliers"); overrides != data->end()) {
            for (const auto& entry : *overrides) {
                StageMultiplierOverride stageOverride;
                ReadField(entry, "StageID", stageOverride.StageID);
                ReadField(entry, "StageMultiplier", stageOverride.StageMultiplier);
                rule.Data->StageMultipliers.push_back(stageOverride);
            }
        }
    }
    return rule;
}

std::shared_ptr<MapTemplate> MapFromJson(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() || found->get<std::string>().empty()) return nullptr;
    return std::make_shared<MapTemplate>(MapTemplate{found->get<std::string>()});
}

}  // namespace

StageConfigSO StageFromJson(const json& object) {
    StageConfigSO stage;
    ReadField(object, "name", stage.name);
    ReadField(object, "StageID", stage.StageID);
    ReadField(object, "StageName", stage.StageName);
    ReadField(object, "DefaultWaveDelay", stage.DefaultWaveDelay);
    ReadList(object, "StageEnemyConfigs", stage.StageEnemyConfigs, WaveFromJson);
    ReadField(object, "AttackDistance", stage.AttackDistance);
    ReadField(object, "StageMultiplier", stage.StageMultiplier);
    ReadField(object, "EnemyHealthMultiplier", stage.EnemyHealthMultiplier);
    ReadField(object, "EnemyDamageMultiplier", stage.EnemyDamageMultiplier);
    return stage;
}

StageDatabaseSO StageDatabaseFromJson(const json& object) {
    StageDatabaseSO database;
    ReadField(object, "name", database.name);
    ReadField(object, "EnemyHealthStageMultiplier", database.EnemyHealthStageMultiplier);
    ReadField(object, "EnemyHealthWaveMultiplier", database.EnemyHealthWaveMultiplier);
    ReadField(object, "EnemyScalingPlateauStage", database.EnemyScalingPlateauStage);
    ReadField(object, "BossBaseHealth", database.BossBaseHealth);
    ReadField(object, "BossBaseAttack", database.BossBaseAttack);
    ReadField(object, "BossHealthPostPlateauMultiplier", database.BossHealthPostPlateauMultiplier);
    ReadField(object, "BossAttackPostPlateauMultiplier", database.BossAttackPostPlateauMultiplier);
    return database;
}

EnemyDatabaseSO EnemyDatabaseFromJson(const json& object) {
    EnemyDatabaseSO database;
    if (const auto enemies = object.find("Enemies"); enemies != object.end())
        for (const auto& entry : *enemies)
            database.Enemies.push_back(
                entry.is_null() ? nullptr : std::make_shared<EnemyConfigs>(EnemyFromJson(entry)));
    if (const auto templates = object.find("EnemyTemplates"); templates != object.end()) {
        for (const auto& entry : *templates) {
            EnemyTemplateEntry spawn;
            ReadField(entry, "EnemyID", spawn.EnemyID);
            ReadField(entry, "Template", spawn.Template);
            database.EnemyTemplates.push_back(spawn);
        }
    }
    return database;
}

UserSegmentConfigSO UserSegmentConfigFromJson(const json& object) {
    UserSegmentConfigSO segments;
    ReadField(object, "name", segments.name);
    ReadField(object, "Enabled", segments.Enabled);
    ReadList(object, "Rules", segments.Config.Rules, RuleFromJson);
    return segments;
}

LevelConfigSO LevelConfigFromJson(const json& object) {
    LevelConfigSO levels;
    ReadField(object, "LevelStartLoopCampaign", levels.LevelStartLoopCampaign);
    if (const auto list = object.find("LevelConfigDataList"); list != object.end()) {
        for (const auto& entry : *list) {
            LevelConfigData level;
            ReadField(entry, "GoldReward", level.GoldReward);
            ReadField(entry, "LevelIcon", level.LevelIcon);
            ReadField(entry, "LevelType", level.LevelType);
            levels.LevelConfigDataList.push_back(level);
        }
    }
    levels.Renumber();
    return levels;
}

VersionDataSO VersionDataFromJson(const json& object) {
    VersionDataSO version;
    ReadField(object, "BundleVersion", version.BundleVersion);
    ReadField(object, "BundleVersionCode", version.BundleVersionCode);
    return version;
}

MapDatabaseSO MapDatabaseFromJson(const json& object) {
    MapDatabaseSO maps;
    maps._defaultMapTemplate = MapFromJson(object, "DefaultMapTemplate");
    if (const auto list = object.find("StageMaps"); list != object.end()) {
        for (const auto& entry : *list) {
            StageMapEntry stageMap;
            ReadField(entry, "StageID", stageMap.StageID);
            stageMap.MapTemplate = MapFromJson(entry, "MapTemplate");
            maps._stageMaps.emplace_back(std::move(stageMap));
        }
    }
    return maps;
}

EconomyDatabaseSO EconomyDatabaseFromJson(const json& object) {
    EconomyDatabaseSO economy;
    if (const auto list = object.find("EconomyTemplates"); list != object.end()) {
        for (const auto& entry : *list) {
            EconomyControl pickup;
            ReadField(entry, "name", pickup.name);
            ReadField(entry, "economyType", pickup.economyType);
            economy.EconomyTemplates.push_back(std::make_shared<EconomyControl>(pickup));
        }
    }
    return economy;
}

}  // namespace game
