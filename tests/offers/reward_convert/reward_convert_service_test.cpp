/*
 * Checks how a source reward is turned into others by rule: its quantity is split into whole
 * units, and the matching rule's results are multiplied by that count. UseRules puts a table on
 * the service, while Converted runs one conversion into a fresh list and returns plain copies to
 * compare. The table is static state that outlives a test, so the fixture's destructor sets it
 * back to null. The last test depends on that, since it starts with no table, goes on to the
 * ConfigHolder's and ends with one set on the service.
 */
#include "offers/reward_convert/reward_convert_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/config_holder.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

// Quantity comes before the item id here, the reverse of RewardItem's own field order, so a plain
// currency needs just a type and an amount.
RewardItemPtr ConvertTestReward(RewardType type, int quantity, int itemId = 0,
                                RarityType rarity = RarityType::Common) {
    return std::make_shared<RewardItem>(RewardItem{type, itemId, quantity, rarity});
}

class RewardConvertServiceTest : public ::testing::Test {
protected:
    ~RewardConvertServiceTest() override { RewardConvertService::SetCollection(nullptr); }

    static void UseRules(std::vector<RewardConvertModel> rules) {
        auto table = std::make_shared<RewardConvertCollection>();
        table->dataGroups = std::move(rules);
        RewardConvertService::SetCollection(table);
    }
    // Dereferences the shared pointers so that EXPECT_EQ compares contents and not addresses. A
    // null entry in the result list would crash here.
    static std::vector<RewardItem> Converted(const RewardItemPtr& source) {
        RewardList results;
        RewardConvertService::Convert(source, results);
        std::vector<RewardItem> items;
        for (const RewardItemPtr& item : results) items.push_back(*item);
        return items;
    }
};

TEST_F(RewardConvertServiceTest, EveryWholeUnitGivesTheFirstRulesResults) {
    // 250 gold holds two units of 100, which gives 2 x 5 = 10 gems and 2 x 1 shards that keep item
    // id 3 and Epic rarity. The zero-quantity Ruby and the null result add nothing. The second
    // Gold rule must stay unused even for 99 gold, where it would have given 99 diamonds.
    UseRules({{RewardType::Gold,
               100,
               {ConvertTestReward(RewardType::Gem, 5),
                ConvertTestReward(RewardType::RarityShard, 1, 3, RarityType::Epic),
                ConvertTestReward(RewardType::Ruby, 0), nullptr}},
              {RewardType::Gold, 1, {ConvertTestReward(RewardType::Diamond, 1)}},
              {RewardType::Ruby, 0, {ConvertTestReward(RewardType::Gem, 5)}},
              {RewardType::Diamond, 1, {ConvertTestReward(RewardType::Gem, 5)}}});
    struct Case {
        const char* name;
        RewardItemPtr source;
        std::vector<RewardItem> expected;
    };
    const Case cases[] = {
        {"250 gold at 100 a unit",
         ConvertTestReward(RewardType::Gold, 250),
         {{RewardType::Gem, 0, 10, RarityType::Common}, {RewardType::RarityShard, 3, 2, RarityType::Epic}}},
        {"less than a unit", ConvertTestReward(RewardType::Gold, 99), {}},
        {"a unit size of 0 counts as 1",
         ConvertTestReward(RewardType::Ruby, 250),
         {{RewardType::Gem, 0, 1250, RarityType::Common}}},
        {"a unit size of 1",
         ConvertTestReward(RewardType::Diamond, 3),
         {{RewardType::Gem, 0, 15, RarityType::Common}}},
        {"no rule", ConvertTestReward(RewardType::Egg, 500), {}},
        {"no quantity", ConvertTestReward(RewardType::Gold, 0), {}},
        {"a negative quantity", ConvertTestReward(RewardType::Gold, -300), {}},
        {"no source", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Converted(c.source), c.expected);
    }
}

TEST_F(RewardConvertServiceTest, ResultsAreAppendedAfterWhatTheListHeld) {
    UseRules({{RewardType::Gold, 10, {ConvertTestReward(RewardType::Gem, 1)}}});
    const RewardItemPtr earlier = ConvertTestReward(RewardType::Gem, 4);
    RewardList results{earlier};
    // 95 gold makes nine units of 10, and the 5 left over give nothing.
    RewardConvertService::Convert(ConvertTestReward(RewardType::Gold, 95), results);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0], earlier);
    EXPECT_EQ(results[0]->Quantity, 4) << "never merged";
    EXPECT_EQ(*results[1], (RewardItem{RewardType::Gem, 0, 9, RarityType::Common}));
}

TEST_F(RewardConvertServiceTest, WithoutATableOfItsOwnTheHoldersIsUsed) {
    engine::TestHost host;
    RewardList results;
    RewardConvertService::Convert(ConvertTestReward(RewardType::Gold, 50), results);
    EXPECT_TRUE(results.empty()) << "no table anywhere";

    ConfigHolder* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    holder->RewardConvertCollection = std::make_shared<RewardConvertCollection>();
    holder->RewardConvertCollection->dataGroups = {
        {RewardType::Gold, 10, {ConvertTestReward(RewardType::Gem, 1)}}};
    host.Step();
    RewardConvertService::Convert(ConvertTestReward(RewardType::Gold, 50), results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->Quantity, 5);

    // An empty table still counts as set. If the service fell back to the holder's table here, the
    // 50 gold would give 5 gems again.
    UseRules({});
    results.clear();
    RewardConvertService::Convert(ConvertTestReward(RewardType::Gold, 50), results);
    EXPECT_TRUE(results.empty()) << "the table set on the service wins";
}

}  // namespace
}  // namespace game
