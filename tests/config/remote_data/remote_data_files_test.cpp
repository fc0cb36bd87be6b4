/*
 * Checks which remote data files are accepted, from the file name through decoding to the range of
 * single values. Most tests change one thing in a record that is otherwise valid, encode it, run
 * Validate under a matching file name and compare the error text, whose prefix tells the position
 * of the fault. Helpers wrap a change to a nested record as a change to the whole file, so the
 * case tables stay short. The enemies that the build can spawn come from a static source, which
 * the BuildEnemiesTest fixture resets after each test.
 */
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

// NaN compares false with every bound, so a check written as "below the minimum or above the
// maximum" would let it through. That is why it has its own cases next to the infinities.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(RemoteDataFilesTest, KindOfAcceptsOnlySafeKnownNames) {
    struct Case {
        const char* name;
        RemoteDataKind kind;
        bool safe;
    };
    // Two separate questions: a safe name has the right form, and a known kind also needs a name
    // the game uses. The form asks for "Remote_" and ".bytes" in exactly this case, with no slash,
    // backslash, colon or double dot between them. Stage ids are plain digits from 1 up, so 0,
    // "-2" and even "+2" are safe but Unknown, as is 99999999999, which does not fit an int32_t.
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
    // StageFile and TryGetStageId must be inverse to each other: 12 goes into the name and comes
    // back out of it.
    EXPECT_TRUE(RemoteDataFiles::TryGetStageId(RemoteDataFiles::StageFile(12), stageId));
    EXPECT_EQ(stageId, 12);
    EXPECT_FALSE(RemoteDataFiles::TryGetStageId("Remote_Stage_0.bytes", stageId));
    // A failed call overwrites the output with 0, so callers cannot count on their earlier value,
    // here 12, surviving.
    EXPECT_EQ(stageId, 0);
}

// Runs Validate on the stage record stored under the name of stage 6.
std::optional<std::string> StageError(const StageConfigDto& stage) {
    std::optional<std::string> error;
    const bool valid =
        RemoteDataFiles::Validate(RemoteDataFiles::StageFile(6), RemoteDataCodec::Encode(stage), error);
    // The return value and the error must agree: accepted means no error, refused means there is
    // one. The callers can then compare the error alone.
    EXPECT_EQ(valid, !error.has_value());
    return error;
}

TEST(RemoteDataFilesTest, StageChecksInOrder) {
    const std::string waves = "wave count out of range";
    const std::string multiplier = "StageMultiplier out of range";
    const std::string health = "EnemyHealthMultiplier out of range";
    const std::string damage = "EnemyDamageMultiplier out of range";
    // Positions in error texts count from 0, so this is the second wave and its first entry, the
    // one that setEntry changes.
    const std::string count = "wave 1: entry 0: EnemyCount out of range";
    const std::string delay = "wave 1: entry 0: DelaySpawn out of range";
    struct Case {
        const char* name;
        std::function<void(StageConfigDto&)> change;
        std::optional<std::string> error;
    };
    // Turns a change to one spawn entry into a change to a whole stage, the type the table needs.
    // It reaches into the wave at index 1, so the sample must have at least two waves. The inner
    // lambda copies the function because it runs long after this call has returned.
    const auto setEntry = [](std::function<void(StageWayEnemyDto&)> set) {
        return [set](StageConfigDto& stage) { set(*(*(*stage.Waves)[1]->Enemies)[0]); };
    };
    // Limits are tested from both sides and the limits themselves are valid: 1 and 300 waves pass
    // while 0 and 301 fail, and an EnemyCount of 0 or 2000 passes while -1 and 2001 fail.
    // EnemyHealthMultiplier may go down to 0.01, whereas StageMultiplier starts at 1. Absent waves
    // and entries are passed over, but an absent wave list counts as having no waves.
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
        {"health 0.009", [](StageConfigDto& s) { s.EnemyHealthMultiplier = 0.009f; }, health},
        {"damage NaN", [](StageConfigDto& s) { s.EnemyDamageMultiplier = kNaN; }, damage},
        {"damage -inf", [](StageConfigDto& s) { s.EnemyDamageMultiplier = -kInf; }, damage},
        {"count -1", setEntry([](StageWayEnemyDto& e) { e.EnemyCount = -1; }), count},
        {"count 0", setEntry([](StageWayEnemyDto& e) { e.EnemyCount = 0; }), std::nullopt},
        {"count 2000", setEntry([](StageWayEnemyDto& e) { e.EnemyCount = 2000; }), std::nullopt},
        {"count 2001", setEntry([](StageWayEnemyDto& e) { e.EnemyCount = 2001; }), count},
        {"delay 0", setEntry([](StageWayEnemyDto& e) { e.DelaySpawn = 0; }), std::nullopt},
        {"delay negative", setEntry([](StageWayEnemyDto& e) { e.DelaySpawn = -0.1f; }), delay},
        {"delay NaN", setEntry([](StageWayEnemyDto& e) { e.DelaySpawn = kNaN; }), delay},
        {"interval infinite", setEntry([](StageWayEnemyDto& e) { e.SpawnInterval = kInf; }),
         "wave 1: entry 0: SpawnInterval out of range"},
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
             // Two faults at once: the wrong id and no wave list. The expected error names the id,
             // which fixes the order of the checks.
             s.StageID = 7;
             s.Waves.reset();
         },
         "StageID 7 does not match file name 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new sample for each case, so that changes do not add up. Its id is 6 to agree with the
        // file name used by StageError.
        StageConfigDto stage = testing::SampleStage(6, 2);
        c.change(stage);
        EXPECT_EQ(StageError(stage), c.error);
    }
}

// The source of build enemies is static and would outlive the test. TearDown installs an empty
// function, which switches the check off again; otherwise the other stage tests would have their
// sample enemies compared with a database left over from here.
class BuildEnemiesTest : public ::testing::Test {
protected:
    void TearDown() override { RemoteDataFiles::SetBuildEnemySource({}); }
    static void Install(std::optional<BuildEnemyDatabase> database) {
        // The lambda holds its own copy of the database, since it is called after Install has
        // returned.
        RemoteDataFiles::SetBuildEnemySource([database] { return database; });
    }
};

TEST_F(BuildEnemiesTest, EnemyExistsInBuildNeedsAConfigurationAndASpawnableTemplate) {
    using Template = BuildEnemyDatabase::SpawnTemplate;
    EXPECT_TRUE(RemoteDataFiles::EnemyExistsInBuild(3)) << "no database: nothing to check against";
    Install(std::nullopt);
    // A source that returns no database behaves like no source at all: every enemy counts as
    // present, since nothing can contradict it.
    EXPECT_TRUE(RemoteDataFiles::EnemyExistsInBuild(3));
    struct Case {
        const char* name;
        BuildEnemyDatabase database;
        bool exists;
    };
    // Both halves are needed for enemy 3: its id in the list, and a template with the same id
    // whose flag is true. An absent id in the list is passed over, while an absent list counts as
    // not having the enemy.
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
    // Enemy 3 is listed but the template list is empty, so the build has its configuration and
    // still cannot spawn it.
    Install(BuildEnemyDatabase{std::vector<std::optional<int32_t>>{3},
                               std::vector<BuildEnemyDatabase::SpawnTemplate>{}});
    StageConfigDto stage = testing::SampleStage(6, 2);
    EXPECT_EQ(StageError(stage), "wave 0: uses EnemyID 3 that this build cannot spawn");
    std::optional<std::string> error;
    // The very record refused above comes back unchanged when the third argument is false, because
    // the check against the build's enemies is then left out.
    EXPECT_EQ(RemoteDataFiles::DecodeStage(6, RemoteDataCodec::Encode(stage), false, error), stage);
    EXPECT_FALSE(error.has_value());
}

// Encodes any record type and validates it under the given name. The boolean result is dropped, as
// the error alone tells the outcome: empty when the file is accepted.
template <typename R>
std::optional<std::string> ValidateAs(const char* fileName, const R& record) {
    std::optional<std::string> error;
    RemoteDataFiles::Validate(fileName, RemoteDataCodec::Encode(record), error);
    return error;
}

TEST(RemoteDataFilesTest, StageDatabaseRanges) {
    struct Case {
        const char* name;
        std::function<void(StageDatabaseDto&)> change;
        const char* field;  // the field named in the error, or none when the file is valid
    };
    // The growth multipliers must lie between 1 and 1000, both included. The post-plateau ones
    // also start at 1 but have no such upper limit, so 5000 passes as long as the value is finite.
    // Boss health and attack have their floor at 0 or above, with 0 itself accepted for health.
    const Case cases[] = {
        {"new values", [](StageDatabaseDto&) {}, nullptr},
        {"stage growth 1000", [](StageDatabaseDto& d) { d.EnemyHealthStageMultiplier = 1000; }, nullptr},
        {"stage growth below 1", [](StageDatabaseDto& d) { d.EnemyHealthStageMultiplier = 0.99f; },
         "EnemyHealthStageMultiplier"},
        {"wave growth NaN", [](StageDatabaseDto& d) { d.EnemyHealthWaveMultiplier = kNaN; },
         "EnemyHealthWaveMultiplier"},
        {"wave growth above 1000", [](StageDatabaseDto& d) { d.EnemyHealthWaveMultiplier = 1000.01f; },
         "EnemyHealthWaveMultiplier"},
        {"plateau negative", [](StageDatabaseDto& d) { d.EnemyScalingPlateauStage = -1; },
         "EnemyScalingPlateauStage"},
        {"boss health 0", [](StageDatabaseDto& d) { d.BossBaseHealth = 0; }, nullptr},
        {"boss health negative", [](StageDatabaseDto& d) { d.BossBaseHealth = -1; }, "BossBaseHealth"},
        {"boss attack infinite", [](StageDatabaseDto& d) { d.BossBaseAttack = kInf; }, "BossBaseAttack"},
        {"post-plateau health below 1", [](StageDatabaseDto& d) { d.BossHealthPostPlateauMultiplier = 0.9f; },
         "BossHealthPostPlateauMultiplier"},
        {"post-plateau attack infinite",
         [](StageDatabaseDto& d) { d.BossAttackPostPlateauMultiplier = kInf; },
         "BossAttackPostPlateauMultiplier"},
        {"post-plateau attack large", [](StageDatabaseDto& d) { d.BossAttackPostPlateauMultiplier = 5000; },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageDatabaseDto db;
        c.change(db);
        // The table holds only the field name and the rest of the text is added here, so
        // "BossBaseHealth" becomes "BossBaseHealth out of range". A null field expects no error.
        EXPECT_EQ(ValidateAs(RemoteDataFiles::StageDbFile, db),
                  c.field ? std::optional(std::string(c.field) + " out of range") : std::nullopt);
    }
}

TEST(RemoteDataFilesTest, SegmentRulesNameTheFirstRuleOutOfRange) {
    SegmentRuleDto good;
    good.SegmentName = "early";
    // The valid rule already carries an absent entry and the upper limit 1000. The two bad rules
    // are copies of it, so an error in them can only come from the one thing each adds.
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
    // An absent rule list is as acceptable as an empty one, unlike the enemy list, which must be
    // there.
    config.Rules.reset();
    EXPECT_EQ(ValidateAs(RemoteDataFiles::SegmentFile, config), std::nullopt) << "absent rule list";
    // Two rules are bad, but only the first is reported: the absent rule is skipped, "early"
    // passes and "late" ends the search before "wave" is reached. The label is the rule's
    // SegmentName, not its position.
    config.Rules = {std::nullopt, good, badStage, badWave};
    EXPECT_EQ(ValidateAs(RemoteDataFiles::SegmentFile, config),
              "segment rule 'late': StageMultiplier out of range");
    // With "late" gone the error moves on to "wave", which proves that this rule is bad too and
    // was hidden before only by the order.
    config.Rules = {good, badWave};
    EXPECT_EQ(ValidateAs(RemoteDataFiles::SegmentFile, config),
              "segment rule 'wave': EnemyHealthWaveMultiplier out of range");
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
    // Stricter than stages and segments: the list must be present and an absent entry in it is an
    // error, not something to skip. An empty list is still valid.
    const Case cases[] = {
        {"valid", {std::vector<Nested<EnemyStatsDto>>{enemy, enemy}}, std::nullopt},
        {"empty list", {std::vector<Nested<EnemyStatsDto>>{}}, std::nullopt},
        {"no list", {std::nullopt}, "no enemy list"},
        {"missing entry",
         {std::vector<Nested<EnemyStatsDto>>{enemy, std::nullopt}},
         "missing enemy stats entry"},
        {"negative rate", {std::vector<Nested<EnemyStatsDto>>{negative}}, "enemy 0: RatePunch out of range"},
        {"NaN health", {std::vector<Nested<EnemyStatsDto>>{nan}}, "enemy 0: Health out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ValidateAs(RemoteDataFiles::EnemyFile, c.file), c.error);
    }
}

// The error of a file of each kind whose one field is changed: a sample stage (stage 6), the new-record stage
// database, a segment file with one rule and one stage entry, an enemies file with one enemy and one drop.
using FieldChange = std::function<std::optional<std::string>(float)>;

// Returns a function that builds a new one-wave sample on every call, sets the field to the given
// number and reports the validation error. One change can thus be tried with a good value and
// several bad ones without any trace of the earlier calls.
FieldChange OnStage(std::function<void(StageConfigDto&, float)> set) {
    return [set](float value) {
        StageConfigDto stage = testing::SampleStage(6, 1);
        set(stage, value);
        // A temporary string returned by StageFile lives until the end of this whole expression,
        // so the pointer from c_str stays valid during the call.
        return ValidateAs(RemoteDataFiles::StageFile(6).c_str(), stage);
    };
}

FieldChange OnWave(std::function<void(StageWaveDto&, float)> set) {
    return OnStage([set](StageConfigDto& stage, float value) { set(*(*stage.Waves)[0], value); });
}

// The helpers nest: a change to an entry becomes a change to a wave, then to a stage, then a
// function of the number alone. For NaN the stage is built first, then wave 0 and entry 0 are
// unwrapped, and the field is set last.
FieldChange OnEntry(std::function<void(StageWayEnemyDto&, float)> set) {
    return OnWave([set](StageWaveDto& wave, float value) { set(*(*wave.Enemies)[0], value); });
}

// Starts from a new record, which the range test above shows to be valid as it stands.
FieldChange OnStageDb(std::function<void(StageDatabaseDto&, float)> set) {
    return [set](float value) {
        StageDatabaseDto db;
        set(db, value);
        return ValidateAs(RemoteDataFiles::StageDbFile, db);
    };
}

FieldChange OnRule(std::function<void(SegmentRuleDto&, float)> set) {
    return [set](float value) {
        SegmentRuleDto rule;
        // The rule needs this entry because the StageMultiplier case of the table writes to the
        // element at index 0. Its own value, 1.5, is in range.
        rule.StageMultipliers->push_back(SegmentStageMultiplierDto{2, 1.5f});
        set(rule, value);
        SegmentConfigDto config;
        config.Rules = {rule};
        return ValidateAs(RemoteDataFiles::SegmentFile, config);
    };
}

FieldChange OnEnemy(std::function<void(EnemyStatsDto&, float)> set) {
    return [set](float value) {
        EnemyStatsDto enemy;
        // Gives OnDrop a drop to change, as it reaches for the element at index 0. The values are
        // valid, so errors come only from the field under test.
        enemy.Drops->push_back(EnemyDropDto{2, 5, 50});
        set(enemy, value);
        return ValidateAs(RemoteDataFiles::EnemyFile,
                          EnemyStatsFileDto{std::vector<Nested<EnemyStatsDto>>{enemy}});
    };
}

FieldChange OnDrop(std::function<void(EnemyDropDto&, float)> set) {
    return OnEnemy([set](EnemyStatsDto& enemy, float value) { set(*(*enemy.Drops)[0], value); });
}

TEST(RemoteDataFilesTest, EveryNumberOfADownloadedFileMustBeFiniteAndEveryEnumerationKnown) {
    struct Field {
        const char* name;
        FieldChange change;
    };
    // One row for each float field of the downloaded records, to be extended when a record gains
    // one. The name must be spelled as in the error text. Some names appear twice because the
    // stage database, the segment rules and the stages have fields of the same name.
    const Field numbers[] = {
        {"DefaultWaveDelay", OnStage([](StageConfigDto& r, float v) { r.DefaultWaveDelay = v; })},
        {"AttackDistance", OnStage([](StageConfigDto& r, float v) { r.AttackDistance = v; })},
        {"StageMultiplier", OnStage([](StageConfigDto& r, float v) { r.StageMultiplier = v; })},
        {"EnemyHealthMultiplier", OnStage([](StageConfigDto& r, float v) { r.EnemyHealthMultiplier = v; })},
        {"EnemyDamageMultiplier", OnStage([](StageConfigDto& r, float v) { r.EnemyDamageMultiplier = v; })},
        {"WaveDelay", OnWave([](StageWaveDto& r, float v) { r.WaveDelay = v; })},
        {"DelaySpawn", OnEntry([](StageWayEnemyDto& r, float v) { r.DelaySpawn = v; })},
        {"SpawnInterval", OnEntry([](StageWayEnemyDto& r, float v) { r.SpawnInterval = v; })},
        {"HealthExtra", OnEntry([](StageWayEnemyDto& r, float v) { r.HealthExtra = v; })},
        {"DamageExtra", OnEntry([](StageWayEnemyDto& r, float v) { r.DamageExtra = v; })},
        {"MovementSpeedExtra", OnEntry([](StageWayEnemyDto& r, float v) { r.MovementSpeedExtra = v; })},
        {"RatePunchExtra", OnEntry([](StageWayEnemyDto& r, float v) { r.RatePunchExtra = v; })},
        {"EnemyHealthStageMultiplier",
         OnStageDb([](StageDatabaseDto& r, float v) { r.EnemyHealthStageMultiplier = v; })},
        {"EnemyHealthWaveMultiplier",
         OnStageDb([](StageDatabaseDto& r, float v) { r.EnemyHealthWaveMultiplier = v; })},
        {"BossBaseHealth", OnStageDb([](StageDatabaseDto& r, float v) { r.BossBaseHealth = v; })},
        {"BossBaseAttack", OnStageDb([](StageDatabaseDto& r, float v) { r.BossBaseAttack = v; })},
        {"BossHealthPostPlateauMultiplier",
         OnStageDb([](StageDatabaseDto& r, float v) { r.BossHealthPostPlateauMultiplier = v; })},
        {"BossAttackPostPlateauMultiplier",
         OnStageDb([](StageDatabaseDto& r, float v) { r.BossAttackPostPlateauMultiplier = v; })},
        {"EnemyHealthStageMultiplier",
         OnRule([](SegmentRuleDto& r, float v) { r.EnemyHealthStageMultiplier = v; })},
        {"EnemyHealthWaveMultiplier",
         OnRule([](SegmentRuleDto& r, float v) { r.EnemyHealthWaveMultiplier = v; })},
        {"StageMultiplier",
         OnRule([](SegmentRuleDto& r, float v) { (*r.StageMultipliers)[0]->StageMultiplier = v; })},
        {"Health", OnEnemy([](EnemyStatsDto& r, float v) { r.Health = v; })},
        {"Damage", OnEnemy([](EnemyStatsDto& r, float v) { r.Damage = v; })},
        {"MovementSpeed", OnEnemy([](EnemyStatsDto& r, float v) { r.MovementSpeed = v; })},
        {"RatePunch", OnEnemy([](EnemyStatsDto& r, float v) { r.RatePunch = v; })},
        {"HightForce", OnEnemy([](EnemyStatsDto& r, float v) { r.HightForce = v; })},
        {"AttackRange", OnEnemy([](EnemyStatsDto& r, float v) { r.AttackRange = v; })},
        {"Amount", OnDrop([](EnemyDropDto& r, float v) { r.Amount = v; })},
        {"DropChance", OnDrop([](EnemyDropDto& r, float v) { r.DropChance = v; })},
    };
    for (const Field& field : numbers) {
        SCOPED_TRACE(field.name);
        // 1.5 suits every row: it is above the minimum of 1 that the growth multipliers have and
        // below all upper limits. Without this check a row whose sample was invalid to begin with
        // would seem to pass.
        EXPECT_EQ(field.change(1.5f), std::nullopt) << "a finite value in range passes";
        // All three are needed: a lower limit alone lets plus infinity pass, an upper limit alone
        // lets minus infinity pass, and NaN can slip past both.
        for (const float bad : {kNaN, kInf, -kInf}) {
            const auto error = field.change(bad);
            // ASSERT protects the access to the text below. It leaves the whole test, so the
            // remaining fields are not tried after such a failure.
            ASSERT_TRUE(error.has_value()) << bad;
            // Searches for the name instead of comparing the full text, because the prefix depends
            // on how deep the field lies, such as "wave 0: entry 0: " for a spawn entry.
            EXPECT_NE(error->find(field.name), std::string::npos) << *error;
        }
    }

    // These fields are integers, but the helpers pass a float, hence the casts. The small whole
    // numbers used below are exact as floats, so nothing is lost.
    const auto waveType = OnWave([](StageWaveDto& r, float v) { r.WaveType = static_cast<int32_t>(v); });
    const auto economyType =
        OnDrop([](EnemyDropDto& r, float v) { r.EconomyType = static_cast<int32_t>(v); });
    const auto shield = OnEnemy([](EnemyStatsDto& r, float v) { r.ShieldCharges = static_cast<int32_t>(v); });
    struct Whole {
        const char* name;
        // Refers to the named functions above, so several rows can share one of them; those must
        // stay alive as long as the table.
        const FieldChange& change;
        float value;
        std::optional<std::string> error;
    };
    // WaveType is known at 3 but not at 4, and EconomyType is known at 7 but not at 42; -1 is
    // refused for both. ShieldCharges is a count, not an enumeration, so it has only a floor of 0
    // and a range error.
    const Whole wholes[] = {
        {"boss wave", waveType, 3, std::nullopt},
        {"wave type 4", waveType, 4, "wave 0: WaveType 4 is not a known value"},
        {"wave type -1", waveType, -1, "wave 0: WaveType -1 is not a known value"},
        {"diamond drop", economyType, 7, std::nullopt},
        {"economy type 42", economyType, 42, "enemy 0: drop 0: EconomyType 42 is not a known value"},
        {"economy type -1", economyType, -1, "enemy 0: drop 0: EconomyType -1 is not a known value"},
        {"no shield", shield, 0, std::nullopt},
        {"negative shield", shield, -1, "enemy 0: ShieldCharges out of range"},
    };
    for (const Whole& c : wholes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.change(c.value), c.error);
    }
}

TEST(RemoteDataFilesTest, UnknownNamesAndUndecodableFilesAreRejected) {
    std::optional<std::string> error;
    // The bytes are a valid stage database, so the name is the only reason to refuse the file.
    EXPECT_FALSE(
        RemoteDataFiles::Validate("Remote_Notes.bytes", RemoteDataCodec::Encode(StageDatabaseDto{}), error));
    EXPECT_EQ(error, "unknown file");
    // The name is known this time and the empty content fails in decoding. The error variable
    // still holds "unknown file", so the call must replace it.
    EXPECT_FALSE(RemoteDataFiles::Validate(RemoteDataFiles::EnemyFile, {}, error));
    EXPECT_EQ(error, "cannot decode: empty remote data file");
}

}  // namespace
}  // namespace game
