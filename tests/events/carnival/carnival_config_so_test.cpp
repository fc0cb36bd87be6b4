/*
 * Checks the carnival configuration in two ways: small hand-made tasks and packs pin down the
 * rules for description terms, pack kinds and lookups, and the last test loads the real content
 * and holds it to the event's plan. That test builds on the rules before it, since it sorts each
 * day's packs with the same kind checks and finds store packs through the same lookup. Content
 * edits can therefore fail it without any change in code.
 */
#include "events/carnival/carnival_config_so.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/content_loading.h"
#include "config/config_holder.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

std::shared_ptr<CarnivalPackConfig> Pack(std::string id, IAPCategory category, int gemCost) {
    auto pack = std::make_shared<CarnivalPackConfig>();
    pack->PackId = std::move(id);
    pack->IapCategory = category;
    pack->GemCost = gemCost;
    return pack;
}

TEST(CarnivalConfigSOTest, TheDescriptionFallsBackToTheTypesTerm) {
    CarnivalTaskConfig task;
    task.Type = CarnivalTaskType::SummonPet;
    EXPECT_EQ(task.DescriptionTerm(), "ls_quest_open_egg");
    // A term set on the task wins over the default of its type, which stays unchanged.
    task.Description = "custom_term";
    EXPECT_EQ(task.DescriptionTerm(), "custom_term");
    EXPECT_EQ(CarnivalTaskConfig::DefaultDescriptionTerm(CarnivalTaskType::LoginDays), "ls_quest_login_days");
    EXPECT_EQ(CarnivalTaskConfig::DefaultDescriptionTerm(CarnivalTaskType::SlotsAtLevel),
              "ls_quest_slots_at_level");
    // Neither 21 nor -1 has a term; such values give an empty string, on both sides of the valid
    // range.
    EXPECT_EQ(CarnivalTaskConfig::DefaultDescriptionTerm(static_cast<CarnivalTaskType>(21)), "");
    EXPECT_EQ(CarnivalTaskConfig::DefaultDescriptionTerm(static_cast<CarnivalTaskType>(-1)), "");
}

// Gems are tested first: a pack with a gem cost and a store category is a gem pack and not free.
TEST(CarnivalConfigSOTest, PackKindsFollowCostAndCategory) {
    struct Row {
        IAPCategory category;
        int gemCost;
        bool free, gem, iap;
    };
    // A cost of -1 counts as no gem cost, so that pack is free. The last row is both a gem and a
    // store pack: the two kinds don't exclude each other, but either one rules out free.
    const Row rows[] = {
        {IAPCategory::None, 0, true, false, false},
        {IAPCategory::None, -1, true, false, false},
        {IAPCategory::None, 50, false, true, false},
        {IAPCategory::CarnivalPackDay1, 0, false, false, true},
        {IAPCategory::CarnivalPackDay1, 50, false, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(row.category) << " " << row.gemCost);
        const auto pack = Pack("p", row.category, row.gemCost);
        EXPECT_EQ(pack->IsFree(), row.free);
        EXPECT_EQ(pack->IsGemPack(), row.gem);
        EXPECT_EQ(pack->IsIapPack(), row.iap);
    }
}

TEST(CarnivalConfigSOTest, LookupsTakeTheFirstMatchAndSkipAbsentEntries) {
    CarnivalConfigSO config;
    auto task = std::make_shared<CarnivalTaskConfig>();
    task->TaskId = "kill";
    // The copy has the same id at another address, so comparing pointers shows which of the two
    // the lookup returned.
    auto twin = std::make_shared<CarnivalTaskConfig>(*task);
    // The null entry stands first, so each lookup has to step over it before it can reach a match.
    config.Tasks = {nullptr, task, twin};
    config.Packs = {nullptr, Pack("free", IAPCategory::None, 0),
                    Pack("store", IAPCategory::CarnivalPackDay2, 0)};
    EXPECT_EQ(config.GetTask("kill"), task.get());
    EXPECT_EQ(config.GetTask("none"), nullptr);
    EXPECT_EQ(config.GetPack("store"), config.Packs[2].get());
    EXPECT_EQ(config.GetPackByIap(IAPCategory::CarnivalPackDay2), config.Packs[2].get());
    EXPECT_EQ(config.GetPackByIap(IAPCategory::None), nullptr) << "even though a pack has category None";
    EXPECT_EQ(config.GetPackByIap(IAPCategory::CarnivalPackDay3), nullptr);
}

// The shipped carnival: seven task days over 14, tasks of every counted type, unique milestones with one hero
// milestone, and a free, a gem and a store pack (of the day's store category) on each day.
TEST(CarnivalConfigSOTest, TheShippedCarnivalHasItsSevenDays) {
    engine::TestHost host;
    auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    LoadCarnivalContent(*holder, OSTIV_CONTENT_DIR);
    const std::shared_ptr<CarnivalConfigSO> config = holder->CarnivalConfigSO;
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->Enabled);
    EXPECT_EQ(config->TaskDays, 7);
    EXPECT_EQ(config->DurationDays, 14);
    EXPECT_EQ(config->UnlockCompletedRuns, 5);

    std::set<std::string> ids;
    std::set<CarnivalTaskType> types;
    std::map<int, int> tasksPerDay;
    for (const auto& task : config->Tasks) {
        ASSERT_NE(task, nullptr);
        // insert reports false in second when the id is already in the set, so a duplicate fails
        // here under its own name.
        EXPECT_TRUE(ids.insert(task->TaskId).second) << task->TaskId;
        EXPECT_GE(task->Target, 1) << task->TaskId;
        EXPECT_FALSE(task->DescriptionTerm().empty()) << task->TaskId;
        types.insert(task->Type);
        ++tasksPerDay[task->Day];
    }
    EXPECT_EQ(types.size(), 21u) << "every task type";
    EXPECT_EQ(tasksPerDay.size(), 7u);
    // The map is sorted by day, so begin() is the earliest one: days count from 1, not from 0.
    EXPECT_EQ(tasksPerDay.begin()->first, 1);

    std::set<int> cups;
    int heroMilestones = 0;
    for (const auto& milestone : config->Milestones) {
        ASSERT_NE(milestone, nullptr);
        EXPECT_TRUE(cups.insert(milestone->CupRequired).second) << milestone->CupRequired;
        heroMilestones += milestone->IsHeroMilestone ? 1 : 0;
    }
    EXPECT_EQ(heroMilestones, 1);
    int maxCups = 0;
    // Adds the cups of all tasks, the most a player can collect from them. The set of milestones
    // is sorted, so testing its last and highest entry covers the lower ones: with 100 cups in
    // total, a milestone at 120 would fail.
    for (const auto& task : config->Tasks) maxCups += task->CupPoints;
    EXPECT_LE(*cups.rbegin(), maxCups) << "every milestone can be reached";

    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        // Counts the day's packs that pass the given check. The null test comes first in the
        // condition, so an absent pack is skipped before its day is read.
        const auto ofDay = [&](auto kind) {
            return std::count_if(config->Packs.begin(), config->Packs.end(),
                                 [&](const auto& pack) { return pack && pack->Day == day && kind(*pack); });
        };
        EXPECT_EQ(ofDay([](const CarnivalPackConfig& pack) { return pack.IsFree(); }), 1);
        EXPECT_EQ(ofDay([](const CarnivalPackConfig& pack) { return pack.IsGemPack(); }), 1);
        // Day 1 maps to category 1500 and day 7 to 1506, so the store categories must stay
        // numbered in day order without gaps.
        const auto category = static_cast<IAPCategory>(1499 + day);
        const CarnivalPackConfig* store = config->GetPackByIap(category);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->Day, day);
        // A gem cost on the store pack would make it count as a gem pack as well.
        EXPECT_FALSE(store->IsGemPack());
    }
}

}  // namespace
}  // namespace game
