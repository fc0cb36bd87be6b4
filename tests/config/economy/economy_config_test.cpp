#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "config/config_holder.h"
#include "config/content_object.h"
#include "config/economy/content_loading.h"
#include "config/economy/economy_json.h"
#include "config/presentation/presentation_json.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

IAPProduct Product(IAPCategory category, std::string id, std::string name) {
    IAPProduct product;
    product.Category = category;
    product.ProductID = std::move(id);
    product.Name = std::move(name);
    return product;
}

TEST(IAPProductSOTest, DuplicateKeysResolveByLookupKind) {
    IAPProductSO catalogue;
    catalogue.IAPProductList = {Product(IAPCategory::Gold300, "same", "first"),
                                Product(IAPCategory::Gold300, "same", "second")};
    EXPECT_EQ(catalogue.GetIAPProductByID("same")->Name, "second");
    EXPECT_EQ(catalogue.GetIAPProductByProductID("same")->Name, "first");
    EXPECT_EQ(catalogue.GetIAPProductByCategory(IAPCategory::Gold300)->Name, "second");
    EXPECT_EQ(catalogue.GetIAPProductByCategory(IAPCategory::StarterPack), nullptr);

    IAPProductSO copy = catalogue;  // the maps hold positions, so a copy answers from its own list
    catalogue.IAPProductList.clear();
    EXPECT_EQ(copy.GetIAPProductByID("same")->Name, "second");
}

TEST(CardPackSOTest, CardsBuildTheirModelOnceAndShareTheirLists) {
    CardPackSO pack;
    auto gem = std::make_shared<GemCardSO>();
    gem->cardType = CardType::GemCard;
    gem->category = IAPCategory::StarterPack;
    gem->durationDays = 2;
    gem->dailyRewards.push_back(std::make_shared<RewardItem>());
    pack.CardList = {nullptr, gem};

    auto model = std::dynamic_pointer_cast<GemCardModel>(pack.GetCardModel(CardType::GemCard));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->timeRemaining, 2 * 86'400);
    EXPECT_EQ(model->dayCap, 60);
    EXPECT_EQ(model->dailyRewards[0], gem->dailyRewards[0]);
    EXPECT_EQ(pack.GetCardModel(CardType::GemCard), model);
    EXPECT_EQ(pack.GetCardByCategory(IAPCategory::StarterPack), gem.get());
    EXPECT_EQ(pack.GetCard(CardType::SpeedCard), nullptr);
}

TEST(ConfigDefaultsTest, ANewHeartConfigHasItsFiveTiersAndUnconfiguredChestsAreNone) {
    HeartConfigSO hearts;
    ASSERT_EQ(hearts.EnergyMultiplierTiers.size(), 5u);
    EXPECT_EQ(hearts.EnergyMultiplierTiers[3].EnergyCost, 5);
    EXPECT_FLOAT_EQ(hearts.EnergyMultiplierTiers[4].RewardMultiplier, 25.0f);
    EXPECT_EQ(hearts.EnergyMultiplierTiers[2].RequiredEnergy, 15);
    ChestConfigSO chests;
    EXPECT_EQ(chests.Get(KeyType::Gold), nullptr);
}

TEST(RewardIconDatabaseSOTest, FoodAndEggFallBackToThePetDatabase) {
    engine::TestHost host;
    ConfigHolder* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    holder->PetDatabase = std::make_shared<PetDatabaseSO>();
    holder->PetDatabase->FoodIcon = "pets/food";
    host.Step();
    RewardIconDatabaseSO icons;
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
    avatars.OnEdited();
    EXPECT_EQ(avatars.GetAvatarConfigByID(1)->AvatarIcon, "b");
    EXPECT_EQ(avatars.GetAvatarConfigByID(2)->AvatarIcon, "c");
}

TEST(ContentLoadingTest, TheShippedFilesLoadIntoTheHolder) {
    engine::TestHost host;
    ConfigHolder* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    LoadEconomyContent(*holder, OSTIV_CONTENT_DIR);
    ASSERT_TRUE(holder->CardPackSO && holder->ChestConfigSO && holder->FreeGoldConfigSO &&
                holder->FreeGemConfigSO && holder->RewardIconDatabase && holder->AvatarConfigSO &&
                holder->FrameConfigSO);
    EXPECT_TRUE(
        std::dynamic_pointer_cast<SpeedCardModel>(holder->CardPackSO->GetCardModel(CardType::SpeedCard)));
    EXPECT_NE(holder->ChestConfigSO->Get(KeyType::Gold), nullptr);

    auto catalogue = LoadContentObject<IAPProductSO>(OSTIV_CONTENT_DIR, "IAPProductSO");
    ASSERT_TRUE(catalogue);
    const IAPProduct* gold = catalogue->GetIAPProductByCategory(IAPCategory::Gold300);
    ASSERT_NE(gold, nullptr);
    ASSERT_EQ(gold->Rewards.size(), 1u);
    EXPECT_EQ(gold->Rewards[0]->RewardType, RewardType::Gold);
    EXPECT_TRUE(LoadContentObject<HeartConfigSO>(OSTIV_CONTENT_DIR, "HeartConfigSO"));
    auto vfx = LoadContentObject<HeroTakeDamageVfxConfigSO>(OSTIV_CONTENT_DIR, "HeroTakeDamageVfxConfigSO");
    ASSERT_TRUE(vfx);
    EXPECT_EQ(vfx->PlayerDamageFlashColor(), Color(1, 0, 0, 1));
    EXPECT_TRUE(
        LoadContentObject<HeroHealthFeedbackConfigSO>(OSTIV_CONTENT_DIR, "HeroHealthFeedbackConfigSO"));
}

TEST(ContentLoadingTest, MissingFieldsKeepDefaultsAndUnfitFilesLoadNothing) {
    engine::TestHost host;
    const auto folder = host.dataFolder();
    std::ofstream(folder / "Partial.json") << R"({"MaxHeart": 8})";
    std::ofstream(folder / "Wrong.json") << R"({"MaxHeart": "eight"})";
    std::ofstream(folder / "Broken.json") << R"({"MaxHeart": )";
    auto partial = LoadContentObject<HeartConfigSO>(folder, "Partial");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->MaxHeart, 8);
    EXPECT_EQ(partial->RecoverTime, 1800);
    EXPECT_EQ(partial->EnergyMultiplierTiers.size(), 5u);
    EXPECT_FALSE(LoadContentObject<HeartConfigSO>(folder, "Wrong"));
    EXPECT_FALSE(LoadContentObject<HeartConfigSO>(folder, "Broken"));
    EXPECT_FALSE(LoadContentObject<HeartConfigSO>(folder, "Absent"));
}

}  // namespace
}  // namespace game
