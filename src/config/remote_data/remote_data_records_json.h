#pragma once

#include <nlohmann/json.hpp>

#include "config/remote_data/remote_data_records.h"

namespace game::RemoteData {

// A record from a JSON object whose member names are the record's: a member left out keeps the new
// record's value, null makes a text, list or nested record absent. Throws nlohmann::json::exception on a
// value of the wrong type.
void FromJson(const nlohmann::json& json, StageWayEnemyDto& record);
void FromJson(const nlohmann::json& json, StageWaveDto& record);
void FromJson(const nlohmann::json& json, StageConfigDto& record);
void FromJson(const nlohmann::json& json, StageDatabaseDto& record);
void FromJson(const nlohmann::json& json, SegmentStageMultiplierDto& record);
void FromJson(const nlohmann::json& json, SegmentRuleDto& record);
void FromJson(const nlohmann::json& json, SegmentConfigDto& record);
void FromJson(const nlohmann::json& json, EnemyDropDto& record);
void FromJson(const nlohmann::json& json, EnemyStatsDto& record);
void FromJson(const nlohmann::json& json, EnemyStatsFileDto& record);

}  // namespace game::RemoteData
