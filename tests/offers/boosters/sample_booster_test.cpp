// The sample booster's button over the real save, the layer manager with stand-in screens and the ad
// manager over a sandbox network.
#include "offers/boosters/sample_booster.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "services/ad_manager_scene.h"
#include "shop/offers/price_type.h"
#include "support/counting_layers.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/shop_layer_base.h"
#include "ui/layers/ui_popup_offer_layer.h"

namespace game {
namespace {

class OpenedShop : public ShopLayerBase {
public:
    void InitData(const UIShopData*, bool) override { ++opened; }
    int opened = 0;
};

class SampleBoosterTest : public ::testing::Test {
protected:
    SampleBoosterTest() {
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        DataManager::PlayerData->UnlockedProgressionLayers.emplace();
        DataManager::PlayerData->UnlockedProgressionLayers->push_back(LayerType::ShopLayer);
        DataManager::PlayerData->LevelDisplay = 6;
        engine::GameObject* layerObject = engine::GameObject::Create("layers");
        layerObject->AddComponent<engine::CanvasGroup>();
        layers = layerObject->AddComponent<LayerManager>();
        layers->hasLayerRoot = false;
        auto catalogue = std::make_shared<testing::CountingLayerCatalogue>(
            std::vector<LayerType>{LayerType::CurrencyLayer, LayerType::GemLayer, LayerType::HeartLayer});
        catalogue->Add(LayerType::PopupOfferLayer, [](engine::GameObject& object, LayerType) -> LayerBase* {
            return object.AddComponent<PopupOfferLayerBase>();
        });
        catalogue->Add(LayerType::ShopLayer, [](engine::GameObject& object, LayerType) -> LayerBase* {
            return object.AddComponent<OpenedShop>();
        });
        layers->layerReferenceSO = catalogue;

        // Awake wires the button, so the fields are set before the object wakes.
        engine::GameObject* object = engine::GameObject::Create("booster");
        object->SetActive(false);
        booster = object->AddComponent<SampleBooster>();
        booster->BoosterData = std::make_shared<const BoosterDataSO>(
            BoosterDataSO{BoosterType::SampleBooster, 200, 5, "icons/sample_booster"});
        booster->button = engine::GameObject::Create("button")->AddComponent<engine::Button>();
        booster->boosterLockGO = engine::GameObject::Create("lock");
        booster->boosterGO = engine::GameObject::Create("usable");
        booster->boosterLockText = engine::GameObject::Create("lockText")->AddComponent<engine::Text>();
        booster->sampleAmount = engine::GameObject::Create("amount")->AddComponent<engine::Text>();
        booster->plusIcon = engine::GameObject::Create("plus");
        object->SetActive(true);
        scene.host.Step(1);
    }
    ~SampleBoosterTest() override { DataManager::PlayerData.reset(); }

    static int Held() { return DataManager::PlayerData->BoosterData->SampleBooster; }
    static void Hold(int count) { DataManager::PlayerData->BoosterData->SampleBooster = count; }
    static int Gold() { return DataManager::GetResourceAmount(ResourceTypes::Gold); }
    const std::optional<PopupOfferLayerData>& Offer() const {
        auto* offer = dynamic_cast<PopupOfferLayerBase*>(layers->GetLayerBase(LayerType::PopupOfferLayer));
        static const std::optional<PopupOfferLayerData> none;
        return offer != nullptr ? offer->layerData() : none;
    }
    int ShopOpenings() const {
        auto* shop = dynamic_cast<OpenedShop*>(layers->GetLayerBase(LayerType::ShopLayer));
        return shop != nullptr ? shop->opened : 0;
    }
    void LoadVideo(engine::SandboxAdUnitScript script) {
        scene.ads->Script("R", script);
        ASSERT_TRUE(scene.host.StepUntil(
            [] { return AdMediationManager::Instance()->IsRewardedVideoLoaded(); }, 300));
    }

    testing::AdManagerScene scene{{{}, {"R"}, {}}};
    LayerManager* layers = nullptr;
    SampleBooster* booster = nullptr;
};

// With none held the press opens the offer popup for gold or an ad; with one it is used and the plus icon
// shows; the count never goes below 0.
TEST_F(SampleBoosterTest, APressUsesABoosterOrOffersOne) {
    ASSERT_TRUE(DataManager::PlayerData->BoosterData.has_value()) << "the button makes the record";
    EXPECT_TRUE(booster->plusIcon->activeSelf());
    booster->button->Press();
    scene.host.Step(2);
    ASSERT_TRUE(Offer().has_value());
    EXPECT_EQ(Offer()->ItemType, RewardType::SampleBooster);
    EXPECT_EQ(Offer()->TitleTerm, "ui_buy_booster_title");
    EXPECT_EQ(Offer()->ContentTerm, "ui_booster_sample_name");
    ASSERT_NE(Offer()->Price, nullptr);
    EXPECT_EQ(Offer()->Price->Gold, 200);
    EXPECT_EQ(Offer()->Price->Ads, 1);
    EXPECT_EQ(Held(), 0);

    Hold(1);
    booster->SetupAmount(RewardType::SampleBooster);
    EXPECT_FALSE(booster->plusIcon->activeSelf());
    EXPECT_EQ(booster->sampleAmount->text(), "1");
    booster->button->Press();
    EXPECT_EQ(Held(), 0);
    EXPECT_TRUE(booster->plusIcon->activeSelf()) << "the booster-changed event redraws the count";
    EXPECT_TRUE(booster->button->interactable());
}

// Short of gold the in-game shop opens and nothing is spent; with enough gold one booster is bought.
TEST_F(SampleBoosterTest, GoldBuysABoosterOnlyWhenThePlayerHasEnough) {
    DataManager::ChangeGold(150 - Gold(), ActiveEvent::No, IsSave::No);
    booster->OnBuyBoosterByGold();
    scene.host.Step(2);
    EXPECT_EQ(ShopOpenings(), 1);
    EXPECT_EQ(Gold(), 150);
    EXPECT_EQ(Held(), 0);

    DataManager::ChangeGold(100, ActiveEvent::No, IsSave::No);
    booster->OnBuyBoosterByGold();
    EXPECT_EQ(Gold(), 50);
    EXPECT_EQ(Held(), 1);
    EXPECT_EQ(ShopOpenings(), 1);
}

// A booster video refused (none loaded yet) leaves nothing listening: the reward of the next ad, of another
// placement, is that placement's alone; the booster's own video that rewards twice adds one booster.
TEST_F(SampleBoosterTest, OnlyTheBoostersOwnAdRewardGrantsABooster) {
    ASSERT_FALSE(AdMediationManager::Instance()->IsRewardedVideoLoaded());
    booster->OnBuyBoosterByAds();
    LoadVideo(testing::AdManagerScene::QuickVideo());
    bool energyRewarded = false;
    ASSERT_TRUE(AdMediationManager::Instance()->TryRequestShowRewardedVideo(
        "ad_free_energy", engine::Action::Closure([&] { energyRewarded = true; }), {}));
    ASSERT_TRUE(scene.host.StepUntil([&] { return energyRewarded; }, 60));
    scene.host.Step(8);
    EXPECT_EQ(Held(), 0) << "another placement's reward";

    engine::SandboxAdUnitScript twice = testing::AdManagerScene::QuickVideo();
    twice.duplicateReward = true;
    LoadVideo(twice);
    booster->OnBuyBoosterByAds();
    scene.host.Step(12);
    EXPECT_EQ(Held(), 1);
}

// Below the unlock level the lock shows "Level 5" in a language without an entry for "level".
TEST_F(SampleBoosterTest, BelowItsLevelTheBoosterIsLockedAndSaysSo) {
    EXPECT_FALSE(booster->boosterLockGO->activeSelf());
    EXPECT_TRUE(booster->boosterGO->activeSelf());
    DataManager::PlayerData->LevelDisplay = 4;
    booster->ChangeLockStateBooster();
    EXPECT_TRUE(booster->boosterLockGO->activeSelf());
    EXPECT_FALSE(booster->boosterGO->activeSelf());
    EXPECT_EQ(booster->boosterLockText->text(), "Level 5");
    booster->IsInteractable(false);
    EXPECT_EQ(booster->sampleAmount->color(), engine::Vector4(0.5f, 0.5f, 0.5f, 1));
}

}  // namespace
}  // namespace game
