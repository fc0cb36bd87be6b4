#include "config/remote_data/remote_data_files.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace game {
namespace {

using namespace RemoteData;

BuildEnemySource& EnemySource() {
    static BuildEnemySource source;
    return source;
}

// None when there is nothing to check against.
std::optional<BuildEnemyDatabase> CurrentBuildEnemies() {
    const BuildEnemySource& source = EnemySource();
    if (!source) return std::nullopt;
    return source();
}

// Both bounds inclusive; NaN and infinities are outside every range.
bool IsWithin(float value, float low, float high) {
    return std::isfinite(value) && value >= low && value <= high;
}

bool IsFiniteAtLeast(float value, float low) {
    return std::isfinite(value) && value >= low;
}

bool IsMultiplier(float value, float low = 1.0f) {
    return IsWithin(value, low, RemoteDataFiles::MaxMultiplier);
}

std::optional<std::string> CheckStage(int32_t stageId, const StageConfigDto& stage, bool checkBuildEnemies) {
    if (stage.StageID != stageId)
        return "StageID " + std::to_string(stage.StageID) + " does not match file name " +
               std::to_string(stageId);
    if (!stage.Waves || stage.Waves->empty() ||
        stage.Waves->size() > static_cast<size_t>(RemoteDataFiles::MaxWaves))
        return "wave count out of range";
    const auto buildEnemies = checkBuildEnemies ? CurrentBuildEnemies() : std::nullopt;
    if (!IsMultiplier(stage.StageMultiplier) || !IsMultiplier(stage.EnemyHealthMultiplier, 0.01f) ||
        !IsMultiplier(stage.EnemyDamageMultiplier, 0.01f))
        return "stage multiplier out of range";
    for (size_t index = 0; index < stage.Waves->size(); ++index) {
        const auto& wave = (*stage.Waves)[index];
        if (!wave || !wave->Enemies) continue;
        for (const auto& entry : *wave->Enemies) {
            if (!entry) continue;
            if (entry->EnemyCount < 0 || entry->EnemyCount > RemoteDataFiles::MaxEnemyCount ||
                !IsFiniteAtLeast(entry->DelaySpawn, 0) || !IsFiniteAtLeast(entry->SpawnInterval, 0))
                return "wave " + std::to_string(index) + ": EnemyCount/delay out of range";
            if (buildEnemies && !buildEnemies->CanSpawn(entry->EnemyID))
                return "wave " + std::to_string(index) + " uses EnemyID " + std::to_string(entry->EnemyID) +
                       " that this build cannot spawn";
        }
    }
    return std::nullopt;
}

bool StageDbInRange(const StageDatabaseDto& db) {
    return IsMultiplier(db.EnemyHealthStageMultiplier) && IsMultiplier(db.EnemyHealthWaveMultiplier) &&
           IsFiniteAtLeast(db.BossHealthPostPlateauMultiplier, 1) &&
           IsFiniteAtLeast(db.BossAttackPostPlateauMultiplier, 1) && db.EnemyScalingPlateauStage >= 0 &&
           IsFiniteAtLeast(db.BossBaseHealth, 0) && IsFiniteAtLeast(db.BossBaseAttack, 0);
}

bool RuleInRange(const SegmentRuleDto& rule) {
    if (!IsMultiplier(rule.EnemyHealthStageMultiplier) || !IsMultiplier(rule.EnemyHealthWaveMultiplier))
        return false;
    if (!rule.StageMultipliers) return true;
    for (const auto& entry : *rule.StageMultipliers)
        if (entry && !IsMultiplier(entry->StageMultiplier)) return false;
    return true;
}

bool EnemyStatsInRange(const EnemyStatsDto& stats) {
    return IsFiniteAtLeast(stats.Health, 0) && IsFiniteAtLeast(stats.Damage, 0) &&
           IsFiniteAtLeast(stats.MovementSpeed, 0) && IsFiniteAtLeast(stats.RatePunch, 0);
}

// Keeps the record when it passes `check` (which answers the error text, or none).
template <typename T, typename Check>
std::optional<T> Checked(std::optional<T> record, std::optional<std::string>& error, Check check) {
    if (!record) return record;
    error = check(*record);
    if (error) return std::nullopt;
    return record;
}

}  // namespace

std::string RemoteDataFiles::StageFile(int32_t stageId) {
    return StagePrefix + std::to_string(stageId) + Extension;
}

bool RemoteDataFiles::TryGetStageId(std::string_view fileName, int32_t& stageId) {
    stageId = 0;
    const std::string_view prefix = StagePrefix, extension = Extension;
    if (fileName.size() <= prefix.size() + extension.size() || !fileName.starts_with(prefix) ||
        !fileName.ends_with(extension))
        return false;
    const std::string_view digits =
        fileName.substr(prefix.size(), fileName.size() - prefix.size() - extension.size());
    if (digits.front() < '0' || digits.front() > '9') return false;
    int32_t value = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (failure != std::errc{} || end != digits.data() + digits.size() || value <= 0) return false;
    stageId = value;
    return true;
}

bool RemoteDataFiles::IsSafeName(std::string_view fileName) {
    return !fileName.empty() && fileName.starts_with(Prefix) && fileName.ends_with(Extension) &&
           fileName.find_first_of("/\\:") == std::string_view::npos &&
           fileName.find("..") == std::string_view::npos;
}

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

bool RemoteDataFiles::Validate(std::string_view fileName, std::span<const uint8_t> bytes,
                               std::optional<std::string>& error) {
    error.reset();
    switch (KindOf(fileName)) {
        case RemoteDataKind::Stage: {
            int32_t stageId = 0;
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

std::optional<StageConfigDto> RemoteDataFiles::DecodeStage(int32_t stageId, std::span<const uint8_t> bytes,
                                                           bool checkBuildEnemies,
                                                           std::optional<std::string>& error) {
    return Checked(SafeDecode<StageConfigDto>(bytes, error), error, [&](const StageConfigDto& stage) {
        return CheckStage(stageId, stage, checkBuildEnemies);
    });
}

std::optional<StageDatabaseDto> RemoteDataFiles::DecodeStageDb(std::span<const uint8_t> bytes,
                                                               std::optional<std::string>& error) {
    return Checked(SafeDecode<StageDatabaseDto>(bytes, error), error,
                   [](const StageDatabaseDto& db) -> std::optional<std::string> {
                       if (StageDbInRange(db)) return std::nullopt;
                       return "stage_db value out of range";
                   });
}

std::optional<SegmentConfigDto> RemoteDataFiles::DecodeSegments(std::span<const uint8_t> bytes,
                                                                std::optional<std::string>& error) {
    return Checked(SafeDecode<SegmentConfigDto>(bytes, error), error,
                   [](const SegmentConfigDto& config) -> std::optional<std::string> {
                       if (!config.Rules) return std::nullopt;
                       for (const auto& rule : *config.Rules) {
                           if (rule && !RuleInRange(*rule))
                               return "segment rule '" + rule->SegmentName.value_or("") +
                                      "' has a multiplier out of range";
                       }
                       return std::nullopt;
                   });
}

std::optional<EnemyStatsFileDto> RemoteDataFiles::DecodeEnemies(std::span<const uint8_t> bytes,
                                                                std::optional<std::string>& error) {
    return Checked(SafeDecode<EnemyStatsFileDto>(bytes, error), error,
                   [](const EnemyStatsFileDto& file) -> std::optional<std::string> {
                       if (!file.Enemies) return "no enemy list";
                       for (const auto& entry : *file.Enemies)
                           if (!entry || !EnemyStatsInRange(*entry)) return "invalid enemy stats entry";
                       return std::nullopt;
                   });
}

bool RemoteDataFiles::EnemyExistsInBuild(int32_t enemyId) {
    const auto database = CurrentBuildEnemies();
    return !database || database->CanSpawn(enemyId);
}

void RemoteDataFiles::SetBuildEnemySource(BuildEnemySource source) {
    EnemySource() = std::move(source);
}

}  // namespace game
