/*
 * Checks how downloaded records are laid over the shipped content when a config is resolved. A
 * test writes encoded records into the store, resolves, and compares the result with the built-in
 * object. Three rules run through the tests: with no record the built-in pointer itself comes
 * back, with a record a separate copy marked "(Remote)" does, and the built-in object is never
 * altered. Pointer comparisons also show what is reused, since an unchanged store must give the
 * same object again.
 */
#include "config/remote_data/remote_config_resolver.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/builtin/builtin_content.h"
#include "config/remote_data/remote_data_codec.h"
#include "config/remote_data/remote_data_files.h"
#include "config/remote_data/remote_data_mapper.h"
#include "config/remote_data/remote_data_store.h"
#include "engine/test_host.h"
#include "remote_data_samples.h"

namespace game {
namespace {

using namespace RemoteData;

// The shipped content, with a snapshot of every built-in stage to prove that none is changed.
class RemoteConfigResolverTest : public ::testing::Test {
protected:
    // Snapshots are copies by value, taken after Initialize so that its own changes do not count
    // as differences. Keeping the shared pointers would prove nothing, as a changed stage would
    // then be compared with itself.
    RemoteConfigResolverTest() : content_(BuiltInContent::Load(OSTIV_CONTENT_DIR)) {
        content_.StageDatabase->Initialize();
        for (const auto& stage : content_.StageDatabase->Stages) snapshots_.push_back(*stage);
    }

    template <typename T>
    void Store(const std::string& name, const T& record) {
        RemoteDataStore::Write(name, RemoteDataCodec::Encode(record));
    }
    void StoreStage(const StageConfigDto& stage) { Store(RemoteDataFiles::StageFile(stage.StageID), stage); }
    std::shared_ptr<StageDatabaseSO> Resolve() {
        return RemoteConfigResolver::ResolveStageDatabase(builtIn());
    }
    const std::shared_ptr<StageDatabaseSO>& builtIn() const { return content_.StageDatabase; }

    // The size is asserted first because the loop indexes both lists by the snapshot count.
    void ExpectBuiltInUnchanged() const {
        ASSERT_EQ(builtIn()->Stages.size(), snapshots_.size());
        for (size_t i = 0; i < snapshots_.size(); ++i) EXPECT_EQ(*builtIn()->Stages[i], snapshots_[i]) << i;
        EXPECT_EQ(builtIn()->name, "StageDatabase");
    }

    engine::TestHost host_;
    BuiltInContent content_;
    std::vector<StageConfigSO> snapshots_;
};

// Equality here is pointer identity: the built-in database is handed back, not a copy of it. A
// null database stays null.
TEST_F(RemoteConfigResolverTest, WithoutStoredDataTheBuiltInDatabaseIsInForce) {
    EXPECT_EQ(Resolve(), builtIn());
    EXPECT_EQ(RemoteConfigResolver::ResolveStageDatabase(nullptr), nullptr);
    EXPECT_EQ(Resolve()->GetStageConfig(2), builtIn()->Stages[1]);
}

// Stage 3 exists in the built-in list and is replaced in place at index 2, while 42 is unknown
// there and goes to the end, leaving the built-in order as it was.
TEST_F(RemoteConfigResolverTest, DownloadedStagesReplaceTheirIdAndAppendTheRest) {
    StoreStage(testing::SampleStage(3));
    StoreStage(testing::SampleStage(42, 2));
    const auto database = Resolve();
    ASSERT_NE(database, builtIn());
    EXPECT_EQ(database->name, "StageDatabase(Remote)");

    std::vector<int32_t> ids;
    for (const auto& stage : database->Stages) ids.push_back(stage->StageID);
    std::vector<int32_t> expected;
    for (const auto& stage : builtIn()->Stages) expected.push_back(stage->StageID);
    expected.push_back(42);
    EXPECT_EQ(ids, expected);
    const size_t appended = builtIn()->Stages.size();
    // The untouched stages are shared with the built-in database by pointer; index 2 is left out
    // because it was replaced.
    for (size_t index : {size_t{0}, size_t{1}, size_t{3}, appended - 1})
        EXPECT_EQ(database->Stages[index], builtIn()->Stages[index]) << index;
    EXPECT_EQ(database->Stages[2]->name, "Stage_3(Remote)");
    EXPECT_EQ(database->Stages[appended]->name, "Stage_42(Remote)");
    EXPECT_EQ(database->Stages[2]->StageEnemyConfigs.size(), 1u);
    // Lookup here goes by position and not by ID: with N built-in stages, asking for N + 1 returns
    // the appended stage 42.
    EXPECT_EQ(database->GetStageConfig(static_cast<int32_t>(appended) + 1), database->Stages[appended]);
    EXPECT_EQ(database->GetStageConfig(3), database->Stages[2]);
    EXPECT_EQ(Resolve(), database);
    ExpectBuiltInUnchanged();
}

// Writing one stage again must give a new database, but only that stage is rebuilt: the copy of 12
// is the same object in both.
TEST_F(RemoteConfigResolverTest, RewrittenStageRebuildsTheDatabaseAndKeepsTheOtherCopies) {
    StoreStage(testing::SampleStage(3));
    StoreStage(testing::SampleStage(12));
    const auto first = Resolve();
    StageConfigDto changed = testing::SampleStage(3, 3);
    changed.StageName = "Rewritten";
    StoreStage(changed);

    const auto second = Resolve();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetStageConfig(12), first->GetStageConfig(12));
    EXPECT_NE(second->GetStageConfig(3), first->GetStageConfig(3));
    EXPECT_EQ(second->GetStageConfig(3)->StageName, "Rewritten");
    // The earlier database is not updated in place, so code still holding it keeps its one-wave
    // stage 3.
    EXPECT_EQ(first->GetStageConfig(3)->StageEnemyConfigs.size(), 1u);
    ExpectBuiltInUnchanged();
}

TEST_F(RemoteConfigResolverTest, StageDatabaseFileAloneChangesOnlyTheConstants) {
    StageDatabaseDto constants;
    constants.EnemyScalingPlateauStage = 7;
    constants.BossBaseHealth = 999;
    Store(RemoteDataFiles::StageDbFile, constants);
    const auto database = Resolve();
    ASSERT_NE(database, builtIn());
    EXPECT_EQ(RemoteDataMapper::ToDto(*database), constants);
    // The lists hold shared pointers, so equality means the very same stage objects, with no
    // copies made just to change constants.
    EXPECT_EQ(database->Stages, builtIn()->Stages);
    EXPECT_EQ(builtIn()->EnemyScalingPlateauStage, 0);
    EXPECT_EQ(builtIn()->BossBaseHealth, 200);
}

TEST_F(RemoteConfigResolverTest, StageCountIsTheLargerOfBuiltInAndRecordedHighestId) {
    const int builtInCount = static_cast<int>(builtIn()->Stages.size());
    // The cases below expect 30 and 65 to win, which holds only while fewer than 30 stages are
    // built in.
    ASSERT_LT(builtInCount, 30);
    const std::pair<int, int> cases[] = {{0, builtInCount}, {30, 30}, {65, 65}};
    for (const auto& [maxStageId, expected] : cases) {
        RemoteDataStore::CommitVersion(1, maxStageId);
        EXPECT_EQ(RemoteConfigResolver::StageCount(builtIn().get()), expected) << maxStageId;
    }
    // Without a built-in database only the recorded ID counts, here 65 from the last pass of the
    // loop.
    EXPECT_EQ(RemoteConfigResolver::StageCount(nullptr), 65);
}

TEST_F(RemoteConfigResolverTest, SegmentRecordReplacesTheBuiltInRules) {
    const auto segments = content_.UserSegmentConfig;
    EXPECT_EQ(RemoteConfigResolver::ResolveSegment(segments), segments);
    SegmentConfigDto record;
    // The record differs from the built-in config in both the flag and the number of rules, one
    // against two, so a merge would be noticed in the comparison below.
    record.Enabled = false;
    SegmentRuleDto& rule = record.Rules->emplace_back().emplace();
    rule.SegmentName = "remote";
    rule.StartEnabled = true;
    rule.StartYear = 2020;
    rule.StartMonth = rule.StartDay = 1;
    rule.StageMultipliers->push_back(SegmentStageMultiplierDto{4, 2.5f});
    Store(RemoteDataFiles::SegmentFile, record);

    const auto resolved = RemoteConfigResolver::ResolveSegment(segments);
    ASSERT_NE(resolved, segments);
    EXPECT_EQ(resolved->name, "UserSegmentConfig(Remote)");
    EXPECT_EQ(RemoteDataMapper::ToDto(*resolved), record);
    EXPECT_EQ(RemoteConfigResolver::ResolveSegment(segments), resolved);
    // A record is enough by itself: a null built-in config still resolves to the downloaded rules.
    EXPECT_EQ(RemoteConfigResolver::ResolveSegment(nullptr)->Config.Rules.size(), 1u);
    EXPECT_EQ(segments->Config.Rules.size(), 2u);
    EXPECT_TRUE(segments->Enabled);
}

TEST_F(RemoteConfigResolverTest, EnemyCopiesKeepTheBuiltInIdentityAndCarriedFields) {
    const auto slimeKing = content_.EnemyDatabase->GetEnemyConfig(9);
    // A copy by value, because the pointer would show any change made to the shared enemy.
    const EnemyConfigs before = *slimeKing;
    EnemyStatsFileDto file;
    EnemyStatsDto stats;
    stats.ID = 9;
    stats.Health = 5000;
    stats.Drops->push_back(EnemyDropDto{2, 7, 50});
    file.Enemies->push_back(stats);
    EnemyStatsDto unknown;
    unknown.ID = 77;
    file.Enemies->push_back(unknown);
    Store(RemoteDataFiles::EnemyFile, file);

    const auto copy = RemoteConfigResolver::ResolveEnemy(9, slimeKing);
    ASSERT_NE(copy, slimeKing);
    EXPECT_EQ(copy->name, "SlimeKing(Remote)");
    EXPECT_EQ(copy->ID, 9);
    EXPECT_EQ(copy->Health, 5000);
    // The boss pattern and skills are taken over from the built-in enemy, while health and drops
    // come from the record.
    EXPECT_EQ(copy->BossPattern, before.BossPattern);
    EXPECT_EQ(copy->BossSkills, before.BossSkills);
    EXPECT_EQ(copy->EconomyDrops, (std::vector<EnemyEconomyDrop>{{EconomyType::Gem, 7, 50}}));
    EXPECT_EQ(RemoteConfigResolver::ResolveEnemy(9, slimeKing), copy);
    EXPECT_EQ(*slimeKing, before);
    // A record alone does not create an enemy: 77 is stored, but with no built-in enemy to copy
    // the result is null. Enemy 1 is the reverse case, with no record, and comes back as the same
    // object.
    EXPECT_EQ(RemoteConfigResolver::ResolveEnemy(77, nullptr), nullptr);
    const auto slime = content_.EnemyDatabase->GetEnemyConfig(1);
    EXPECT_EQ(RemoteConfigResolver::ResolveEnemy(1, slime), slime);
}

TEST(RemoteDataMapperTest, StageRoundTripsAndExtrasApplyOnlyWithTheirFlag) {
    StageConfigDto dto = testing::SampleStage(5, 2);
    (*dto.Waves)[1]->Enemies->front()->HasExtra = true;
    (*dto.Waves)[1]->Enemies->front()->HealthExtra = 40;
    (*dto.Waves)[0]->Enemies->front()->DamageExtra = 9;  // without HasExtra: ignored
    // The built-in stage has one wave and the record two, so building must cope with a wave that
    // has no built-in counterpart and must not add it to the built-in stage.
    StageConfigSO builtIn;
    builtIn.StageEnemyConfigs.emplace_back(StageEnemyConfig{});
    const auto stage = RemoteDataMapper::BuildStage(dto, &builtIn);
    EXPECT_FALSE(stage->StageEnemyConfigs[0]->WayEnemies[0]->StatsExtra);
    EXPECT_EQ(stage->StageEnemyConfigs[1]->WayEnemies[0]->StatsExtra->HealthExtra, 40);
    EXPECT_EQ(builtIn.StageEnemyConfigs.size(), 1u);

    (*dto.Waves)[0]->Enemies->front()->DamageExtra = 0;
    // The ignored damage of 9 never reached the built stage, so the record's field has to be 0
    // again before the two can be equal.
    EXPECT_EQ(RemoteDataMapper::ToDto(*stage), dto);
}

}  // namespace
}  // namespace game
