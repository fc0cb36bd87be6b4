/*
 * Checks three config lookups and what they give for a key with no usable entry of its own. Levels
 * past the list loop over its tail, stages without a valid map get the default map, and keys
 * without a pickup borrow the gold one.
 */
#include <gtest/gtest.h>

#include "config/economy_database.h"
#include "config/level_config.h"
#include "config/map_database.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

LevelConfigSO Levels(size_t count, int loopStart) {
    LevelConfigSO levels;
    levels.LevelStartLoopCampaign = loopStart;
    levels.LevelConfigDataList.resize(count);
    levels.Renumber();
    return levels;
}

TEST(LevelConfigTest, LevelsPastTheListLoopOverItsLastLevels) {
    const LevelConfigSO levels = Levels(50, 41);
    // The loop covers levels 41 to 50, ten in all. Level 75 is 34 past 41, and 34 % 10 = 4, so it
    // loads 45. Zero and negative levels come back unchanged and have no data.
    const std::pair<int, int> cases[] = {{1, 1},   {50, 50}, {51, 41}, {60, 50},
                                         {61, 41}, {75, 45}, {0, 0},   {-3, -3}};
    for (const auto& [level, expected] : cases) EXPECT_EQ(levels.GetLevelToLoad(level), expected) << level;
    EXPECT_EQ(levels.GetLevelConfigData(75)->Level, 45);
    EXPECT_EQ(levels.GetLevelConfigData(0), nullptr);
    EXPECT_EQ(levels.GetLevelConfigData(-3), nullptr);

    // A loop start of 51 lies past the 50 levels, leaving nothing to loop over, so 51 stays 51 and
    // finds no data.
    const LevelConfigSO emptyLoop = Levels(50, 51);
    EXPECT_EQ(emptyLoop.GetLevelToLoad(51), 51);
    EXPECT_EQ(emptyLoop.GetLevelConfigData(51), nullptr);
}

TEST(MapDatabaseTest, InvalidEntriesFallBackToTheDefaultAndALaterEntryWins) {
    auto map = [](const char* name) { return std::make_shared<MapTemplate>(MapTemplate{name}); };
    MapDatabaseSO maps;
    maps._defaultMapTemplate = map("default");
    maps._stageMaps = {StageMapEntry{0, map("zero")}, StageMapEntry{3, nullptr}, std::nullopt,
                       StageMapEntry{5, map("first")}, StageMapEntry{5, map("second")}};
    EXPECT_EQ(maps.GetMapTemplateOrDefault(5)->Name, "second");
    EXPECT_EQ(maps.GetMapTemplateOrDefault(0)->Name, "default");
    EXPECT_EQ(maps.GetMapTemplateOrDefault(3)->Name, "default");
    std::shared_ptr<MapTemplate> found;
    EXPECT_FALSE(maps.TryGetMapTemplate(3, found));

    // The lookup built by the calls above is still in use, so the new entry stays unseen until
    // ResetLookup.
    maps._stageMaps.push_back(StageMapEntry{3, map("late")});
    EXPECT_EQ(maps.GetMapTemplateOrDefault(3)->Name, "default");
    maps.ResetLookup();
    EXPECT_EQ(maps.GetMapTemplateOrDefault(3)->Name, "late");
}

TEST(EconomyDatabaseTest, KeysFallBackToGoldWithoutInitialize) {
    engine::TestHost host;
    EconomyDatabaseSO economy;
    engine::GameObject* gold = engine::GameObject::Create("gold pickup");
    engine::GameObject* gem = engine::GameObject::Create("gem pickup");
    economy.EconomyTemplates = {{"gold pickup", EconomyType::Gold, gold},
                                {"gem pickup", EconomyType::Gem, gem},
                                {"ruby pickup", EconomyType::Ruby, nullptr}};
    // Only the two keys fall back to gold. Ruby, listed with a null prefab, and Diamond, not
    // listed, both give null.
    const std::pair<EconomyType, engine::GameObject*> cases[] = {
        {EconomyType::Gem, gem},      {EconomyType::GoldKey, gold},    {EconomyType::SilverKey, gold},
        {EconomyType::Ruby, nullptr}, {EconomyType::Diamond, nullptr},
    };
    for (const auto& [type, expected] : cases) EXPECT_EQ(economy.GetPrefab(type), expected) << int(type);
}

}  // namespace
}  // namespace game
