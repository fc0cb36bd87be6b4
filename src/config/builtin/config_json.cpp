#include "config/builtin/config_json.h"

#include <nlohmann/json.hpp>

#include "config/content_object.h"

namespace game {
namespace {

using engine::json::ReadMember;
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
    ReadMember(object, "HealthExtra", extra.HealthExtra);
    ReadMember(object, "DamageExtra", extra.DamageExtra);
    ReadMember(object, "MovementSpeedExtra", extra.MovementSpeedExtra);
    ReadMember(object, "RatePunchExtra", extra.RatePunchExtra);
    return extra;
}

WayEnemy WayEnemyFromJson(const json& object) {
    WayEnemy entry;
    ReadMember(object, "EnemyID", entry.EnemyID);
    ReadMember(object, "EnemyCount", entry.EnemyCount);
    ReadMember(object, "DelaySpawn", entry.DelaySpawn);
    ReadMember(object, "SpawnInterval", entry.SpawnInterval);
    if (const auto extra = object.find("StatsExtra"); extra != object.end() && !extra->is_null())
        entry.StatsExtra = ExtraFromJson(*extra);
    return entry;
}

StageEnemyConfig WaveFromJson(const json& object) {
    StageEnemyConfig wave;
    ReadMember(object, "WaveID", wave.WaveID);
    ReadMember(object, "WaveType", wave.WaveType);
    ReadMember(object, "WaveDelay", wave.WaveDelay);
    ReadMember(object, "EnemyCountRemain", wave.EnemyCountRemain);
    ReadList(object, "WayEnemies", wave.WayEnemies, WayEnemyFromJson);
    return wave;
}

EnemyConfigs EnemyFromJson(const json& object) {
    EnemyConfigs enemy;
    ReadMember(object, "name", enemy.name);
    ReadMember(object, "ID", enemy.ID);
    ReadMember(object, "Health", enemy.Health);
    ReadMember(object, "Damage", enemy.Damage);
    ReadMember(object, "MovementSpeed", enemy.MovementSpeed);
    ReadMember(object, "RatePunch", enemy.RatePunch);
    ReadMember(object, "HightForce", enemy.HightForce);
    ReadMember(object, "AttackRange", enemy.AttackRange);
    ReadMember(object, "ShieldCharges", enemy.ShieldCharges);
    if (const auto drops = object.find("EconomyDrops"); drops != object.end()) {
        for (const auto& entry : *drops) {
            EnemyEconomyDrop drop;
            ReadMember(entry, "EconomyType", drop.EconomyType);
            ReadMember(entry, "Amount", drop.Amount);
            ReadMember(entry, "DropChance", drop.DropChance);
            enemy.EconomyDrops.push_back(drop);
        }
    }
    ReadMember(object, "ProjectileAttackDefinition", enemy.ProjectileAttackDefinition);
    ReadMember(object, "AttackStatusEffect", enemy.AttackStatusEffect);
    ReadMember(object, "BossSkills", enemy.BossSkills);
    ReadMember(object, "BossPattern", enemy.BossPattern);
    return enemy;
}

UserSegmentDate DateFromJson(const json& object) {
    UserSegmentDate date;
    ReadMember(object, "Enabled", date.Enabled);
    ReadMember(object, "Year", date.Year);
    ReadMember(object, "Month", date.Month);
    ReadMember(object, "Day", date.Day);
    return date;
}

UserSegmentRule RuleFromJson(const json& object) {
    UserSegmentRule rule;
    ReadMember(object, "SegmentName", rule.SegmentName);
    if (const auto start = object.find("StartDate"); start != object.end())
        rule.StartDate = DateFromJson(*start);
    if (const auto end = object.find("EndDate"); end != object.end()) rule.EndDate = DateFromJson(*end);
    if (const auto data = object.find("Data"); data != object.end() && data->is_object()) {
        ReadMember(*data, "EnemyHealthStageMultiplier", rule.Data->EnemyHealthStageMultiplier);
        ReadMember(*data, "EnemyHealthWaveMultiplier", rule.Data->EnemyHealthWaveMultiplier);
        if (const auto overrides = data->find("StageMultipliers"); overrides != data->end()) {
            for (const auto& entry : *overrides) {
                StageMultiplierOverride stageOverride;
                ReadMember(entry, "StageID", stageOverride.StageID);
                ReadMember(entry, "StageMultiplier", stageOverride.StageMultiplier);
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
    ReadMember(object, "name", stage.name);
    ReadMember(object, "StageID", stage.StageID);
    ReadMember(object, "StageName", stage.StageName);
    ReadMember(object, "DefaultWaveDelay", stage.DefaultWaveDelay);
    ReadList(object, "StageEnemyConfigs", stage.StageEnemyConfigs, WaveFromJson);
    ReadMember(object, "AttackDistance", stage.AttackDistance);
    ReadMember(object, "StageMultiplier", stage.StageMultiplier);
    ReadMember(object, "EnemyHealthMultiplier", stage.EnemyHealthMultiplier);
    ReadMember(object, "EnemyDamageMultiplier", stage.EnemyDamageMultiplier);
    return stage;
}

StageDatabaseSO StageDatabaseFromJson(const json& object) {
    StageDatabaseSO database;
    ReadMember(object, "name", database.name);
    ReadMember(object, "EnemyHealthStageMultiplier", database.EnemyHealthStageMultiplier);
    ReadMember(object, "EnemyHealthWaveMultiplier", database.EnemyHealthWaveMultiplier);
    ReadMember(object, "EnemyScalingPlateauStage", database.EnemyScalingPlateauStage);
    ReadMember(object, "BossBaseHealth", database.BossBaseHealth);
    ReadMember(object, "BossBaseAttack", database.BossBaseAttack);
    ReadMember(object, "BossHealthPostPlateauMultiplier", database.BossHealthPostPlateauMultiplier);
    ReadMember(object, "BossAttackPostPlateauMultiplier", database.BossAttackPostPlateauMultiplier);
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
            ReadMember(entry, "EnemyID", spawn.EnemyID);
            ReadMember(entry, "Template", spawn.Template);
            database.EnemyTemplates.push_back(spawn);
        }
    }
    return database;
}

UserSegmentConfigSO UserSegmentConfigFromJson(const json& object) {
    UserSegmentConfigSO segments;
    ReadMember(object, "name", segments.name);
    ReadMember(object, "Enabled", segments.Enabled);
    ReadList(object, "Rules", segments.Config.Rules, RuleFromJson);
    return segments;
}

LevelConfigSO LevelConfigFromJson(const json& object) {
    LevelConfigSO levels;
    ReadMember(object, "LevelStartLoopCampaign", levels.LevelStartLoopCampaign);
    if (const auto list = object.find("LevelConfigDataList"); list != object.end()) {
        for (const auto& entry : *list) {
            LevelConfigData level;
            ReadMember(entry, "GoldReward", level.GoldReward);
            ReadMember(entry, "LevelIcon", level.LevelIcon);
            ReadMember(entry, "LevelType", level.LevelType);
            levels.LevelConfigDataList.push_back(level);
        }
    }
    levels.Renumber();
    return levels;
}

VersionDataSO VersionDataFromJson(const json& object) {
    VersionDataSO version;
    ReadMember(object, "BundleVersion", version.BundleVersion);
    ReadMember(object, "BundleVersionCode", version.BundleVersionCode);
    return version;
}

MapDatabaseSO MapDatabaseFromJson(const json& object) {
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

EconomyDatabaseSO EconomyDatabaseFromJson(const json& object) {
    EconomyDatabaseSO economy;
    if (const auto list = object.find("EconomyTemplates"); list != object.end()) {
        for (const auto& entry : *list) {
            EconomyControl pickup;
            ReadMember(entry, "name", pickup.name);
            ReadMember(entry, "economyType", pickup.economyType);
            economy.EconomyTemplates.push_back(std::make_shared<EconomyControl>(pickup));
        }
    }
    return economy;
}

}  // namespace game
