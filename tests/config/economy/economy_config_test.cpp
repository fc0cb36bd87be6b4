/*
 * Tests the economy's configuration objects in two ways. Small hand-built ones pin the lookup
 * rules: which duplicate wins, what a missing key gives, what a copy or an edit changes.
 * GameSetUpContentTest instead runs the game's own set-up over the shipped content and checks that
 * the pieces agree with each other, so an edit to a content file can fail here without any code
 * change. The last tests write small JSON files to a temporary host's data folder and check which
 * of them load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "app/content_loading.h"
#include "app/game_setup.h"
#include "config/config_holder.h"
#include "config/content_object.h"
#include "config/economy/economy_json.h"
#include "config/economy/iap_category_name.h"
#include "config/equipment_database.h"
#include "config/hero_database.h"
#include "config/presentation/presentation_json.h"
#include "core/game_event_bus.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "shop/purchase_manager.h"
#include "ui/layers/layer_base.h"

namespace game {
namespace {

// Price and rewards keep their defaults, which the lookup test does not read.
IAPProduct Product(IAPCategory category, std::string id, std::string name) {
    IAPProduct product;
    product.Category = category;
    product.ProductID = std::move(id);
    product.Name = std::move(name);
    return product;
}

// Both products share an id and a category, so the name alone tells which one a lookup chose. By
// ID and by category the later entry wins, by product ID the earlier one; callers can get
// different products for one key.
TEST(IAPProductSOTest, DuplicateKeysResolveByLookupKind) {
    IAPProductSO catalogue;
    catalogue.IAPProductList = {Product(IAPCategory::Gold300, "same", "first"),
                                Product(IAPCategory::Gold300, "same", "second")};
    EXPECT_EQ(catalogue.GetIAPProductByID("same")->Name, "second");
    EXPECT_EQ(catalogue.GetIAPProductByProductID("same")->Name, "first");
    EXPECT_EQ(catalogue.GetIAPProductByCategory(IAPCategory::Gold300)->Name, "second");
    EXPECT_EQ(catalogue.GetIAPProductByCategory(IAPCategory::StarterPack), nullptr);

    IAPProductSO copy = catalogue;  // the maps hold positions, so a copy answers from its own list
    // Emptying the original first shows that the copy does not reach back into it.
    catalogue.IAPProductList.clear();
    EXPECT_EQ(copy.GetIAPProductByID("same")->Name, "second");
}

TEST(CardPackSOTest, CardsBuildTheirModelOnceAndShareTheirLists) {
    CardPackSO pack;
    auto gem = std::make_shared<GemCardSO>();
    gem->cardType = CardType::GemCard;
    gem->category = IAPCategory::StarterPack;
    gem->durationDays = 2;
    // The card comes with its reward lists already allocated, and the model is given the same
    // pointers, not copies.
    gem->dailyRewards->push_back(std::make_shared<RewardItem>());
    // The leading null stands for an empty slot in the list, which the lookups must step over.
    pack.CardList = {nullptr, gem};

    auto model = std::dynamic_pointer_cast<GemCardModel>(pack.GetCardModel(CardType::GemCard));
    ASSERT_TRUE(model);
    // Days become seconds: 2 * 86,400 = 172,800. The day cap of 60 on the next line is a default,
    // since nothing here sets it.
    EXPECT_EQ(model->timeRemaining, 2 * 86'400);
    EXPECT_EQ(model->dayCap, 60);
    EXPECT_EQ(model->dailyRewards, gem->dailyRewards) << "the same list";
    gem->buffs->push_back(std::make_shared<RewardItem>(RewardItem{.RewardType = RewardType::EnergyCap}));
    EXPECT_EQ(model->buffs->size(), 1u) << "a buff added after the build is seen through the model";
    // A second request returns the very same object, so state kept in the model is shared by those
    // who ask for it.
    EXPECT_EQ(pack.GetCardModel(CardType::GemCard), model);
    EXPECT_EQ(pack.GetCardByCategory(IAPCategory::StarterPack), gem.get());
    EXPECT_EQ(pack.GetCard(CardType::SpeedCard), nullptr);
}

TEST(ConfigDefaultsTest, ANewHeartConfigHasItsFiveTiersAndUnconfiguredChestsAreNone) {
    HeartConfigSO hearts;
    // Asserted rather than expected, because the lines below index up to tier 4.
    ASSERT_EQ(hearts.EnergyMultiplierTiers.size(), 5u);
    EXPECT_EQ(hearts.EnergyMultiplierTiers[3].EnergyCost, 5);
    EXPECT_FLOAT_EQ(hearts.EnergyMultiplierTiers[4].RewardMultiplier, 25.0f);
    EXPECT_EQ(hearts.EnergyMultiplierTiers[2].RequiredEnergy, 15);
    ChestConfigSO chests;
    // A missing chest is a null pointer, so callers must check before they read a cost.
    EXPECT_EQ(chests.Get(KeyType::Gold), nullptr);
}

TEST(RewardIconDatabaseSOTest, FoodAndEggFallBackToThePetDatabase) {
    engine::TestHost host;
    ConfigHolder* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    // The icon database is given no pet database of its own; it reaches this one through the
    // holder in the scene, which is why the test needs a host.
    holder->PetDatabase = std::make_shared<PetDatabaseSO>();
    holder->PetDatabase->FoodIcon = "pets/food";
    host.Step();
    RewardIconDatabaseSO icons;
    // Three cases: Gem has its own icon, Food has no entry and takes the pet database's, and Gold
    // has an entry with an empty icon, which reads as none.
    icons.resourceIcons = {{ResourceTypes::Gem, "icons/gem"}, {ResourceTypes::Gold, ""}};
    EXPECT_EQ(*icons.GetIcon(ResourceTypes::Gem), "icons/gem");
    EXPECT_EQ(*icons.GetIcon(ResourceTypes::Food), "pets/food");
    EXPECT_EQ(icons.GetIcon(ResourceTypes::Gold), nullptr);
    EXPECT_EQ(icons.GetIcon(RewardType::Gold), nullptr);
}

TEST(AvatarConfigSOTest, TheFirstEntryOfAnIdWinsAndAnEditRenumbers) {
    AvatarConfigSO avatars;
    avatars.avatarConfigList = {{0, "a", {}}, {0, "b", {}}, {5, "c", {}}};
    EXPECT_EQ(avatars.GetAvatarConfigByID(0)->AvatarIcon, "a");
    EXPECT_EQ(avatars.GetAvatarIconSpriteByID(3), nullptr);
    // Renumbering follows list position: ids 0, 0, 5 become 0, 1, 2. Entry "b", hidden behind "a"
    // until now, is found under 1, and "c" moves from 5 to 2.
    avatars.OnEdited();
    EXPECT_EQ(avatars.GetAvatarConfigByID(1)->AvatarIcon, "b");
    EXPECT_EQ(avatars.GetAvatarConfigByID(2)->AvatarIcon, "c");
}

// What the game's own set-up holds from the shipped content.
class GameSetUpContentTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the host already exists when the set-up creates
    // its objects.
    GameSetUpContentTest() { SetUpGame(OSTIV_CONTENT_DIR); }
    // The event bus hook is static and would outlive this fixture, so it is emptied to keep a
    // later test from calling into a set-up that is gone.
    ~GameSetUpContentTest() override { GameEventBus::GetAllIAPProducts = {}; }
    engine::TestHost host_;
};

TEST_F(GameSetUpContentTest, TheStoreCatalogueReachesThePurchaseManagerAndTheEventBus) {
    engine::Ref<PurchaseManager> purchases = PurchaseManager::Instance();
    ASSERT_TRUE(purchases);
    ASSERT_GE(purchases->Products.size(), 20u);
    ASSERT_TRUE(GameEventBus::GetAllIAPProducts);
    // Comparing sizes shows that the bus and the manager offer equally many products; the contents
    // are then checked on the manager's list alone.
    EXPECT_EQ(GameEventBus::GetAllIAPProducts().size(), purchases->Products.size());
    ASSERT_TRUE(ConfigHolder::Instance() && ConfigHolder::Instance()->EquipmentDatabase);
    const EquipmentDatabaseSO* equipment = ConfigHolder::Instance()->EquipmentDatabase.get();
    std::set<std::string> ids;
    std::set<IAPCategory> categories;
    for (const IAPProduct& product : purchases->Products) {
        SCOPED_TRACE(product.ProductID);
        EXPECT_TRUE(
            std::regex_match(product.ProductID, std::regex(R"(com\.brackwell\.ostiv\.[a-z]+\.[0-9]+)")));
        // Inserting into a set reports false for a value already there, so a repeat fails at its
        // second product, whose id the trace prints.
        EXPECT_TRUE(ids.insert(product.ProductID).second) << "one product per id";
        EXPECT_TRUE(categories.insert(product.Category).second) << "one product per category";
        // A category without a name comes back as its number in text, so equality with that number
        // means the name is missing.
        EXPECT_NE(IAPCategoryName(product.Category), std::to_string(static_cast<int32_t>(product.Category)))
            << "a named category";
        EXPECT_GT(product.RealPrice, 0.f);
        // The upper bound catches a slipped decimal point, such as 499 for 4.99.
        EXPECT_LT(product.RealPrice, 100.f);
        for (const RewardItemPtr& reward : product.Rewards) {
            ASSERT_TRUE(reward);
            EXPECT_GT(reward->Quantity, 0);
            // For equipment, ItemId must lead to a database entry; for other reward types it is
            // not checked here.
            if (reward->RewardType == RewardType::Equipment) {
                EXPECT_NE(equipment->GetEquipment(reward->ItemId), nullptr)
                    << "an item the claim can grant: " << reward->ItemId;
            }
        }
    }
    EXPECT_TRUE(ids.contains("com.brackwell.ostiv.gem.1"));
    // Gem packs cost more as they grow, and never give fewer gems per dollar.
    float lastPrice = 0, lastRate = 0;
    // The order matters, as each pack is compared with the one before it. Price must rise
    // strictly, while the rate may stay equal: if one pack gave 500 gems for 5.00, a rate of 100,
    // the next would need at least 100 as well. Starting both at 0 lets the first pack pass with
    // any positive price.
    for (IAPCategory gems : {IAPCategory::Gem80, IAPCategory::Gem500, IAPCategory::Gem1200,
                             IAPCategory::Gem2500, IAPCategory::Gem6500, IAPCategory::Gem14000}) {
        const IAPProduct* pack = LoadedContent::Current().IAPProducts->GetIAPProductByCategory(gems);
        ASSERT_NE(pack, nullptr) << IAPCategoryName(gems);
        // The rate is taken from the first reward, so a pack with a second one would be measured
        // wrongly.
        ASSERT_EQ(pack->Rewards.size(), 1u);
        EXPECT_EQ(pack->Rewards[0]->RewardType, RewardType::Gem);
        const float rate = static_cast<float>(pack->Rewards[0]->Quantity) / pack->RealPrice;
        EXPECT_GT(pack->RealPrice, lastPrice);
        EXPECT_GE(rate, lastRate);
        lastPrice = pack->RealPrice;
        lastRate = rate;
    }
}

TEST_F(GameSetUpContentTest, TheHolderHasTheCardsChestsAndFreeRewardsAndTheSetUpTheHearts) {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    ASSERT_TRUE(holder);
    // Checked together up front, because the rest of the test dereferences these pointers without
    // asking again.
    ASSERT_TRUE(holder->CardPackSO && holder->ChestConfigSO && holder->FreeGoldConfigSO &&
                holder->FreeGemConfigSO && holder->RewardIconDatabase && holder->AvatarConfigSO &&
                holder->FrameConfigSO);
    IAPProductSO& catalogue = *LoadedContent::Current().IAPProducts;
    for (CardType type : {CardType::EnergyCard, CardType::GemCard, CardType::EnergyChallengeCard,
                          CardType::EquipmentChallengeCard, CardType::AllChallengeCard, CardType::PetCard,
                          CardType::SpeedCard}) {
        SCOPED_TRACE(static_cast<int>(type));
        const CardBaseSO* card = holder->CardPackSO->GetCard(type);
        ASSERT_NE(card, nullptr);
        EXPECT_NE(catalogue.GetIAPProductByCategory(card->category), nullptr) << "the product that sells it";
        // The way back from category to card must end at the same object, so two cards sold under
        // one category would fail here.
        EXPECT_EQ(holder->CardPackSO->GetCardByCategory(card->category), card);
    }
    // The cast succeeds only if the speed card builds its own kind of model, not merely some card
    // model.
    EXPECT_TRUE(
        std::dynamic_pointer_cast<SpeedCardModel>(holder->CardPackSO->GetCardModel(CardType::SpeedCard)));
    for (KeyType key : {KeyType::Silver, KeyType::Gold}) {
        const ChestTypeConfig* chest = holder->ChestConfigSO->Get(key);
        ASSERT_NE(chest, nullptr);
        EXPECT_GT(chest->GemCost, 0);
        EXPECT_FALSE(chest->Drops.empty());
    }
    EXPECT_GT(holder->ChestConfigSO->Get(KeyType::Gold)->GemCost,
              holder->ChestConfigSO->Get(KeyType::Silver)->GemCost);
    EXPECT_GT(holder->FreeGoldConfigSO->FreeGoldAmount, 0);
    EXPECT_GT(holder->FreeGemConfigSO->FreeGemAmount, 0);

    const auto& hearts = LoadedContent::Current().HeartConfig;
    ASSERT_TRUE(hearts);
    const auto& tiers = hearts->EnergyMultiplierTiers;
    ASSERT_FALSE(tiers.empty());
    EXPECT_EQ(hearts->MaxHeart, 5);
    EXPECT_EQ(hearts->RecoverTime, 1800);
    EXPECT_EQ(tiers.size(), 5u);
    // The last tier is taken as the top one, so the tiers must be listed in rising order for this
    // to mean anything. A cap below its requirement would leave that tier out of reach.
    EXPECT_GE(hearts->EnergyHardCap, tiers.back().RequiredEnergy) << "grants can reach the top tier";

    const auto& gift = LoadedContent::Current().DailyGift;
    ASSERT_TRUE(gift);
    ASSERT_FALSE(gift->weeklyRewards.empty());
    EXPECT_EQ(gift->weeklyRewards[0].DailyRewards.size(), 7u);
    ASSERT_TRUE(LoadedContent::Current().HeroTakeDamageVfx);
    EXPECT_EQ(LoadedContent::Current().HeroTakeDamageVfx->PlayerDamageFlashColor(), Color(1, 0, 0, 1));
    EXPECT_TRUE(LoadedContent::Current().HeroHealthFeedback);
    const auto& masteryIcons = LoadedContent::Current().HeroMasteryUpgradeVisuals;
    ASSERT_TRUE(masteryIcons);
    // Walks the enum by number up to, but not including, UnlockSkill. The kinds must therefore
    // stay contiguous from 0, and one added after UnlockSkill would not be checked for an icon.
    for (int kind = 0; kind < static_cast<int>(HeroMasteryUpgradeType::UnlockSkill); ++kind) {
        const HeroMasteryUpgradeVisual* visual =
            masteryIcons->TryGetVisual(static_cast<HeroMasteryUpgradeType>(kind));
        EXPECT_TRUE(visual != nullptr && !visual->Icon.empty()) << "an icon for each stat step, " << kind;
    }
    ASSERT_TRUE(holder->HeroDatabase);
    EXPECT_FALSE(holder->HeroDatabase->HeroAssets().empty());
}

TEST(LayerReferenceSOTest, TheLastEntryOfAScreenTypeWinsAndADestroyedTemplateReadsAsNone) {
    engine::TestHost host;
    LayerBase* first = engine::GameObject::Create("first")->AddComponent<LayerBase>();
    LayerBase* second = engine::GameObject::Create("second")->AddComponent<LayerBase>();
    LayerReferenceSO screens;
    // ShopLayer is listed twice, so three entries make two keys and the later object, second, is
    // the one returned.
    screens.layerReferenceList = {
        {LayerType::ShopLayer, first}, {LayerType::MainMenuLayer, first}, {LayerType::ShopLayer, second}};
    EXPECT_EQ(screens.GetLayerBase(LayerType::ShopLayer), second);
    EXPECT_EQ(screens.GetLayerBase(LayerType::MainMenuLayer), first);
    EXPECT_EQ(screens.GetLayerBase(LayerType::HeartLayer), nullptr);
    EXPECT_EQ(screens.LayerBaseDictionary().size(), 2u);

    engine::DestroyImmediate(second->gameObject());
    // The destroyed object reads as null, and the lookup does not fall back to the earlier
    // ShopLayer entry, whose object is still alive.
    EXPECT_EQ(screens.GetLayerBase(LayerType::ShopLayer), nullptr);

    // Replacing the list also replaces the lookup built from it: the new type is found at once and
    // MainMenuLayer is gone.
    screens.ReplaceList({{LayerType::HeartLayer, first}});
    EXPECT_EQ(screens.GetLayerBase(LayerType::HeartLayer), first);
    EXPECT_EQ(screens.GetLayerBase(LayerType::MainMenuLayer), nullptr);
}

TEST(HeroAssetConfigTest, TheHeroDatabaseFindsAHerosAssets) {
    HeroDatabaseSO heroes;
    heroes.SetHeroes({std::make_shared<HeroData>(HeroData{.HeroID = 2}),
                      std::make_shared<HeroData>(HeroData{.HeroID = 3})});
    // Records are matched to heroes by id. The one for 1 has no hero, and hero 2 has two, of which
    // the first wins: its icon is "c", not "e". Hero 3 has none but still gets a non-null config,
    // so callers can read icons without a check.
    heroes.SetHeroAssets({std::make_shared<HeroAssetConfig>(HeroAssetConfig{1, "a", "b"}),
                          std::make_shared<HeroAssetConfig>(HeroAssetConfig{2, "c", "d"}),
                          std::make_shared<HeroAssetConfig>(HeroAssetConfig{2, "e", "f"})});
    ASSERT_NE(heroes.GetHeroConfig(2), nullptr);
    EXPECT_EQ(heroes.GetHeroConfig(2)->UnlockedHeroIcon(), "c");
    ASSERT_NE(heroes.GetHeroConfig(3), nullptr);
    EXPECT_EQ(heroes.GetHeroConfig(3)->UnlockedHeroIcon(), "") << "no asset record: the empty one";
    const auto fromContent = engine::json::ReadDocument<HeroAssetConfig>(
        nlohmann::json::parse(R"({"HeroID": 4, "LockedHeroIcon": "x", "HeroPrefab": "Hero_4"})"));
    EXPECT_EQ(fromContent.HeroID, 4);
    EXPECT_EQ(fromContent.LockedHeroIcon, "x");
    EXPECT_EQ(fromContent.HeroPrefab, "Hero_4");
    // A field absent from the document stays at its default, here a null pointer.
    EXPECT_EQ(fromContent.MasteryConfig, nullptr);
}

TEST(ContentLoadingTest, MissingFieldsKeepDefaultsAndUnfitFilesLoadNothing) {
    engine::TestHost host;
    const auto folder = host.dataFolder();
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the load below reads it.
    std::ofstream(folder / "Partial.json") << R"({"MaxHeart": 8})";
    std::ofstream(folder / "Wrong.json") << R"({"MaxHeart": "eight"})";
    std::ofstream(folder / "Broken.json") << R"({"MaxHeart": )";
    auto partial = LoadContentObject<HeartConfigSO>(folder, "Partial");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->MaxHeart, 8);
    // These two values are not in the file, so they show that reading starts from a default object
    // and overwrites just what it finds.
    EXPECT_EQ(partial->RecoverTime, 1800);
    EXPECT_EQ(partial->EnergyMultiplierTiers.size(), 5u);
    // One field of the wrong type rejects the whole object instead of falling back to that field's
    // default. Text cut off in the middle and a file that does not exist give the same empty
    // result.
    EXPECT_FALSE(LoadContentObject<HeartConfigSO>(folder, "Wrong"));
    EXPECT_FALSE(LoadContentObject<HeartConfigSO>(folder, "Broken"));
    EXPECT_FALSE(LoadContentObject<HeartConfigSO>(folder, "Absent"));
}

TEST(ContentLoadingTest, NumbersAnIntegerCannotHoldAreRefusedNotConverted) {
    engine::TestHost host;
    const auto folder = host.dataFolder();
    // Plain conversion would quietly accept all three: 4.9 would be cut to 4, true would become 1,
    // and 4294967300, which is 2^32 + 4, would wrap to 4 in 32 bits.
    const char* const values[] = {"4.9", "true", "4294967300"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        // Opening the stream empties the file, so each pass loads its own value under the same
        // name.
        std::ofstream(folder / "Hearts.json") << R"({"MaxHeart": )" << value << "}";
        EXPECT_FALSE(LoadContentObject<HeartConfigSO>(folder, "Hearts"));
    }
}

}  // namespace
}  // namespace game
