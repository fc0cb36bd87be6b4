/*
 * Checks how a reward view turns a reward into an icon, a background, a quantity label and a pool
 * of views. The fixture fills the reward table and the databases with entries that have different
 * gaps, so the sprite name that comes back tells which source answered. The static lookups are
 * tested first, without a view. SetupData, SetQuantity and SpawnRewards are then tested on real
 * views, where state left by one reward must not leak into the next.
 */
#include "reward_views/ui_item_template.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "engine/text/localization.h"
#include "reward_view_scene.h"

namespace game::testing {
namespace {

RewardItem Reward(RewardType type, int32_t itemId, int32_t quantity = 1,
                  RarityType rarity = RarityType::Common) {
    return RewardItem{type, itemId, quantity, rarity};
}

class UIItemTemplateTest : public ::testing::Test {
protected:
    UIItemTemplateTest() {
        // Some rows lack an icon or a background while another row of the same type has one. This
        // shows whether a lookup fills a gap from elsewhere or lets the row stand.
        scene_.table->rewardItems = {
            {0, RewardType::Chest, "chest/silver", "bg/chest_silver"},
            {1, RewardType::Chest, "chest/gold", "bg/chest_gold"},
            {2, RewardType::Chest, "chest/unknown", "bg/chest_unknown"},
            {2, RewardType::Hero, "hero/table2", ""},
            {3, RewardType::Hero, "", "bg/hero3"},
            {0, RewardType::Gem, "gem", "bg/gem"},
            {5, RewardType::Gem, "gem5", ""},
            {0, RewardType::Avatar, "avatar/any", "bg/avatar"},
            {4, RewardType::Avatar, "", "bg/avatar4"},
        };
        EquipmentDatabaseSO& equipment = *scene_.holder->EquipmentDatabase;
        // Equipment 7 has an icon of its own. Equipment 8 has none and must be found by its type
        // and rarity, here boots and epic.
        equipment.equipmentConfigs = {std::make_shared<EquipmentConfigSO>(EquipmentConfigSO{
                                          .Id = 7, .EquipmentType = EquipmentType::Ring, .Icon = "ring7"}),
                                      std::make_shared<EquipmentConfigSO>(
                                          EquipmentConfigSO{.Id = 8, .EquipmentType = EquipmentType::Boots})};
        // Only Rare has a random icon, so a random Legendary item has to fall back to the body
        // armour icon below.
        equipment.randomEquipmentIcons = {{RarityType::Rare, "random/rare"}};
        equipment.equipmentTypeIcons = {
            {EquipmentType::Boots, {{RarityType::Epic, "boots/epic"}}},
            {EquipmentType::BodyArmor, {{RarityType::Legendary, "body/legendary"}}}};
        // The hero record and its assets are joined by HeroID 3. Hero 2 exists only as a table
        // row, and hero 9 nowhere.
        scene_.holder->HeroDatabase->SetHeroes({std::make_shared<HeroData>(HeroData{.HeroID = 3})});
        scene_.holder->HeroDatabase->SetHeroAssets({std::make_shared<HeroAssetConfig>(
            HeroAssetConfig{.HeroID = 3, .UnlockedHeroIcon = "hero/unlocked3"})});
    }

    RewardViewScene scene_;
};

TEST_F(UIItemTemplateTest, IconAndBackgroundOfEachKindOfReward) {
    // Icon and background are expected separately because they can come from different sources:
    // hero 3 takes its icon from the hero assets and its background from the table.
    struct Case {
        const char* what;
        RewardItem reward;
        bool withTable;
        const char* icon;
        const char* background;
    };
    // Gem 5 has a row of its own, so it gets "gem5" and no background, although the (Gem, 0) row
    // has one. Gem 6 has no row and takes both from (Gem, 0). Chest 2 stays empty in spite of its
    // row, and equipment with item id 0 counts as random.
    const Case cases[] = {
        {"equipment's own icon", Reward(RewardType::Equipment, 7, 1, RarityType::Rare), true, "ring7", ""},
        {"equipment without icon: its type's", Reward(RewardType::Equipment, 8, 1, RarityType::Epic), true,
         "boots/epic", ""},
        {"random equipment", Reward(RewardType::Equipment, 0, 1, RarityType::Rare), true, "random/rare", ""},
        {"random equipment without its icon: body armour",
         Reward(RewardType::Equipment, 0, 1, RarityType::Legendary), true, "body/legendary", ""},
        {"unknown equipment", Reward(RewardType::Equipment, 99, 1, RarityType::Rare), true, "", ""},
        {"silver chest", Reward(RewardType::Chest, 0), true, "chest/silver", "bg/chest_silver"},
        {"gold chest", Reward(RewardType::Chest, 1), true, "chest/gold", "bg/chest_gold"},
        {"chest 2 is no key type", Reward(RewardType::Chest, 2), true, "", ""},
        {"hero row", Reward(RewardType::Hero, 2), true, "hero/table2", ""},
        {"hero row without icon: unlocked icon", Reward(RewardType::Hero, 3), true, "hero/unlocked3",
         "bg/hero3"},
        {"hero without table", Reward(RewardType::Hero, 3), false, "hero/unlocked3", ""},
        {"unknown hero", Reward(RewardType::Hero, 9), true, "", ""},
        {"(type, id) row", Reward(RewardType::Gem, 5), true, "gem5", ""},
        {"(type, 0) row", Reward(RewardType::Gem, 6), true, "gem", "bg/gem"},
        {"an empty icon of the exact row stands", Reward(RewardType::Avatar, 4), true, "", "bg/avatar4"},
        {"no table", Reward(RewardType::Gem, 5), false, "", ""},
    };
    for (const Case& c : cases) {
        // A null table is allowed: lookups that need it answer an empty name, while hero 3 still
        // gets its unlocked icon.
        const RewardItemSO* table = c.withTable ? scene_.table.get() : nullptr;
        EXPECT_EQ(UIItemTemplate::GetIcon(&c.reward, table), c.icon) << c.what;
        EXPECT_EQ(UIItemTemplate::GetBackground(&c.reward, table), c.background) << c.what;
    }
    EXPECT_EQ(UIItemTemplate::GetIcon(nullptr, scene_.table.get()), "");
}

TEST_F(UIItemTemplateTest, RandomEquipmentScalesTheIconUntilTheNextReward) {
    UIItemTemplate& view = *scene_.view;
    engine::Transform* icon = view.iconImage->transform();
    // Set before the first SetupData, so the view has to scale from 2 and not from a fixed 1.
    icon->SetLocalScale({2.f, 2.f, 1.f});

    const RewardItem random = Reward(RewardType::Equipment, 0, 1, RarityType::Rare);
    view.SetupData(&random, scene_.table.get(), false);
    // Every axis grows by 1.4: 2 × 1.4 = 2.8 and 1 × 1.4 = 1.4.
    EXPECT_FLOAT_EQ(icon->localScale().x, 2.8f);
    EXPECT_FLOAT_EQ(icon->localScale().z, 1.4f);
    EXPECT_TRUE(view.iconImage->enabled());

    const RewardItem gem = Reward(RewardType::Gem, 0);
    view.SetupData(&gem, scene_.table.get(), false);
    // The original scale has to return exactly. If the enlarged scale became the new base, a
    // second random item would reach 2.8 × 1.4 = 3.92.
    EXPECT_FLOAT_EQ(icon->localScale().x, 2.f);
    EXPECT_EQ(scene_.Icon(), "gem");

    const RewardItem unknown = Reward(RewardType::Equipment, 99);
    view.SetupData(&unknown, scene_.table.get(), false);
    EXPECT_FALSE(view.iconImage->enabled()) << "no icon, no image";
}

TEST_F(UIItemTemplateTest, ConfiguredBackgroundsComeBeforeTheTableAndSavedSpritesReturn) {
    UIItemTemplate& view = *scene_.view;
    view.SetupData("icon", 5, false);
    EXPECT_EQ(scene_.Background(0), "frame/a") << "nothing replaced yet: nothing to restore";

    // The entry for any gem stands before the one for gem 5, so the lookup may not stop at the
    // first entry of the right type. For gem 6 no exact entry exists, and of the two entries with
    // id 0 the one without a sprite is skipped, which gives "cfg/gem_any".
    view.rewardBackgrounds = {{RewardType::Gem, 0, ""},
                              {RewardType::Gem, 0, "cfg/gem_any"},
                              {RewardType::Gem, 5, "cfg/gem5"},
                              {RewardType::Chest, 1, ""},
                              {RewardType::Avatar, 4, "cfg/avatar4"}};
    struct Case {
        RewardItem reward;
        const char* background;
    };
    const Case cases[] = {
        {Reward(RewardType::Gem, 5), "cfg/gem5"},
        {Reward(RewardType::Gem, 6), "cfg/gem_any"},
        {Reward(RewardType::Chest, 1), "bg/chest_gold"},  // an entry without a sprite is passed over
        {Reward(RewardType::Hero, 3), "bg/hero3"},
        {Reward(RewardType::Equipment, 7), "frame/a"},  // none: the saved sprites return
    };
    // The cases share one view and run in order. The last must bring back "frame/a", the sprite
    // from before the first replacement, and not the "bg/hero3" of the case before it.
    for (const Case& c : cases) {
        view.SetupData(&c.reward, scene_.table.get(), false);
        EXPECT_EQ(scene_.Background(0), c.background) << static_cast<int>(c.reward.RewardType);
    }
    // Each background image has its own saved sprite; the second must not receive the first one's.
    EXPECT_EQ(scene_.Background(1), "frame/b");

    const RewardItem avatar = Reward(RewardType::Avatar, 4);
    // The icon is passed in, yet the background is still chosen by the reward.
    view.SetupData("icon", &avatar, scene_.table.get(), 3, false);
    EXPECT_EQ(scene_.Background(1), "cfg/avatar4");
    // This overload gets no reward, so there is nothing to choose a background by and the saved
    // sprites return.
    view.SetupData("icon", "label", false);
    EXPECT_EQ(scene_.Background(0), "frame/a");
    EXPECT_EQ(scene_.Background(1), "frame/b");
    EXPECT_EQ(scene_.Quantity(), "label");
}

TEST_F(UIItemTemplateTest, QuantityTextsAndMalformedFormatsShowThePlainNumber) {
    UIItemTemplate& view = *scene_.view;
    struct Case {
        int quantity;
        bool plus;
        const char* format;
        const char* expected;
    };
    // The plus sign goes only before numbers above zero. The signed number is built first and then
    // put into the format: "+12" is three characters long, so "{0,4}" pads it with one space. A
    // broken format falls back to the number with its sign and separators. "%s%n" has no
    // placeholder, so it is shown as it stands.
    const Case cases[] = {
        {1234567, true, "{0}", "+1,234,567"}, {0, true, "{0}", "0"},       {-1500, true, "{0}", "-1,500"},
        {12, false, "x{0}", "x12"},           {12, true, "{0,4}", " +12"}, {1234, false, "{1}", "1,234"},
        {1234, false, "{0", "1,234"},         {1234, true, "}", "+1,234"}, {7, false, "%s%n", "%s%n"},
    };
    // Has to exist before the loop, since it is there that the broken formats log their errors.
    engine::LogCapture log;
    for (const Case& c : cases) {
        view.SetPlus(c.plus);
        view.quantityFormat = c.format;
        view.SetQuantity(c.quantity);
        EXPECT_EQ(scene_.Quantity(), c.expected) << c.format << " " << c.quantity;
    }
    for (std::string bad : {"{1}", "{0", "}"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "quantityFormat \"" + bad + "\"")) << bad;

    // The terms live in a shared object, so they are cleared again below. The check before that is
    // an EXPECT, which lets the test go on to Clear even when it fails.
    engine::Localization& terms = engine::Localization::Main();
    terms.SetLanguage("en");
    terms.SetTerm("en", "ui_item_no_ads", "No ads");
    view.quantityFormat = "{0}";
    // This reward shows a translated term in place of its quantity of 1.
    const RewardItem removeAds = Reward(RewardType::RemoveAds, 0, 1);
    view.SetupData(&removeAds, scene_.table.get(), false);
    EXPECT_EQ(scene_.Quantity(), "No ads");
    terms.Clear();

    // The switch outranks the number: setting a quantity afterwards must not bring the label back.
    view.SetShowQuantity(false);
    view.SetQuantity(3);
    EXPECT_EQ(scene_.Quantity(), "(hidden)");
    view.SetShowQuantity(true);
    view.SetQuantityText("");
    EXPECT_EQ(scene_.Quantity(), "(hidden)") << "an empty text hides the label";
}

TEST_F(UIItemTemplateTest, SpawnRewardsFillsThePoolInOrderAndHidesTheSurplus) {
    engine::GameObject* holder = engine::GameObject::Create("holder");
    UIItemTemplate* viewTemplate = RewardViewScene::MakeView("template");
    viewTemplate->gameObject()->SetActive(false);
    // The missing reward in the middle keeps its place, so view i always belongs to reward i and
    // the 7 lands in the third view, not the second.
    const RewardList rewards = {std::make_shared<RewardItem>(Reward(RewardType::Gem, 0, 5)), nullptr,
                                std::make_shared<RewardItem>(Reward(RewardType::Gem, 0, 7))};

    std::vector<engine::Ref<UIItemTemplate>> pool;
    // All five views start active, so the two surplus ones can only end up inactive through
    // SpawnRewards.
    for (int i = 0; i < 5; ++i) {
        pool.emplace_back(engine::Instantiate(*viewTemplate, holder->transform()));
        pool.back()->gameObject()->SetActive(true);
    }
    UIItemTemplate::SpawnRewards(rewards, scene_.table.get(), viewTemplate, holder->transform(), pool,
                                 {.isFirstBonus = true, .showQuantity = true, .showIcon = true});
    // The surplus views stay in the pool for later use; the pool is never cut to the number of
    // rewards.
    ASSERT_EQ(pool.size(), 5u);
    const bool active[] = {true, true, true, false, false};
    for (size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(pool[i]->gameObject()->activeSelf(), active[i]) << i;
    EXPECT_EQ(pool[0]->quantityText->text(), "5");
    EXPECT_EQ(pool[2]->quantityText->text(), "7");
    EXPECT_EQ(pool[1]->quantityText->text(), "") << "a missing reward sets only the markers";
    EXPECT_TRUE(pool[1]->objFirstBonus->activeSelf());

    // No frame runs before the next call, so the view must be gone at once and its Ref empty while
    // the pool still has five places.
    engine::DestroyImmediate(pool[2]->gameObject());
    UIItemTemplate::SpawnRewards(rewards, scene_.table.get(), viewTemplate, holder->transform(), pool, {});
    ASSERT_TRUE(pool[2]) << "a destroyed view is replaced";
    EXPECT_EQ(pool[2]->quantityText->text(), "7");

    // Three rewards meet a pool of one, so two views must be made. They need the given parent, and
    // they must be activated because the template is inactive.
    std::vector<engine::Ref<UIItemTemplate>> shortPool = {pool[0]};
    UIItemTemplate::SpawnRewards(rewards, scene_.table.get(), viewTemplate, holder->transform(), shortPool,
                                 {.showQuantity = false});
    ASSERT_EQ(shortPool.size(), 3u);
    EXPECT_EQ(shortPool[2]->transform()->parent(), holder->transform());
    EXPECT_TRUE(shortPool[2]->gameObject()->activeSelf());
    EXPECT_FALSE(shortPool[2]->quantityText->enabled());

    // An empty list is no special case: every view is surplus and gets hidden.
    UIItemTemplate::SpawnRewards({}, scene_.table.get(), viewTemplate, holder->transform(), shortPool, {});
    for (const auto& view : shortPool) EXPECT_FALSE(view->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::testing
