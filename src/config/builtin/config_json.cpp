#include "config/builtin/config_json.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using nlohmann::json;

template <typename T>
void Read(const json& object, const char* key, T& field) {
    if (const auto found = object.find(key); found != object.end()) found->get_to(field);
}

template <typename Enum>
void ReadEnum(const json& object, const char* key, Enum& field) {
    if (const auto found = object.find(key); found != object.end())
        field = static_cast<Enum>(found->get<int>());
}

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
    Read(object, "HealthExtra", extra.HealthExtra);
    Read(object, "DamageExtra", extra.DamageExtra);
    Read(object, "MovementSpeedExtra", extra.MovementSpeedExtra);
    Read(object, "RatePunchExtra", extra.RatePunchExtra);
    return extra;
}

WayEnemy WayEnemyFromJson(const json& object) {
    WayEnemy entry;
    Read(object, "EnemyID", entry.EnemyID);
    Read(object, "EnemyCount", entry.EnemyCount);
    Read(object, "DelaySpawn", entry.DelaySpawn);
    Read(object, "SpawnInterval", entry.SpawnInterval);
    if (const auto extra = object.find("StatsExtra"); extra != object.end() && !extra->is_null())
        entry.StatsExtra = ExtraFromJson(*extra);
    return entry;
}

StageEnemyConfig WaveFromJson(const json& object) {
    StageEnemyConfig wave;
    Read(object, "WaveID", wave.WaveID);
    ReadEnum(object, "WaveType", wave.WaveType);
    Read(object, "WaveDelay", wave.WaveDelay);
    Read(object, "EnemyCountRemain", wave.EnemyCountRemain);
    ReadList(object, "WayEnemies", wave.WayEnemies, WayEnemyFromJson);
    return wave;
}

EnemyConfigs EnemyFromJson(const json& object) {
    EnemyConfigs enemy;
    Read(object, "name", enemy.name);
    Read(object, "ID", enemy.ID);
    Read(object, "Health", enemy.Health);
    Read(object, "Damage", enemy.Damage);
    Read(object, "MovementSpeed", enemy.MovementSpeed);
    Read(object, "RatePunch", enemy.RatePunch);
    Read(object, "HightForce", enemy.HightForce);
    Read(object, "AttackRange", enemy.AttackRange);
    Read(object, "ShieldCharges", enemy.ShieldCharges);
    if (const auto drops = object.find("EconomyDrops"); drops != object.end()) {
        for (const auto& entry : *drops) {
            EnemyEconomyDrop drop;
            ReadEnum(entry, "EconomyType", drop.EconomyType);
            Read(entry, "Amount", drop.Amount);
            Read(entry, "DropChance", drop.DropChance);
            enemy.EconomyDrops.push_back(drop);
        }
    }
    Read(object, "ProjectileAttackDefinition", enemy.ProjectileAttackDefinition);
    Read(object, "AttackStatusEffect", enemy.AttackStatusEffect);
    Read(object, "BossSkills", enemy.BossSkills);
    Read(object, "BossPattern", enemy.BossPattern);
    return enemy;
}

UserSegmentDate DateFromJson(const json& object) {
    UserSegmentDate date;
    Read(object, "Enabled", date.Enabled);
    Read(object, "Year", date.Year);
    Read(object, "Month", date.Month);
    Read(object, "Day", date.Day);
    return date;
}

UserSegmentRule RuleFromJson(const json& object) {
    UserSegmentRule rule;
    Read(object, "SegmentName", rule.SegmentName);
    if (const auto start = object.find("StartDate"); start != object.end())
        rule.StartDate = DateFromJson(*start);
    if (const auto end = object.find("EndDate"); end != object.end()) rule.EndDate = DateFromJson(*end);
    if (const auto data = object.find("Data"); data != object.end() && data->is_object()) {
        Read(*data, "EnemyHealthStageMultiplier", rule.Data->EnemyHealthStageMultiplier);
        Read(*data, "EnemyHealthWaveMultiplier", rule.Data->EnemyHealthWaveMultiplier);
        if (const auto overrides = data->find("StageMultipliers"); overrides != data->end()) {
            for (const auto& entry : *overrides) {
                StageMultiplierOverride stageOverride;
                Read(entry, "StageID", stageOverride.StageID);
                Read(entry, "StageMultiplier", stageOverride.StageMultiplier);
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
    Read(object, "name", stage.name);
    Read(object, "StageID", stage.StageID);
    Read(object, "StageName", stage.StageName);
    Read(object, "DefaultWaveDelay", stage.DefaultWaveDelay);
    ReadList(object, "StageEnemyConfigs", stage.StageEnemyConfigs, WaveFromJson);
    Read(object, "AttackDistance", stage.AttackDistance);
    Read(object, "StageMultiplier", stage.StageMultiplier);
    Read(object, "EnemyHealthMultiplier", stage.EnemyHealthMultiplier);
    Read(object, "EnemyDamageMultiplier", stage.EnemyDamageMultiplier);
    return stage;
}

StageDatabaseSO StageDatabaseFromJson(const json& object) {
    StageDatabaseSO database;
    Read(object, "name", database.name);
    Read(object, "EnemyHealthStageMultiplier", database.EnemyHealthStageMultiplier);
    Read(object, "EnemyHealthWaveMultiplier", database.EnemyHealthWaveMultiplier);
    Read(object, "EnemyScalingPlateauStage", database.EnemyScalingPlateauStage);
    Read(object, "BossBaseHealth", database.BossBaseHealth);
    Read(object, "BossBaseAttack", database.BossBaseAttack);
    Read(object, "BossHealthPostPlateauMultiplier", database.BossHealthPostPlateauMultiplier);
    Read(object, "BossAttackPostPlateauMultiplier", database.BossAttackPostPlateauMultiplier);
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
            Read(entry, "EnemyID", spawn.EnemyID);
            Read(entry, "Template", spawn.Template);
            database.EnemyTemplates.push_back(spawn);
        }
    }
    return database;
}

UserSegmentConfigSO UserSegmentConfigFromJson(const json& object) {
    UserSegmentConfigSO segments;
    Read(object, "name", segments.name);
    Read(object, "Enabled", segments.Enabled);
    ReadList(object, "Rules", segments.Config.Rules, RuleFromJson);
    return segments;
}

LevelConfigSO LevelConfigFromJson(const json& object) {
    LevelConfigSO levels;
    Read(object, "LevelStartLoopCampaign", levels.LevelStartLoopCampaign);
    if (const auto list = object.find("LevelConfigDataList"); list != object.end()) {
        for (const auto& entry : *list) {
            LevelConfigData level;
            Read(entry, "GoldReward", level.GoldReward);
            Read(entry, "LevelIcon", level.LevelIcon);
            ReadEnum(entry, "LevelType", level.LevelType);
            levels.LevelConfigDataList.push_back(level);
        }
    }
    levels.Renumber();
    return levels;
}

MapDatabaseSO MapDatabaseFromJson(const json& object) {
    MapDatabaseSO maps;
    maps._defaultMapTemplate = MapFromJson(object, "DefaultMapTemplate");
    if (const auto list = object.find("StageMaps"); list != object.end()) {
        for (const auto& entry : *list) {
            StageMapEntry stageMap;
            Read(entry, "StageID", stageMap.StageID);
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
            Read(entry, "name", pickup.name);
            ReadEnum(entry, "economyType", pickup.economyType);
            economy.EconomyTemplates.push_back(std::make_shared<EconomyControl>(pickup));
        }
    }
    return economy;
}

}  // namespace game
