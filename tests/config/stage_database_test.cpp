/*
 * Checks how stages are found by id, listed in id order and scaled beyond the plateau stage. The
 * lookup tests fill the stage list first and then call Initialize before asking for anything. The
 * scaling test needs no stages and works only on the database's scaling fields.
 */
#include "config/stage_database.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

std::shared_ptr<StageConfigSO> Stage(int32_t id, std::string name = {}) {
    auto stage = std::make_shared<StageConfigSO>();
    stage->StageID = id;
    stage->name = std::move(name);
    return stage;
}

StageDatabaseSO WithStages(int count) {
    StageDatabaseSO database;
    for (int id = 1; id <= count; ++id) database.Stages.push_back(Stage(id));
    database.Initialize();
    return database;
}

TEST(StageDatabaseTest, UnknownIdsWrapAroundTheListAndNonPositiveOnesGiveNone) {
    const StageDatabaseSO forty = WithStages(40);
    const struct {
        int32_t id;
        // An id past the end wraps as (id - 1) % 40: 41 gives index 0, 80 gives 39, and 81 gives 0
        // again.
        int expectedIndex;  // -1: none
    } cases[] = {{7, 6}, {41, 0}, {80, 39}, {81, 0}, {0, -1}, {-5, -1}};
    for (const auto& c : cases) {
        const auto stage = forty.GetStageConfig(c.id);
        if (c.expectedIndex < 0) {
            EXPECT_EQ(stage, nullptr) << c.id;
        } else {
            EXPECT_EQ(stage, forty.Stages[static_cast<size_t>(c.expectedIndex)]) << c.id;
        }
    }
    // A single stage is returned even for id 0, unlike in the list of forty. An empty list gives
    // none even for id 1.
    EXPECT_EQ(WithStages(1).GetStageConfig(0)->StageID, 1);
    EXPECT_EQ(WithStages(0).GetStageConfig(1), nullptr);
}

TEST(StageDatabaseTest, LaterDuplicateWinsTheLookupAndBothAreSortedInListOrder) {
    StageDatabaseSO database;
    // Both stages with id 3 stay in the sorted list, "a" before "c", while the null slot is
    // dropped.
    database.Stages = {Stage(3, "a"), nullptr, Stage(1, "b"), Stage(3, "c"), Stage(2, "d")};
    database.Initialize();
    EXPECT_EQ(database.GetStageConfig(3)->name, "c");
    std::vector<std::string> sorted;
    for (const auto& stage : database.GetStagesSortedById()) sorted.push_back(stage->name);
    EXPECT_EQ(sorted, (std::vector<std::string>{"b", "d", "a", "c"}));
}

TEST(StageDatabaseTest, PlateauStopsStageGrowthAndBossBonusGrowsPastIt) {
    StageDatabaseSO database;
    database.EnemyScalingPlateauStage = 20;
    EXPECT_EQ(database.ScalingStageId(35), 20);
    EXPECT_EQ(database.ScalingStageId(7), 7);
    // Stage 23 is three past the plateau of 20, so the default 1.08 is applied three times, about
    // 1.26.
    EXPECT_FLOAT_EQ(database.BossHealthPlateauBonus(23), std::pow(1.08f, 3.0f));
    EXPECT_EQ(database.BossHealthPlateauBonus(19), 1.0f);
    EXPECT_EQ(database.BossAttackPlateauBonus(40), 1.0f);
    database.BossHealthPostPlateauMultiplier = 0.5f;
    // A multiplier below 1 does not weaken the boss: the bonus stays at 1.
    EXPECT_EQ(database.BossHealthPlateauBonus(40), 1.0f);
    database.EnemyScalingPlateauStage = 0;
    database.BossHealthPostPlateauMultiplier = 2;
    // A plateau of 0 means no plateau, so stage 35 scales as 35 and earns no bonus even with a
    // multiplier of 2.
    EXPECT_EQ(database.ScalingStageId(35), 35);
    EXPECT_EQ(database.BossHealthPlateauBonus(35), 1.0f);
}

}  // namespace
}  // namespace game
