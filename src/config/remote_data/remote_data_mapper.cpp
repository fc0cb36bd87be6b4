/*
 * Converts stage, segment and enemy data between the nullable records of the data files and the
 * objects the configuration uses, in both directions. The Build methods take a copy of the
 * built-in object, overwrite what the record carries and leave the rest, calling the local helpers
 * for waves, spawn entries and rules. The ToDto overloads walk the same trees the other way. Null
 * list entries are dropped in both directions and nothing is kept between calls. Values pass
 * through without range checks, so a record has to be validated before it gets here.
 */
#include "config/remote_data/remote_data_mapper.h"

#include <string>

namespace game {
namespace {

using namespace RemoteData;

WayEnemy ToWayEnemy(const StageWayEnemyDto& dto) {
    WayEnemy entry;
    entry.EnemyID = dto.EnemyID;
    entry.EnemyCount = dto.EnemyCount;
    entry.DelaySpawn = dto.DelaySpawn;
    entry.SpawnInterval = dto.SpawnInterval;
    // The flag alone decides: with HasExtra false, a stored HealthExtra of 5 is ignored and
    // StatsExtra stays unset. Setting it regardless would blur the difference between no extras
    // and extras of zero.
    if (dto.HasExtra)
        entry.StatsExtra =
            EnemyStatsExtra{dto.HealthExtra, dto.DamageExtra, dto.MovementSpeedExtra, dto.RatePunchExtra};
    return entry;
}

StageEnemyConfig ToWave(const StageWaveDto& dto) {
    StageEnemyConfig wave;
    wave.WaveID = dto.WaveID.value_or("");
    // The number is cast as it stands, so the enum's values must keep matching the numbers stored
    // in the data files.
    wave.WaveType = static_cast<WaveType>(dto.WaveType);
    wave.WaveDelay = dto.WaveDelay;
    wave.EnemyCountRemain = dto.EnemyCountRemain;
    if (dto.Enemies) {
        // An upper bound, since null entries are skipped: three entries with a null in the middle
        // give two, and the third moves up to second place.
        wave.WayEnemies.reserve(dto.Enemies->size());
        for (const auto& entry : *dto.Enemies)
            if (entry) wave.WayEnemies.emplace_back(ToWayEnemy(*entry));
    }
    return wave;
}

UserSegmentRule ToRule(const SegmentRuleDto& dto) {
    UserSegmentRule rule;
    rule.SegmentName = dto.SegmentName.value_or("");
    // Positional, in the order enabled, year, month, day. The numbers are carried over even when
    // that end of the range is disabled.
    rule.StartDate = {dto.StartEnabled, dto.StartYear, dto.StartMonth, dto.StartDay};
    rule.EndDate = {dto.EndEnabled, dto.EndYear, dto.EndMonth, dto.EndDay};
    UserSegmentData data;
    data.EnemyHealthStageMultiplier = dto.EnemyHealthStageMultiplier;
    data.EnemyHealthWaveMultiplier = dto.EnemyHealthWaveMultiplier;
    if (dto.StageMultipliers)
        for (const auto& entry : *dto.StageMultipliers)
            if (entry) data.StageMultipliers.push_back({entry->StageID, entry->StageMultiplier});
    // Data is set on each rule built here, even when the record has no stage list; it then holds
    // just the two health multipliers.
    rule.Data = std::move(data);
    return rule;
}

StageWayEnemyDto ToEntryDto(const WayEnemy& entry) {
    StageWayEnemyDto dto;
    dto.EnemyID = entry.EnemyID;
    dto.EnemyCount = entry.EnemyCount;
    dto.DelaySpawn = entry.DelaySpawn;
    dto.SpawnInterval = entry.SpawnInterval;
    // Mirror of ToWayEnemy: without extras the flag stays false and the four values keep their
    // zeros.
    if (entry.StatsExtra) {
        dto.HasExtra = true;
        dto.HealthExtra = entry.StatsExtra->HealthExtra;
        dto.DamageExtra = entry.StatsExtra->DamageExtra;
        dto.MovementSpeedExtra = entry.StatsExtra->MovementSpeedExtra;
        dto.RatePunchExtra = entry.StatsExtra->RatePunchExtra;
    }
    return dto;
}

StageWaveDto ToWaveDto(const StageEnemyConfig& wave) {
    StageWaveDto dto;
    dto.WaveID = wave.WaveID;
    dto.WaveType = static_cast<int32_t>(wave.WaveType);
    dto.WaveDelay = wave.WaveDelay;
    dto.EnemyCountRemain = wave.EnemyCountRemain;
    // Relies on StageWaveDto's initialiser, which supplies an empty list to append to. A wave
    // without entries is therefore written with an empty list, not a missing one.
    for (const auto& entry : wave.WayEnemies)
        if (entry) dto.Enemies->emplace_back(ToEntryDto(*entry));
    return dto;
}

SegmentRuleDto ToRuleDto(const UserSegmentRule& rule) {
    SegmentRuleDto dto;
    dto.SegmentName = rule.SegmentName;
    dto.StartEnabled = rule.StartDate.Enabled;
    dto.StartYear = rule.StartDate.Year;
    dto.StartMonth = rule.StartDate.Month;
    dto.StartDay = rule.StartDate.Day;
    dto.EndEnabled = rule.EndDate.Enabled;
    dto.EndYear = rule.EndDate.Year;
    dto.EndMonth = rule.EndDate.Month;
    dto.EndDay = rule.EndDate.Day;
    // A rule without Data is written with the record's initial multipliers, 1.25 and 1.1, and no
    // stage entries. ToRule turns that back into a rule that does have Data.
    if (rule.Data) {
        dto.EnemyHealthStageMultiplier = rule.Data->EnemyHealthStageMultiplier;
        dto.EnemyHealthWaveMultiplier = rule.Data->EnemyHealthWaveMultiplier;
        for (const auto& entry : rule.Data->StageMultipliers)
            dto.StageMultipliers->emplace_back(
                SegmentStageMultiplierDto{entry.StageID, entry.StageMultiplier});
    }
    return dto;
}

}  // namespace

std::shared_ptr<StageConfigSO> RemoteDataMapper::BuildStage(const StageConfigDto& dto,
                                                            const StageConfigSO* builtIn) {
    // Starting from a copy keeps the members that the record doesn't carry; without a built-in
    // stage they keep the defaults of StageConfigSO.
    auto stage = builtIn ? std::make_shared<StageConfigSO>(*builtIn) : std::make_shared<StageConfigSO>();
    stage->name = "Stage_" + std::to_string(dto.StageID) + "(Remote)";
    stage->StageID = dto.StageID;
    stage->StageName = dto.StageName.value_or("");
    stage->DefaultWaveDelay = dto.DefaultWaveDelay;
    stage->AttackDistance = dto.AttackDistance;
    stage->StageMultiplier = dto.StageMultiplier;
    stage->EnemyHealthMultiplier = dto.EnemyHealthMultiplier;
    stage->EnemyDamageMultiplier = dto.EnemyDamageMultiplier;
    // The copy brings the built-in waves along, so they are removed first; otherwise the
    // downloaded waves would be added behind them. A record without a wave list leaves the stage
    // with no waves.
    stage->StageEnemyConfigs.clear();
    if (dto.Waves) {
        stage->StageEnemyConfigs.reserve(dto.Waves->size());
        for (const auto& wave : *dto.Waves)
            if (wave) stage->StageEnemyConfigs.emplace_back(ToWave(*wave));
    }
    return stage;
}

// Writes into the object it is given, so the caller must pass a copy and not the built-in
// database. Just these seven constants change; whatever else the clone holds stays.
void RemoteDataMapper::ApplyStageDatabase(StageDatabaseSO& clone, const StageDatabaseDto& dto) {
    clone.EnemyHealthStageMultiplier = dto.EnemyHealthStageMultiplier;
    clone.EnemyHealthWaveMultiplier = dto.EnemyHealthWaveMultiplier;
    clone.EnemyScalingPlateauStage = dto.EnemyScalingPlateauStage;
    clone.BossBaseHealth = dto.BossBaseHealth;
    clone.BossBaseAttack = dto.BossBaseAttack;
    clone.BossHealthPostPlateauMultiplier = dto.BossHealthPostPlateauMultiplier;
    clone.BossAttackPostPlateauMultiplier = dto.BossAttackPostPlateauMultiplier;
}

std::shared_ptr<UserSegmentConfigSO> RemoteDataMapper::BuildSegment(const SegmentConfigDto& dto,
                                                                    const UserSegmentConfigSO* builtIn) {
    auto segments =
        builtIn ? std::make_shared<UserSegmentConfigSO>(*builtIn) : std::make_shared<UserSegmentConfigSO>();
    segments->name = "UserSegmentConfig(Remote)";
    segments->Enabled = dto.Enabled;
    // Starts from an empty rule set so that built-in rules can't mix with downloaded ones. With no
    // rule list in the record, no rules remain, whatever Enabled says.
    segments->Config = UserSegmentConfig{};
    if (dto.Rules) {
        segments->Config.Rules.reserve(dto.Rules->size());
        for (const auto& rule : *dto.Rules)
            if (rule) segments->Config.Rules.emplace_back(ToRule(*rule));
    }
    return segments;
}

// The record's ID is not read: the result keeps the ID of builtIn, so the caller must have paired
// the two by ID beforehand. Each stat below is overwritten, including with zero.
std::shared_ptr<EnemyConfigs> RemoteDataMapper::BuildEnemy(const EnemyStatsDto& dto,
                                                           const EnemyConfigs& builtIn) {
    auto enemy = std::make_shared<EnemyConfigs>(builtIn);
    enemy->name = builtIn.name + "(Remote)";
    enemy->Health = dto.Health;
    enemy->Damage = dto.Damage;
    enemy->MovementSpeed = dto.MovementSpeed;
    enemy->RatePunch = dto.RatePunch;
    enemy->HightForce = dto.HightForce;
    enemy->AttackRange = dto.AttackRange;
    enemy->ShieldCharges = dto.ShieldCharges;
    // Drops are replaced as a whole, never merged: a record without a drop list gives an enemy
    // that drops nothing.
    enemy->EconomyDrops.clear();
    if (dto.Drops)
        for (const auto& drop : *dto.Drops)
            if (drop)
                enemy->EconomyDrops.push_back(
                    {static_cast<EconomyType>(drop->EconomyType), drop->Amount, drop->DropChance});
    return enemy;
}

// The object's name is not stored, because BuildStage makes it again from the StageID: stage 12
// becomes "Stage_12(Remote)".
StageConfigDto RemoteDataMapper::ToDto(const StageConfigSO& stage) {
    StageConfigDto dto;
    dto.StageID = stage.StageID;
    dto.StageName = stage.StageName;
    dto.DefaultWaveDelay = stage.DefaultWaveDelay;
    dto.AttackDistance = stage.AttackDistance;
    dto.StageMultiplier = stage.StageMultiplier;
    dto.EnemyHealthMultiplier = stage.EnemyHealthMultiplier;
    dto.EnemyDamageMultiplier = stage.EnemyDamageMultiplier;
    for (const auto& wave : stage.StageEnemyConfigs)
        if (wave) dto.Waves->emplace_back(ToWaveDto(*wave));
    return dto;
}

StageDatabaseDto RemoteDataMapper::ToDto(const StageDatabaseSO& database) {
    // Filled by position, so this order must follow the declaration order in StageDatabaseDto.
    // Swapping two of the floats would still compile and silently exchange their values.
    return {database.EnemyHealthStageMultiplier,
            database.EnemyHealthWaveMultiplier,
            database.EnemyScalingPlateauStage,
            database.BossBaseHealth,
            database.BossBaseAttack,
            database.BossHealthPostPlateauMultiplier,
            database.BossAttackPostPlateauMultiplier};
}

SegmentConfigDto RemoteDataMapper::ToDto(const UserSegmentConfigSO& segments) {
    SegmentConfigDto dto;
    dto.Enabled = segments.Enabled;
    for (const auto& rule : segments.Config.Rules)
        if (rule) dto.Rules->emplace_back(ToRuleDto(*rule));
    return dto;
}

// Writes the ID, unlike BuildEnemy, which doesn't read it: it is what tells a reader which enemy
// the stats belong to.
EnemyStatsDto RemoteDataMapper::ToDto(const EnemyConfigs& enemy) {
    EnemyStatsDto dto;
    dto.ID = enemy.ID;
    dto.Health = enemy.Health;
    dto.Damage = enemy.Damage;
    dto.MovementSpeed = enemy.MovementSpeed;
    dto.RatePunch = enemy.RatePunch;
    dto.HightForce = enemy.HightForce;
    dto.AttackRange = enemy.AttackRange;
    dto.ShieldCharges = enemy.ShieldCharges;
    for (const auto& drop : enemy.EconomyDrops)
        dto.Drops->emplace_back(
            EnemyDropDto{static_cast<int32_t>(drop.EconomyType), drop.Amount, drop.DropChance});
    return dto;
}

}  // namespace game
