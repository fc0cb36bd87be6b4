/*
 * Defines the records for stages, the stage database, user segments and enemy stats, from the
 * outer record of a kind down to its nested entries. Each record names its form and has a Describe
 * method that hands its members, with their names, to a visitor, so the code that handles records
 * needs no knowledge of the single types. Texts, lists and list entries can be missing, which is
 * why RemoteDataMapper tests them before use. A new member has to be added both as a field and in
 * Describe, or visitors never see it.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "data/records/record_types.h"

// The records held by the downloaded data files, all in the length-prefixed form. Member initialisers are
// the values of a record made by the program; a decoded record takes zero values for members it lacks.
namespace game::RemoteData {

// One spawn entry of a wave; always 43 bytes.
struct StageWayEnemyDto {
    // The values take 33 bytes: eight members of four bytes and one bool. The other 10 of the 43
    // match one byte for each of the nine members plus one for the record.
    int32_t EnemyID = 0;
    int32_t EnemyCount = 0;
    float DelaySpawn = 0;
    float SpawnInterval = 0;
    // Tells whether the four values below count. They are stored either way, which keeps the size
    // fixed.
    bool HasExtra = false;
    float HealthExtra = 0;
    float DamageExtra = 0;
    float MovementSpeedExtra = 0;
    float RatePunchExtra = 0;

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    // Self is deduced from the argument, so the same member list can serve a const record that is
    // read and a mutable one that is filled.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("EnemyID", self.EnemyID);
        v.Member("EnemyCount", self.EnemyCount);
        v.Member("DelaySpawn", self.DelaySpawn);
        v.Member("SpawnInterval", self.SpawnInterval);
        v.Member("HasExtra", self.HasExtra);
        v.Member("HealthExtra", self.HealthExtra);
        v.Member("DamageExtra", self.DamageExtra);
        v.Member("MovementSpeedExtra", self.MovementSpeedExtra);
        v.Member("RatePunchExtra", self.RatePunchExtra);
    }
    // Compares member by member, floats exactly and without tolerance; a record holding a NaN is
    // not even equal to itself.
    bool operator==(const StageWayEnemyDto&) const = default;
};

// One wave of a stage, with its spawn entries in order.
struct StageWaveDto {
    Text WaveID;
    int32_t WaveType = 0;  // 0 Enemy, 1 Elite, 2 MiniBoss, 3 Boss
    float WaveDelay = 0;
    // A wave made by the program starts with 4, while one decoded without this member holds 0, and
    // the mapper passes that 0 on.
    int32_t EnemyCountRemain = 4;
    // Starts as an empty list, not a missing one, because the mapper appends to it without a
    // check. A decoded list may still be missing.
    List<Nested<StageWayEnemyDto>> Enemies = std::vector<Nested<StageWayEnemyDto>>{};

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("WaveID", self.WaveID);
        v.Member("WaveType", self.WaveType);
        v.Member("WaveDelay", self.WaveDelay);
        v.Member("EnemyCountRemain", self.EnemyCountRemain);
        v.Member("Enemies", self.Enemies);
    }
    bool operator==(const StageWaveDto&) const = default;
};

// One stage with its waves. The mapper copies each scalar over the built-in stage, so a member
// lacking in a file arrives as zero and does not fall back to the built-in value.
struct StageConfigDto {
    int32_t StageID = 0;
    Text StageName;
    float DefaultWaveDelay = 0;
    // This and the multipliers below are non-zero only in records made by the program: a decoded
    // stage that lacks AttackDistance gets 0, not 1.5.
    float AttackDistance = 1.5f;
    float StageMultiplier = 1.5f;
    float EnemyHealthMultiplier = 1;
    float EnemyDamageMultiplier = 1;
    // The order of the entries is the order of the waves in the built stage; null entries are left
    // out there.
    List<Nested<StageWaveDto>> Waves = std::vector<Nested<StageWaveDto>>{};

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("StageID", self.StageID);
        v.Member("StageName", self.StageName);
        v.Member("DefaultWaveDelay", self.DefaultWaveDelay);
        v.Member("AttackDistance", self.AttackDistance);
        v.Member("StageMultiplier", self.StageMultiplier);
        v.Member("EnemyHealthMultiplier", self.EnemyHealthMultiplier);
        v.Member("EnemyDamageMultiplier", self.EnemyDamageMultiplier);
        v.Member("Waves", self.Waves);
    }
    bool operator==(const StageConfigDto&) const = default;
};

// The stage database's constants; always 36 bytes.
struct StageDatabaseDto {
    // The mapper's ToDto fills this struct by position, so moving a member here means moving it
    // there too.
    float EnemyHealthStageMultiplier = 1.25f;
    float EnemyHealthWaveMultiplier = 1.1f;
    int32_t EnemyScalingPlateauStage = 0;
    float BossBaseHealth = 200;
    float BossBaseAttack = 20;
    float BossHealthPostPlateauMultiplier = 1.08f;
    float BossAttackPostPlateauMultiplier = 1;

    // Seven members of four bytes make 28; one byte for each member and one for the record bring
    // it to the 36 stated above.
    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("EnemyHealthStageMultiplier", self.EnemyHealthStageMultiplier);
        v.Member("EnemyHealthWaveMultiplier", self.EnemyHealthWaveMultiplier);
        v.Member("EnemyScalingPlateauStage", self.EnemyScalingPlateauStage);
        v.Member("BossBaseHealth", self.BossBaseHealth);
        v.Member("BossBaseAttack", self.BossBaseAttack);
        v.Member("BossHealthPostPlateauMultiplier", self.BossHealthPostPlateauMultiplier);
        v.Member("BossAttackPostPlateauMultiplier", self.BossAttackPostPlateauMultiplier);
    }
    bool operator==(const StageDatabaseDto&) const = default;
};

// Sets the multiplier of one stage inside a segment rule. Nothing here prevents two entries with
// the same StageID; the mapper keeps both, in order.
struct SegmentStageMultiplierDto {
    int32_t StageID = 0;
    float StageMultiplier = 1.5f;

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("StageID", self.StageID);
        v.Member("StageMultiplier", self.StageMultiplier);
    }
    bool operator==(const SegmentStageMultiplierDto&) const = default;
};

// One segment rule; the day range is inclusive at both ends.
struct SegmentRuleDto {
    Text SegmentName;
    // Each end of the range has its own flag, so a rule can be open at one end. With the flag off,
    // the three numbers after it are still stored and mapped.
    bool StartEnabled = false;
    int32_t StartYear = 0;
    int32_t StartMonth = 0;
    int32_t StartDay = 0;
    bool EndEnabled = false;
    int32_t EndYear = 0;
    int32_t EndMonth = 0;
    int32_t EndDay = 0;
    // Also what a rule without segment data is written with, since the mapper then leaves both
    // multipliers untouched.
    float EnemyHealthStageMultiplier = 1.25f;
    float EnemyHealthWaveMultiplier = 1.1f;
    List<Nested<SegmentStageMultiplierDto>> StageMultipliers =
        std::vector<Nested<SegmentStageMultiplierDto>>{};

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("SegmentName", self.SegmentName);
        v.Member("StartEnabled", self.StartEnabled);
        v.Member("StartYear", self.StartYear);
        v.Member("StartMonth", self.StartMonth);
        v.Member("StartDay", self.StartDay);
        v.Member("EndEnabled", self.EndEnabled);
        v.Member("EndYear", self.EndYear);
        v.Member("EndMonth", self.EndMonth);
        v.Member("EndDay", self.EndDay);
        v.Member("EnemyHealthStageMultiplier", self.EnemyHealthStageMultiplier);
        v.Member("EnemyHealthWaveMultiplier", self.EnemyHealthWaveMultiplier);
        v.Member("StageMultipliers", self.StageMultipliers);
    }
    bool operator==(const SegmentRuleDto&) const = default;
};

// The whole segment configuration: a switch and the ordered rules. The mapper replaces all
// built-in rules with these.
struct SegmentConfigDto {
    // True only for a record made by the program; a file that lacks the member decodes to false.
    bool Enabled = true;
    List<Nested<SegmentRuleDto>> Rules = std::vector<Nested<SegmentRuleDto>>{};

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Enabled", self.Enabled);
        v.Member("Rules", self.Rules);
    }
    bool operator==(const SegmentConfigDto&) const = default;
};

struct EnemyDropDto {
    // Holds the number of the EconomyType enum, cast both ways without translation, so renumbering
    // the enum would change the meaning of existing files.
    int32_t EconomyType = 0;
    float Amount = 0;
    // A value of 25 means one drop in four on average; 0.25 would mean one in 400.
    float DropChance = 0;  // percent, 0 to 100

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("EconomyType", self.EconomyType);
        v.Member("Amount", self.Amount);
        v.Member("DropChance", self.DropChance);
    }
    bool operator==(const EnemyDropDto&) const = default;
};

// The stats of one enemy. All scalars start at zero, so here a new record and a decoded one with
// missing members agree on them.
struct EnemyStatsDto {
    // Pairs the entry with its built-in enemy; BuildEnemy leaves that matching to its caller.
    int32_t ID = 0;
    float Health = 0;
    float Damage = 0;
    float MovementSpeed = 0;
    float RatePunch = 0;
    float HightForce = 0;
    float AttackRange = 0;
    int32_t ShieldCharges = 0;
    // Missing and empty mean the same to BuildEnemy: the enemy ends up without drops, even if the
    // built-in one has some.
    List<Nested<EnemyDropDto>> Drops = std::vector<Nested<EnemyDropDto>>{};

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("ID", self.ID);
        v.Member("Health", self.Health);
        v.Member("Damage", self.Damage);
        v.Member("MovementSpeed", self.MovementSpeed);
        v.Member("RatePunch", self.RatePunch);
        v.Member("HightForce", self.HightForce);
        v.Member("AttackRange", self.AttackRange);
        v.Member("ShieldCharges", self.ShieldCharges);
        v.Member("Drops", self.Drops);
    }
    bool operator==(const EnemyStatsDto&) const = default;
};

// Wraps the stats of several enemies in one record. The mapper converts single entries, so the
// holder of this record walks the list, skips nulls and finds the built-in enemy for each ID.
struct EnemyStatsFileDto {
    List<Nested<EnemyStatsDto>> Enemies = std::vector<Nested<EnemyStatsDto>>{};

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Enemies", self.Enemies);
    }
    bool operator==(const EnemyStatsFileDto&) const = default;
};

}  // namespace game::RemoteData
