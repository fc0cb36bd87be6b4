/*
 * Names the remote data files and decides whether their bytes may be used. KindOf maps a file name
 * to a kind, Validate picks the matching decoder, and each decoder runs SafeDecode and then a
 * check of the decoded record through Checked. A check answers an error text or none, and Within
 * puts the place in front of it as the error travels outwards, for example "wave 2: entry 0:
 * EnemyCount out of range". The one piece of shared state is the build enemy source, set through
 * SetBuildEnemySource and read when a stage is checked or EnemyExistsInBuild is asked.
 */
#include "config/remote_data/remote_data_files.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "config/economy_type.h"
#include "config/stage_config.h"

namespace game {
namespace {

using namespace RemoteData;

// A function-local static is built on first use, so the source can be set or read during static
// initialisation of other translation units.
BuildEnemySource& EnemySource() {
    static BuildEnemySource source;
    return source;
}

// None when there is nothing to check against.
std::optional<BuildEnemyDatabase> CurrentBuildEnemies() {
    // Bound by reference: the source itself is asked anew on each call, so its answer is not
    // cached here.
    const BuildEnemySource& source = EnemySource();
    if (!source) return std::nullopt;
    return source();
}

using Error = std::optional<std::string>;

// Both bounds inclusive; NaN and infinities are outside every range.
bool IsWithin(float value, float low, float high) {
    return std::isfinite(value) && value >= low && value <= high;
}

// Downloaded data is outside input: every number it brings is checked, the ones with no range of their own
// at least for being finite, so that no NaN or infinity reaches the configuration. Each check names the
// field it refuses.
Error Finite(const char* field, float value) {
    if (std::isfinite(value)) return std::nullopt;
    return std::string(field) + " is not a finite number";
}

// Has no upper bound, but the finite test still refuses infinity, which the comparison with low
// alone would let through.
Error AtLeast(const char* field, float value, float low) {
    if (std::isfinite(value) && value >= low) return std::nullopt;
    return std::string(field) + " out of range";
}

// Both ends are allowed: with the default low, 1 and 1000 pass while 0.5 is refused. Callers whose
// multiplier may also weaken something pass a smaller low.
Error Multiplier(const char* field, float value, float low = 1.0f) {
    if (IsWithin(value, low, RemoteDataFiles::MaxMultiplier)) return std::nullopt;
    return std::string(field) + " out of range";
}

// Relies on the enumerators running from 0 to last without gaps. An enumerator added after the one
// a caller passes as last is refused until that caller is changed.
Error Enumerated(const char* field, int32_t value, int32_t last) {
    if (value >= 0 && value <= last) return std::nullopt;
    return std::string(field) + " " + std::to_string(value) + " is not a known value";
}

// The first error of the list, or none.
Error FirstOf(std::initializer_list<Error> checks) {
    // The checks have all been evaluated by the time this loop runs, so the order of the list
    // decides which error is reported, not which checks are made. A check that depends on an
    // earlier one passing cannot share a list with it.
    for (const Error& check : checks)
        if (check) return check;
    return std::nullopt;
}

// Passes none through untouched, so callers can wrap a check without first looking at its result.
Error Within(const std::string& where, Error error) {
    if (!error) return error;
    return where + ": " + *error;
}

Error CheckEntry(const StageWayEnemyDto& entry) {
    // Zero enemies and exactly MaxEnemyCount are both accepted.
    if (entry.EnemyCount < 0 || entry.EnemyCount > RemoteDataFiles::MaxEnemyCount)
        return "EnemyCount out of range";
    // Delays cannot be negative, while the Extra values may be, since they are tested for being
    // finite and nothing more.
    return FirstOf({AtLeast("DelaySpawn", entry.DelaySpawn, 0),
                    AtLeast("SpawnInterval", entry.SpawnInterval, 0),
                    Finite("HealthExtra", entry.HealthExtra), Finite("DamageExtra", entry.DamageExtra),
                    Finite("MovementSpeedExtra", entry.MovementSpeedExtra),
                    Finite("RatePunchExtra", entry.RatePunchExtra)});
}

// Checks the wave's own numbers first and then its entries in order, stopping at the first error.
Error CheckWave(const StageWaveDto& wave, const std::optional<BuildEnemyDatabase>& buildEnemies) {
    if (Error error = FirstOf({Enumerated("WaveType", wave.WaveType, static_cast<int32_t>(WaveType::Boss)),
                               Finite("WaveDelay", wave.WaveDelay)}))
        return error;
    // A wave without an enemy list is valid.
    if (!wave.Enemies) return std::nullopt;
    for (size_t index = 0; index < wave.Enemies->size(); ++index) {
        const auto& entry = (*wave.Enemies)[index];
        // A null entry is skipped but still counted, so the index in an error text is the position
        // in the file's list.
        if (!entry) continue;
        if (Error error = Within("entry " + std::to_string(index), CheckEntry(*entry))) return error;
        // Without a database every EnemyID is accepted at this point.
        if (buildEnemies && !buildEnemies->CanSpawn(entry->EnemyID))
            return "uses EnemyID " + std::to_string(entry->EnemyID) + " that this build cannot spawn";
    }
    return std::nullopt;
}

Error CheckStage(int32_t stageId, const StageConfigDto& stage, bool checkBuildEnemies) {
    // Ties the content to the name it was stored under: a record of stage 8 saved as stage 7 is
    // refused even though it decodes.
    if (stage.StageID != stageId)
        return "StageID " + std::to_string(stage.StageID) + " does not match file name " +
               std::to_string(stageId);
    // The null test has to come first, as the other two read the list. From 1 to MaxWaves waves
    // are allowed, so 300 pass and 301 do not.
    if (!stage.Waves || stage.Waves->empty() ||
        stage.Waves->size() > static_cast<size_t>(RemoteDataFiles::MaxWaves))
        return "wave count out of range";
    // The two enemy multipliers may go down to 0.01 and so weaken enemies, whereas StageMultiplier
    // starts at 1.
    if (Error error = FirstOf({Finite("DefaultWaveDelay", stage.DefaultWaveDelay),
                               Finite("AttackDistance", stage.AttackDistance),
                               Multiplier("StageMultiplier", stage.StageMultiplier),
                               Multiplier("EnemyHealthMultiplier", stage.EnemyHealthMultiplier, 0.01f),
                               Multiplier("EnemyDamageMultiplier", stage.EnemyDamageMultiplier, 0.01f)}))
        return error;
    // Fetched once for the whole stage, so its waves are judged against the same database. When
    // the caller asks for no build check, the source is not called at all.
    const auto buildEnemies = checkBuildEnemies ? CurrentBuildEnemies() : std::nullopt;
    for (size_t index = 0; index < stage.Waves->size(); ++index) {
        const auto& wave = (*stage.Waves)[index];
        if (!wave) continue;
        if (Error error = Within("wave " + std::to_string(index), CheckWave(*wave, buildEnemies)))
            return error;
    }
    return std::nullopt;
}

// The plateau stage is an integer and needs just a sign test. The two post-plateau multipliers
// must be at least 1 but, unlike the stage and wave multipliers, are not capped by MaxMultiplier.
Error CheckStageDb(const StageDatabaseDto& db) {
    if (db.EnemyScalingPlateauStage < 0) return "EnemyScalingPlateauStage out of range";
    return FirstOf({Multiplier("EnemyHealthStageMultiplier", db.EnemyHealthStageMultiplier),
                    Multiplier("EnemyHealthWaveMultiplier", db.EnemyHealthWaveMultiplier),
                    AtLeast("BossBaseHealth", db.BossBaseHealth, 0),
                    AtLeast("BossBaseAttack", db.BossBaseAttack, 0),
                    AtLeast("BossHealthPostPlateauMultiplier", db.BossHealthPostPlateauMultiplier, 1),
                    AtLeast("BossAttackPostPlateauMultiplier", db.BossAttackPostPlateauMultiplier, 1)});
}

Error CheckRule(const SegmentRuleDto& rule) {
    if (Error error = FirstOf({Multiplier("EnemyHealthStageMultiplier", rule.EnemyHealthStageMultiplier),
                               Multiplier("EnemyHealthWaveMultiplier", rule.EnemyHealthWaveMultiplier)}))
        return error;
    if (!rule.StageMultipliers) return std::nullopt;
    // Null entries are skipped, and the first bad multiplier ends the loop.
    for (const auto& entry : *rule.StageMultipliers)
        if (entry)
            if (Error error = Multiplier("StageMultiplier", entry->StageMultiplier)) return error;
    return std::nullopt;
}

// Diamond serves as the highest known EconomyType, so that bound has to move when a later
// enumerator is added.
Error CheckDrop(const EnemyDropDto& drop) {
    return FirstOf({Enumerated("EconomyType", drop.EconomyType, static_cast<int32_t>(EconomyType::Diamond)),
                    Finite("Amount", drop.Amount), Finite("DropChance", drop.DropChance)});
}

// Health, damage, speed and punch rate must not be negative. HightForce and AttackRange may take
// either sign, and an enemy without a drop list is valid.
Error CheckEnemy(const EnemyStatsDto& stats) {
    if (stats.ShieldCharges < 0) return "ShieldCharges out of range";
    if (Error error = FirstOf(
            {AtLeast("Health", stats.Health, 0), AtLeast("Damage", stats.Damage, 0),
             AtLeast("MovementSpeed", stats.MovementSpeed, 0), AtLeast("RatePunch", stats.RatePunch, 0),
             Finite("HightForce", stats.HightForce), Finite("AttackRange", stats.AttackRange)}))
        return error;
    if (!stats.Drops) return std::nullopt;
    for (size_t index = 0; index < stats.Drops->size(); ++index) {
        const auto& drop = (*stats.Drops)[index];
        if (drop)
            if (Error error = Within("drop " + std::to_string(index), CheckDrop(*drop))) return error;
    }
    return std::nullopt;
}

// Keeps the record when it passes `check` (which answers the error text, or none).
template <typename T, typename Check>
std::optional<T> Checked(std::optional<T> record, std::optional<std::string>& error, Check check) {
    // The decoder has already filled in error here, so it is left alone. Running the check first
    // would need a record that does not exist.
    if (!record) return record;
    // Overwrites error in both cases, which keeps the pair consistent: a record comes back with no
    // error, or none comes back with a text.
    error = check(*record);
    if (error) return std::nullopt;
    return record;
}

}  // namespace

std::string RemoteDataFiles::StageFile(int32_t stageId) {
    return StagePrefix + std::to_string(stageId) + Extension;
}

// Inverse of StageFile: "Remote_Stage_12.bytes" gives 12. On failure stageId is 0, which is not a
// valid stage.
bool RemoteDataFiles::TryGetStageId(std::string_view fileName, int32_t& stageId) {
    stageId = 0;
    const std::string_view prefix = StagePrefix, extension = Extension;
    // The size must exceed prefix plus extension, 13 + 6 characters, so "Remote_Stage_.bytes" with
    // its 19 is refused. This guarantees at least one character between them, which the call to
    // front() below needs.
    if (fileName.size() <= prefix.size() + extension.size() || !fileName.starts_with(prefix) ||
        !fileName.ends_with(extension))
        return false;
    const std::string_view digits =
        fileName.substr(prefix.size(), fileName.size() - prefix.size() - extension.size());
    // Refuses a sign before parsing, since from_chars would accept a leading minus.
    if (digits.front() < '0' || digits.front() > '9') return false;
    int32_t value = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // All the characters must be consumed and the value must fit: "12x" stops early, 2147483648
    // overflows int32_t, and 0 is not a stage.
    if (failure != std::errc{} || end != digits.data() + digits.size() || value <= 0) return false;
    stageId = value;
    return true;
}

// Keeps the name a single path component: separators, a drive colon and ".." are refused, so
// joining it to a folder cannot lead elsewhere. It says nothing about the kind: "Remote_.bytes"
// passes here and is Unknown to KindOf.
bool RemoteDataFiles::IsSafeName(std::string_view fileName) {
    return !fileName.empty() && fileName.starts_with(Prefix) && fileName.ends_with(Extension) &&
           fileName.find_first_of("/\\:") == std::string_view::npos &&
           fileName.find("..") == std::string_view::npos;
}

// The stage database name cannot be mistaken for a stage, because StagePrefix ends in an
// underscore where "Remote_StageDb.bytes" has a D. The version list is Unknown, as its extension
// is not ".bytes".
RemoteDataKind RemoteDataFiles::KindOf(std::string_view fileName) {
    if (!IsSafeName(fileName)) return RemoteDataKind::Unknown;
    if (fileName == StageDbFile) return RemoteDataKind::StageDb;
    if (fileName == SegmentFile) return RemoteDataKind::Segment;
    if (fileName == EnemyFile) return RemoteDataKind::Enemy;
    int32_t stageId = 0;
    if (TryGetStageId(fileName, stageId)) return RemoteDataKind::Stage;
    return RemoteDataKind::Unknown;
}

bool RemoteDataFiles::IsCore(RemoteDataKind kind) {
    return kind == RemoteDataKind::StageDb || kind == RemoteDataKind::Segment ||
           kind == RemoteDataKind::Enemy;
}

// Decodes the whole file and throws the record away. Stages are checked here against the build's
// enemies as well, which direct callers of DecodeStage may switch off.
bool RemoteDataFiles::Validate(std::string_view fileName, std::span<const uint8_t> bytes,
                               std::optional<std::string>& error) {
    error.reset();
    switch (KindOf(fileName)) {
        case RemoteDataKind::Stage: {
            int32_t stageId = 0;
            // Cannot fail here, because KindOf answered Stage on the strength of this same call.
            TryGetStageId(fileName, stageId);
            return DecodeStage(stageId, bytes, true, error).has_value();
        }
        case RemoteDataKind::StageDb:
            return DecodeStageDb(bytes, error).has_value();
        case RemoteDataKind::Segment:
            return DecodeSegments(bytes, error).has_value();
        case RemoteDataKind::Enemy:
            return DecodeEnemies(bytes, error).has_value();
        case RemoteDataKind::Unknown:
            break;
    }
    error = "unknown file";
    return false;
}

// The caller gives the expected stage number, and a record that carries another one is refused.
std::optional<StageConfigDto> RemoteDataFiles::DecodeStage(int32_t stageId, std::span<const uint8_t> bytes,
                                                           bool checkBuildEnemies,
                                                           std::optional<std::string>& error) {
    return Checked(SafeDecode<StageConfigDto>(bytes, error), error, [&](const StageConfigDto& stage) {
        return CheckStage(stageId, stage, checkBuildEnemies);
    });
}

std::optional<StageDatabaseDto> RemoteDataFiles::DecodeStageDb(std::span<const uint8_t> bytes,
                                                               std::optional<std::string>& error) {
    return Checked(SafeDecode<StageDatabaseDto>(bytes, error), error, CheckStageDb);
}

std::optional<SegmentConfigDto> RemoteDataFiles::DecodeSegments(std::span<const uint8_t> bytes,
                                                                std::optional<std::string>& error) {
    return Checked(
        SafeDecode<SegmentConfigDto>(bytes, error), error, [](const SegmentConfigDto& config) -> Error {
            // No rule list is valid and null rules are skipped, so an empty segment configuration
            // passes.
            if (!config.Rules) return std::nullopt;
            for (const auto& rule : *config.Rules)
                if (rule)
                    if (Error fault =
                            Within("segment rule '" + rule->SegmentName.value_or("") + "'", CheckRule(*rule)))
                        return fault;
            return std::nullopt;
        });
}

std::optional<EnemyStatsFileDto> RemoteDataFiles::DecodeEnemies(std::span<const uint8_t> bytes,
                                                                std::optional<std::string>& error) {
    return Checked(SafeDecode<EnemyStatsFileDto>(bytes, error), error,
                   [](const EnemyStatsFileDto& file) -> Error {
                       // Stricter than the segment file: a missing list or a single null entry
                       // refuses the whole file.
                       if (!file.Enemies) return "no enemy list";
                       for (const auto& entry : *file.Enemies) {
                           if (!entry) return "missing enemy stats entry";
                           if (Error fault = Within("enemy " + std::to_string(entry->ID), CheckEnemy(*entry)))
                               return fault;
                       }
                       return std::nullopt;
                   });
}

bool RemoteDataFiles::EnemyExistsInBuild(int32_t enemyId) {
    const auto database = CurrentBuildEnemies();
    return !database || database->CanSpawn(enemyId);
}

// Replaces the earlier source for later checks. Records that were already decoded are not checked
// again.
void RemoteDataFiles::SetBuildEnemySource(BuildEnemySource source) {
    EnemySource() = std::move(source);
}

}  // namespace game
