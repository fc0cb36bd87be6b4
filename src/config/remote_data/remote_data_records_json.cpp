/*
 * Fills the remote data records from parsed JSON. Each FromJson names its record's members one by
 * one and hands them to Field, which looks the name up and lets the field's type pick a ReadValue
 * overload. Nested records and lists lead back into FromJson for their elements, so one call on a
 * stage reads its waves and their enemies too. Errors travel as json::type_error through all these
 * levels to the caller, and members read before the throw keep their new values.
 */
#include "config/remote_data/remote_data_records_json.h"

#include <type_traits>

namespace game::RemoteData {
namespace {

using nlohmann::json;

// Numbers and flags, or a record held directly. Null throws here, unlike in the overloads below. A
// JSON true read into an int gives 1, and 2.7 read into an int is cut to 2, but a number read into
// a bool throws inside get_to.
template <typename T>
void ReadValue(const json& value, T& out) {
    if constexpr (std::is_arithmetic_v<T>) {
        if (!value.is_number() && !value.is_boolean())
            throw json::type_error::create(302, "expected a number", &value);
        value.get_to(out);
    } else {
        FromJson(value, out);
    }
}

// A value that is neither null nor a string throws from get, so numbers are not turned into text.
void ReadValue(const json& value, Text& out) {
    out = value.is_null() ? Text() : Text(value.get<std::string>());
}

template <typename R>
void ReadValue(const json& value, Nested<R>& out) {
    if (value.is_null()) {
        out.reset();
        return;
    }
    if (!value.is_object()) throw json::type_error::create(302, "expected an object", &value);
    // Read into a local first: if a member throws, the field still holds what it had before.
    R record;
    FromJson(value, record);
    out = std::move(record);
}

template <typename E>
void ReadValue(const json& value, List<E>& out) {
    if (value.is_null()) {
        out.reset();
        return;
    }
    if (!value.is_array()) throw json::type_error::create(302, "expected an array", &value);
    // A fresh list replaces the old one, so reading twice does not append. [] gives a present but
    // empty list, null an absent one.
    out.emplace();
    // Elements are built in place and keep the array's order. For a list of nested records, [{..},
    // null] gives two elements, the second absent, so readers must test an element before using
    // it.
    for (const json& item : value) ReadValue(item, out->emplace_back());
}

// A missing name leaves the field as it was and reports nothing, so a key that differs from the
// data even in case silently keeps the default. The object test also makes a non-object document
// throw.
template <typename T>
void Field(const json& object, const char* name, T& field) {
    if (!object.is_object()) throw json::type_error::create(302, "expected an object", &object);
    if (const auto found = object.find(name); found != object.end()) ReadValue(*found, field);
}

}  // namespace

void FromJson(const json& json, StageWayEnemyDto& r) {
    Field(json, "EnemyID", r.EnemyID);
    Field(json, "EnemyCount", r.EnemyCount);
    Field(json, "DelaySpawn", r.DelaySpawn);
    Field(json, "SpawnInterval", r.SpawnInterval);
    Field(json, "HasExtra", r.HasExtra);
    Field(json, "HealthExtra", r.HealthExtra);
    Field(json, "DamageExtra", r.DamageExtra);
    Field(json, "MovementSpeedExtra", r.MovementSpeedExtra);
    Field(json, "RatePunchExtra", r.RatePunchExtra);
}

void FromJson(const json& json, StageWaveDto& r) {
    Field(json, "WaveID", r.WaveID);
    Field(json, "WaveType", r.WaveType);
    Field(json, "WaveDelay", r.WaveDelay);
    Field(json, "EnemyCountRemain", r.EnemyCountRemain);
    Field(json, "Enemies", r.Enemies);
}

void FromJson(const json& json, StageConfigDto& r) {
    Field(json, "StageID", r.StageID);
    Field(json, "StageName", r.StageName);
    Field(json, "DefaultWaveDelay", r.DefaultWaveDelay);
    Field(json, "AttackDistance", r.AttackDistance);
    Field(json, "StageMultiplier", r.StageMultiplier);
    Field(json, "EnemyHealthMultiplier", r.EnemyHealthMultiplier);
    Field(json, "EnemyDamageMultiplier", r.EnemyDamageMultiplier);
    Field(json, "Waves", r.Waves);
}

void FromJson(const json& json, StageDatabaseDto& r) {
    Field(json, "EnemyHealthStageMultiplier", r.EnemyHealthStageMultiplier);
    Field(json, "EnemyHealthWaveMultiplier", r.EnemyHealthWaveMultiplier);
    Field(json, "EnemyScalingPlateauStage", r.EnemyScalingPlateauStage);
    Field(json, "BossBaseHealth", r.BossBaseHealth);
    Field(json, "BossBaseAttack", r.BossBaseAttack);
    Field(json, "BossHealthPostPlateauMultiplier", r.BossHealthPostPlateauMultiplier);
    Field(json, "BossAttackPostPlateauMultiplier", r.BossAttackPostPlateauMultiplier);
}

void FromJson(const json& json, SegmentStageMultiplierDto& r) {
    Field(json, "StageID", r.StageID);
    Field(json, "StageMultiplier", r.StageMultiplier);
}

void FromJson(const json& json, SegmentRuleDto& r) {
    Field(json, "SegmentName", r.SegmentName);
    Field(json, "StartEnabled", r.StartEnabled);
    Field(json, "StartYear", r.StartYear);
    Field(json, "StartMonth", r.StartMonth);
    Field(json, "StartDay", r.StartDay);
    Field(json, "EndEnabled", r.EndEnabled);
    Field(json, "EndYear", r.EndYear);
    Field(json, "EndMonth", r.EndMonth);
    Field(json, "EndDay", r.EndDay);
    Field(json, "EnemyHealthStageMultiplier", r.EnemyHealthStageMultiplier);
    Field(json, "EnemyHealthWaveMultiplier", r.EnemyHealthWaveMultiplier);
    Field(json, "StageMultipliers", r.StageMultipliers);
}

void FromJson(const json& json, SegmentConfigDto& r) {
    Field(json, "Enabled", r.Enabled);
    Field(json, "Rules", r.Rules);
}

void FromJson(const json& json, EnemyDropDto& r) {
    Field(json, "EconomyType", r.EconomyType);
    Field(json, "Amount", r.Amount);
    Field(json, "DropChance", r.DropChance);
}

// The key here is "ID", while a wave's enemy entry uses "EnemyID". RemoteDataStore::GetEnemy files
// its entries under this value.
void FromJson(const json& json, EnemyStatsDto& r) {
    Field(json, "ID", r.ID);
    Field(json, "Health", r.Health);
    Field(json, "Damage", r.Damage);
    Field(json, "MovementSpeed", r.MovementSpeed);
    Field(json, "RatePunch", r.RatePunch);
    Field(json, "HightForce", r.HightForce);
    Field(json, "AttackRange", r.AttackRange);
    Field(json, "ShieldCharges", r.ShieldCharges);
    Field(json, "Drops", r.Drops);
}

void FromJson(const json& json, EnemyStatsFileDto& r) {
    Field(json, "Enemies", r.Enemies);
}

}  // namespace game::RemoteData
