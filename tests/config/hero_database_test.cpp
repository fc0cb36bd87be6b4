/*
 * Checks how HeroDatabaseSO joins data records and asset records by hero id into HeroConfig
 * objects. Both setters can be called again, and the tests follow what the lookups return
 * afterwards and whether a hero keeps its address. Being found and being playable are separate
 * answers, so a hero without a usable prefab is still returned by the plain lookups.
 */
#include "config/hero_database.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

std::shared_ptr<HeroData> HeroRecord(int32_t id) {
    return std::make_shared<HeroData>(HeroData{.HeroID = id});
}

std::shared_ptr<HeroAssetConfig> AssetRecord(int32_t id, const char* prefab, const char* icon = "") {
    return std::make_shared<HeroAssetConfig>(
        HeroAssetConfig{.HeroID = id, .UnlockedHeroIcon = icon, .HeroPrefab = prefab});
}

TEST(HeroDatabaseTest, TheFirstRecordOfAnIdWinsAndMissingRecordsAreSkipped) {
    HeroDatabaseSO heroes;
    auto first = HeroRecord(3);
    first->HeroName = "first";
    auto second = HeroRecord(3);
    second->HeroName = "second";
    // Four entries, one null and one a duplicate, leave two heroes in order of first appearance, 3
    // before 1, not sorted by id.
    heroes.SetHeroes({nullptr, first, HeroRecord(1), second});
    heroes.SetHeroAssets({nullptr, AssetRecord(3, "A", "first icon"), AssetRecord(3, "B", "second icon")});

    ASSERT_EQ(heroes.HeroConfigs().size(), 2u);
    EXPECT_EQ(heroes.HeroConfigs()[0]->HeroID(), 3) << "data record order";
    EXPECT_EQ(heroes.HeroConfigs()[1]->HeroID(), 1);
    EXPECT_EQ(heroes.HeroById().size(), 2u);
    const HeroConfig* hero = heroes.GetHeroConfig(3);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->HeroName(), "first");
    EXPECT_EQ(hero->UnlockedHeroIcon(), "first icon");
    EXPECT_EQ(hero->HeroPrefab(), "A");
    EXPECT_EQ(heroes.GetHeroConfig(2), nullptr);
}

TEST(HeroDatabaseTest, AHerosConfigSurvivesARebuildAndTakesTheNewRecords) {
    HeroDatabaseSO heroes;
    heroes.SetHeroes({HeroRecord(1), HeroRecord(2)});
    const HeroConfig* kept = heroes.GetHeroConfig(2);
    // This pointer is only tested for null before the rebuild and not used after it, since hero 1
    // is missing from the new records.
    const HeroConfig* dropped = heroes.GetHeroConfig(1);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(dropped, nullptr);

    auto renamed = HeroRecord(2);
    renamed->HeroName = "renamed";
    heroes.SetHeroes({renamed, HeroRecord(4)});
    heroes.SetHeroAssets({AssetRecord(2, "Hero_2")});
    EXPECT_EQ(heroes.GetHeroConfig(2), kept) << "the same object, so pointers held elsewhere stay valid";
    EXPECT_EQ(kept->HeroName(), "renamed");
    EXPECT_TRUE(kept->IsPlayable()) << "with its new asset record";
    EXPECT_EQ(heroes.GetHeroConfig(1), nullptr);
    EXPECT_NE(heroes.GetHeroConfig(4), nullptr);
}

TEST(HeroDatabaseTest, AHeroThatCannotPlayIsStillHandedOut) {
    HeroDatabaseSO heroes;
    heroes.SetHeroes({HeroRecord(0), HeroRecord(1), HeroRecord(2), HeroRecord(3)});
    // Heroes 0, 1 and 2 each fail for a different reason: 0 has a prefab name but an id of zero, 1
    // has an empty name, and 2 has no asset record.
    heroes.SetHeroAssets({AssetRecord(0, "Hero_0"), AssetRecord(1, ""), AssetRecord(3, "Hero_3")});
    struct Row {
        int32_t id;
        bool playable;
    };
    for (const Row row : {Row{0, false}, Row{1, false}, Row{2, false}, Row{3, true}}) {
        SCOPED_TRACE(row.id);
        const HeroConfig* found = nullptr;
        EXPECT_TRUE(heroes.TryGetHero(row.id, found));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(heroes.GetHeroConfig(row.id), found);
        const HeroConfig* playable = nullptr;
        // This overload fills its out-parameter even when it returns false, so callers have to
        // check the result; the one below returns null instead.
        EXPECT_EQ(heroes.TryGetPlayableHero(row.id, playable), row.playable);
        EXPECT_EQ(playable, found) << "handed out, playable or not";
        EXPECT_EQ(heroes.TryGetPlayableHero(row.id) != nullptr, row.playable);
        // Playability rests on the prefab name in the record, so hero 3 counts as playable
        // although its template is null here.
        EXPECT_EQ(heroes.GetHeroPrefab(row.id), nullptr) << "no templates are loaded";
    }
    EXPECT_EQ(heroes.GetDefaultPlayableHero(), heroes.GetHeroConfig(3)) << "the first playable in order";
    // Hero 3 was the only playable one, so losing its asset record leaves no default, yet the hero
    // itself can still be looked up.
    heroes.SetHeroAssets({});
    EXPECT_EQ(heroes.GetDefaultPlayableHero(), nullptr);
    EXPECT_EQ(heroes.GetHeroConfig(3)->HeroPrefab(), "") << "back to the shared empty asset record";
}

}  // namespace
}  // namespace game
