#include "config/remote_data/remote_data_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "remote_data_samples.h"

namespace game {
namespace {

using namespace RemoteData;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(RemoteDataFilesTest, KindOfAcceptsOnlySafeKnownNames) {
    struct Case {
        const char* name;
        RemoteDataKind kind;
        bool safe;
    };
    const Case cases[] = {
        {"Remote_StageDb.bytes", RemoteDataKind::StageDb, true},
        {"Remote_Segments.bytes", RemoteDataKind::Segment, true},
        {"Remote_Enemies.bytes", RemoteDataKind::Enemy, true},
        {"Remote_Stage_12.bytes", RemoteDataKind::Stage, true},
        {"Remote_Stage_0.bytes", RemoteDataKind::Unknown, true},
        {"Remote_Stage_-2.bytes", RemoteDataKind::Unknown, true},
        {"Remote_Stage_+2.bytes", RemoteDataKind::Unknown, true},
        {"Remote_Stage_.bytes", RemoteDataKind::Unknown, true},
        {"Remote_Stage_1x.bytes", RemoteDataKind::Unknown, true},
        {"Remote_Stage_99999999999.bytes", RemoteDataKind::Unknown, true},
        {"Remote_stagedb.bytes", RemoteDataKind::Unknown, true},
        {"Remote_Notes.bytes", RemoteDataKind::Unknown, true},
        {"Remote_Stage_1.bytes.tmp", RemoteDataKind::Unknown, false},
        {"remote_StageDb.bytes", RemoteDataKind::Unknown, false},
        {"Remote_Stage_1.BYTES", RemoteDataKind::Unknown, false},
        {"", RemoteDataKind::Unknown, false},
        {"Remote_/../x.bytes", RemoteDataKind::Unknown, false},
        {"Remote_a/Remote_Stage_1.bytes", RemoteDataKind::Unknown, false},
        {"Remote_a\\b.bytes", RemoteDataKind::Unknown, false},
        {"Remote_C:.bytes", RemoteDataKind::Unknown, false},
        {"Remote_..bytes", RemoteDataKind::Unknown, false},
        {"/Remote_StageDb.bytes", RemoteDataKind::Unknown, false},
        {"Remote_Versions.json", RemoteDataKind::Unknown, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RemoteDataFiles::IsSafeName(c.name), c.safe);
        EXPECT_EQ(RemoteDataFiles::KindOf(c.name), c.kind);
    }
    int32_t stageId = -1;
    EXPECT_TRUE(RemoteDataFiles::TryGetStageId(RemoteDataFiles::StageFile(12), stageId));
    EXPECT_EQ(stageId, 12);
    EXPECT_FALSE(RemoteDataFiles::TryGetStageId("Remote_Stage_0.bytes", stageId));
    EXPECT_EQ(stageId, 0);
}

// Runs Validate on the stage record stored under the name of stage 6.
std::optional<std::string> StageError(const StageConfigDto& stage) {
    std::optional<std::string> error;
    const bool valid =
        RemoteDataFiles::Validate(RemoteDataFiles::StageFile(6), RemoteDataCodec::Encode(stage), error);
    EXPECT_EQ(valid, !error.has_value());
    return error;
}

TEST(RemoteDataFilesTest, StageChecksInOrder) {
    const std::string waves = "wave count out of range";
    const std::string multiplier = "stage multiplier out of range";
    const std::string entry = "wave 1: EnemyCount/delay out of range";
    struct Case {
        const char* name;
        std::function<void(StageConfigDto&)> change;
        std::optional<std::string> error;
    };
    const auto setEntry = [](std::function<void(StageWayEnemyDto&)> set) {
        return [set](StageConfigDto& stage) { set(*(*(*stage.Waves)[1]->Enemies)[0]); };
    };
    const Case cases[] = {
        {"valid", [](StageConfigDto&) {}, std::nullopt},
        {"other stage id", [](StageConfigDto& s) { s.StageID = 5; }, "StageID 5 does not match file name 6"},
        {"no wave list", [](StageConfigDto& s) { s.Waves.reset(); }, waves},
        {"0 waves", [](StageConfigDto& s) { s.Waves->clear(); }, waves},
        {"1 wave", [](StageConfigDto& s) { s.Waves->resize(1); }, std::nullopt},
        {"300 waves", [](StageConfigDto& s) { s.Waves->resize(300, testing::SampleWave()); }, std::nullopt},
        {"301 waves", [](StageConfigDto& s) { s.Waves->resize(301, testing::SampleWave()); }, waves},
        {"multiplier 0.99", [](StageConfigDto& s) { s.StageMultiplier = 0.99f; }, multiplier},
        {"multiplier 1", [](StageConfigDto& s) { s.StageMultiplier = 1; }, std::nullopt},
        {"multiplier 1000", [](StageConfigDto& s) { s.StageMultiplier = 1000; }, std::nullopt},
        {"multiplier 1000.01", [](StageConfigDto& s) { s.StageMultiplier = 1000.01f; }, multiplier},
        {"multiplier NaN", [](StageConfigDto& s) { s.StageMultiplier = kNaN; }, multiplier},
        {"multiplier infinite", [](StageConfigDto& s) { s.StageMultiplier = kInf; }, multiplier},
        {"health 0.01", [](StageConfigDto& s) { s.EnemyHealthMultiplier = 0.01f; }, std::nullopt},
        {"health 0.009", [](StageConfigDto& s) { s.EnemyHealthMultiplier = 0.009f; }, multiplier},
        {"damage NaN", [](StageConfigDto& s) { s.EnemyDamageMultiplier = kNaN; }, multiplier},
        {"damage -inf", [](StageConfigDto& s) { s.EnemyDamageMultiplier = -kInf; }, multiplier},
        {"count -1", setEntry([](StageWayEnemyDto& e) { e.EnemyCount = -1; }), entry},
        {"count 0", setEntry([](StageWayEnemyDto& e) { e.EnemyCount = 0; }), std::nullopt},
        {"count 2000", setEntry([](StageWayEnemyDto& e) { e.EnemyCount = 2000; }), std::nullopt},
        {"count 2001", setEntry([](StageWayEnemyDto& e) { e.EnemyCount = 2001; }), entry},
        {"delay 0", setEntry([](StageWayEnemyDto& e) { e.DelaySpawn = 0; }), std::nullopt},
        {"delay negative", setEntry([](StageWayEnemyDto& e) { e.DelaySpawn = -0.1f; }), entry},
        {"delay NaN", setEntry([](StageWayEnemyDto& e) { e.DelaySpawn = kNaN; }), entry},
        {"interval infinite", setEntry([](StageWayEnemyDto& e) { e.SpawnInterval = kInf; }), entry},
        {"absent wave and entry are passed over",
         [](StageConfigDto& s) {
             (*s.Waves)[0].reset();
             (*s.Waves)[1]->Enemies->insert((*s.Waves)[1]->Enemies->begin(), std::nullopt);
             (*s.Waves)[1]->Enemies->push_back(std::nullopt);
         },
         std::nullopt},
        {"wave without entry list", [](StageConfigDto& s) { (*s.Waves)[1]->Enemies.reset(); }, std::nullopt},
        {"stage id checked before waves",
         [](StageConfigDto& s) {
             s.StageID = 7;
             s.Waves.reset();
         },
         "StageID 7 does not match file name 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageConfigDto stage = testing::SampleStage(6, 2);
        c.change(stage);
        EXPECT_EQ(StageError(stage), c.error);
    }
}

class BuildEnemiesTest : public ::testing::Test {
protected:
    void TearDown() override { RemoteDataFiles::SetBuildEnemySource({}); }
    static void Install(std::optional<BuildEnemyDatabase> database) {
        RemoteDataFiles::SetBuildEnemySource([database] { return database; });
    }
};

TEST_F(BuildEnemiesTest, EnemyExistsInBuildNeedsAConfigurationAndASpawnableTemplate) {
    using Template = BuildEnemyDatabase::SpawnTemplate;
    EXPECT_TRUE(RemoteDataFiles::EnemyExistsInBuild(3)) << "no database: nothing to check against";
    Install(std::nullopt);
    EXPECT_TRUE(RemoteDataFiles::EnemyExistsInBuild(3));
    struct Case {
        const char* name;
        BuildEnemyDatabase database;
        bool exists;
    };
    const Case cases[] = {
        {"listed and spawnable",
         {std::vector<std::optional<int32_t>>{std::nullopt, 3}, std::vector{Template{3, true}}},
         true},
        {"no enemy list", {std::nullopt, std::vector{Template{3, true}}}, false},
        {"not listed", {std::vector<std::optional<int32_t>>{4}, std::vector{Template{3, true}}}, false},
        {"no template list", {std::vector<std::optional<int32_t>>{3}, std::nullopt}, false},
        {"template unset", {std::vector<std::optional<int32_t>>{3}, std::vector{Template{3, false}}}, false},
        {"template of another enemy",
         {std::vector<std::optional<int32_t>>{3}, std::vector{Template{4, true}}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Install(c.database);
        EXPECT_EQ(RemoteDataFiles::EnemyExistsInBuild(3), c.exists);
    }
}

TEST_F(BuildEnemiesTest, DownloadedStageMustNameSpawnableEnemiesStoredOneNeedNot) {
    Install(BuildEnemyDatabase{std::vector<std::optional<int32_t>>{3},
                               std::vector<BuildEnemyDatabase::SpawnTemplate>{}});
    StageConfigDto stage = testing::SampleStage(6, 2);
    EXPECT_EQ(StageError(stage), "wave 0 uses EnemyID 3 that this build cannot spawn");
    std::optional<std::string> error;
    EXPECT_EQ(RemoteDataFiles::DecodeStage(6, RemoteDataCodec::Encode(stage), false, error), stage);
    EXPECT_FALSE(error.has_value());
}

template <typename R>
std::optional<std::string> ValidateAs(const char* fileName, const R& record) {
    std::optional<std::string> error;
    RemoteDataFiles::Validate(fileName, RemoteDataCodec::Encode(record), error);
    return error;
}

TEST(RemoteDataFilesTest, StageDatabaseRanges) {
    const std::string error = "stage_db value out of range";
    struct Case {
        const char* name;
        std::function<void(StageDatabaseDto&)> change;
        bool valid;
    };
    const Case cases[] = {
        {"new values", [](StageDatabaseDto&) {}, true},
        {"stage growth 1000", [](StageDatabaseDto& d) { d.EnemyHealthStageMultiplier = 1000; }, true},
        {"stage growth below 1", [](StageDatabaseDto& d) { d.EnemyHealthStageMultiplier = 0.99f; }, false},
        {"wave growth NaN", [](StageDatabaseDto& d) { d.EnemyHealthWaveMultiplier = kNaN; }, false},
        {"wave growth above 1000", [](StageDatabaseDto& d) { d.EnemyHealthWaveMultiplier = 1000.01f; },
         false},
        {"plateau negative", [](StageDatabaseDto& d) { d.EnemyScalingPlateauStage = -1; }, false},
        {"boss health 0", [](StageDatabaseDto& d) { d.BossBaseHealth = 0; }, true},
        {"boss health negative", [](StageDatabaseDto& d) { d.BossBaseHealth = -1; }, false},
        {"boss attack infinite", [](StageDatabaseDto& d) { d.BossBaseAttack = kInf; }, false},
        {"post-plateau health below 1", [](StageDatabaseDto& d) { d.BossHealthPostPlateauMultiplier = 0.9f; },
         false},
        {"post-plateau attack infinite",
         [](StageDatabaseDto& d) { d.BossAttackPostPlateauMultiplier = kInf; }, false},
        {"post-plateau attack large", [](StageDatabaseDto& d) { d.BossAttackPostPlateauMultiplier = 5000; },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageDatabaseDto db;
        c.change(db);
        EXPECT_EQ(ValidateAs(RemoteDataFiles::StageDbFile, db),
                  c.valid ? std::nullopt : std::optional(error));
    }
}

TEST(RemoteDataFilesTest, SegmentRulesNameTheFirstRuleOutOfRange) {
    SegmentRuleDto good;
    good.SegmentName = "early";
    good.StageMultipliers->push_back(std::nullopt);
    good.StageMultipliers->push_back(SegmentStageMultiplierDto{2, 1000});
    SegmentRuleDto badStage = good;
    badStage.SegmentName = "late";
    badStage.StageMultipliers->push_back(SegmentStageMultiplierDto{3, kNaN});
    SegmentRuleDto badWave = good;
    badWave.SegmentName = "wave";
    badWave.EnemyHealthWaveMultiplier = 0.5f;

    SegmentConfigDto config;
    EXPECT_EQ(ValidateAs(RemoteDataFiles::SegmentFile, config), std::nullopt) << "no rules";
    config.Rules.reset();
    EXPECT_EQ(ValidateAs(RemoteDataFiles::SegmentFile, config), std::nullopt) << "absent rule list";
    config.Rules = {std::nullopt, good, badStage, badWave};
    EXPECT_EQ(ValidateAs(RemoteDataFiles::SegmentFile, config),
              "segment rule 'late' has a multiplier out of range");
    config.Rules = {good, badWave};
    EXPECT_EQ(ValidateAs(RemoteDataFiles::SegmentFile, config),
              "segment rule 'wave' has a multiplier out of range");
}

TEST(RemoteDataFilesTest, EnemyStatsNeedAListOfCompleteEntries) {
    EnemyStatsDto enemy;
    enemy.Health = 10;
    struct Case {
        const char* name;
        EnemyStatsFileDto file;
        std::optional<std::string> error;
    };
    EnemyStatsDto negative = enemy;
    negative.RatePunch = -1;
    EnemyStatsDto nan = enemy;
    nan.Health = kNaN;
    const Case cases[] = {
        {"valid", {std::vector<Nested<EnemyStatsDto>>{enemy, enemy}}, std::nullopt},
        {"empty list", {std::vector<Nested<EnemyStatsDto>>{}}, std::nullopt},
        {"no list", {std::nullopt}, "no enemy list"},
        {"missing entry",
         {std::vector<Nested<EnemyStatsDto>>{enemy, std::nullopt}},
         "invalid enemy stats entry"},
        {"negative rate", {std::vector<Nested<EnemyStatsDto>>{negative}}, "invalid enemy stats entry"},
        {"NaN health", {std::vector<Nested<EnemyStatsDto>>{nan}}, "invalid enemy stats entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ValidateAs(RemoteDataFiles::EnemyFile, c.file), c.error);
    }
}

TEST(RemoteDataFilesTest, UnknownNamesAndUndecodableFilesAreRejected) {
    std::optional<std::string> error;
    EXPECT_FALSE(
        RemoteDataFiles::Validate("Remote_Notes.bytes", RemoteDataCodec::Encode(StageDatabaseDto{}), error));
    EXPECT_EQ(error, "unknown file");
    EXPECT_FALSE(RemoteDataFiles::Validate(RemoteDataFiles::EnemyFile, {}, error));
    EXPECT_EQ(error, "cannot decode: empty remote data file");
}

}  // namespace
}  // namespace game
