/*
 * Checks when a growth fund milestone counts as reached, and how funds are created and opened. The
 * condition tests write progress into the static player record, get a condition object from the
 * factory for the row's kind, and ask it about that row. The fund test uses a small counting
 * subclass to see whether opening a fund gets past its lock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/test_host.h"
#include "offers/growth_fund/growth_fund_condition_factory.h"
#include "offers/growth_fund/growth_fund_factory.h"

namespace game {
namespace {

// One player state and the expected answer. A level display of N means that the stages before N
// are cleared, so stage 3 counts as cleared from 4 on. The wave stage and wave count form one
// record, and the count is valid for that stage only: 9 waves on stage 2 say nothing about stage
// 3.
struct GrowthFundConditionCase {
    const char* name;
    GrowthFundStageCondition condition;
    int32_t levelDisplay;
    int32_t waveStage;
    int32_t waveCount;
    bool reached;
};

// Milestone stage 3; the wave milestone asks for 5 waves there.
TEST(GrowthFundConditionTest, AMilestoneIsReachedByItsStageOrItsStagesWaveRecord) {
    engine::TestHost host;
    const GrowthFundConditionCase cases[] = {
        {"stage 3 while on it", GrowthFundStageCondition::Stage, 3, 3, 9, false},
        {"stage 3 once cleared", GrowthFundStageCondition::Stage, 4, 0, 0, true},
        {"wave: 4 of 5 on stage 3", GrowthFundStageCondition::WaveId, 3, 3, 4, false},
        {"wave: 5 of 5 on stage 3", GrowthFundStageCondition::WaveId, 3, 3, 5, true},
        {"wave: 6 of 5 on stage 3", GrowthFundStageCondition::WaveId, 3, 3, 6, true},
        {"wave: stage 3 cleared, no record", GrowthFundStageCondition::WaveId, 4, 0, 0, true},
        {"wave: another stage's record", GrowthFundStageCondition::WaveId, 3, 2, 9, false},
        {"none", GrowthFundStageCondition::None, 1, 0, 0, true},
    };
    for (const GrowthFundConditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case, so no progress carries over from the one before.
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        DataManager::PlayerData->LevelDisplay = c.levelDisplay;
        DataManager::PlayerData->CampaignWaveProgressStage = c.waveStage;
        DataManager::PlayerData->CampaignWaveProgressCount = c.waveCount;
        // Id 7, stage 3, wave 5 and two empty reward lists. The id matches no other number here,
        // so it cannot be mistaken for the stage or the wave.
        const PerGrowthFundStageModel row{7, c.condition, 3, 5, {}, {}};
        const std::unique_ptr<GrowthFundConditionBase> condition =
            GrowthFundConditionFactory::Get(c.condition);
        ASSERT_NE(condition, nullptr);
        EXPECT_EQ(condition->type, c.condition);
        EXPECT_EQ(condition->IsCompleted(row), c.reached);
        EXPECT_EQ(condition->GetDescription(row), "") << "rows show no condition text";
    }
    // The record is static, and the fund test further down expects no save without clearing it
    // itself.
    DataManager::PlayerData.reset();
}

// Stage and wave are 0 in these rows, so even the lowest target is not reached without a record.
// The kind without a requirement needs no record to answer.
TEST(GrowthFundConditionTest, WithoutASaveOnlyTheMilestoneOfNoKindIsReached) {
    engine::TestHost host;
    DataManager::PlayerData.reset();
    for (const auto& [condition, reached] :
         {std::pair{GrowthFundStageCondition::None, true}, std::pair{GrowthFundStageCondition::Stage, false},
          std::pair{GrowthFundStageCondition::WaveId, false}}) {
        SCOPED_TRACE(static_cast<int>(condition));
        EXPECT_EQ(GrowthFundConditionFactory::Get(condition)->IsCompleted({1, condition, 0, 0, {}, {}}),
                  reached);
    }
    // A value outside the enumeration gives null instead of a default condition, so a caller with
    // unchecked data must test the result.
    EXPECT_EQ(GrowthFundConditionFactory::Get(static_cast<GrowthFundStageCondition>(9)), nullptr);
}

// A fund that counts its openings and is locked until told otherwise.
class CountingGrowthFund : public GrowthFundBase {
public:
    // Built directly by the test and not through the factory, so the type passed here only
    // satisfies the base class.
    CountingGrowthFund() : GrowthFundBase(GrowthFundType::Stage) {}
    std::string NameFund() const override { return "fund"; }
    std::string DescriptionTerm() const override { return "term"; }
    bool IsUnlocked() const override { return unlocked; }
    int GetCurrentProgress() const override { return 0; }
    int GetTotalProgress() const override { return 0; }
    bool HasClaimable() const override { return false; }

    bool unlocked = false;
    int shown = 0;

protected:
    // The hook behind ShowFund, which asks IsUnlocked first. The count therefore tells an opening
    // that happened from one that was turned away.
    void OnShowFund() override { ++shown; }
};

TEST(GrowthFundFactoryTest, TheStageFundIsTheOneKindAndALockedFundDoesNotOpen) {
    engine::TestHost host;
    ASSERT_TRUE(GrowthFundFactory::Has(GrowthFundType::Stage));
    const std::unique_ptr<GrowthFundBase> first = GrowthFundFactory::Get(GrowthFundType::Stage);
    const std::unique_ptr<GrowthFundBase> second = GrowthFundFactory::Get(GrowthFundType::Stage);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first.get(), second.get()) << "a new fund on every call";
    EXPECT_EQ(first->DescriptionTerm(), "ui_stage_detail");
    EXPECT_FALSE(first->IsUnlocked()) << "no save";
    EXPECT_FALSE(first->HasClaimable());

    // The same object is opened twice with only the flag changed: the locked call leaves the count
    // at 0, and the next one brings it to 1, so the lock is asked on each opening.
    CountingGrowthFund fund;
    fund.ShowFund();
    EXPECT_EQ(fund.shown, 0);
    fund.unlocked = true;
    fund.ShowFund();
    EXPECT_EQ(fund.shown, 1);
}

}  // namespace
}  // namespace game
