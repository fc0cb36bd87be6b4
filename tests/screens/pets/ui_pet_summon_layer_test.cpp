#include "screens/pets/ui_pet_summon_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/pet_catalogue_records.h"
#include "engine/delegate.h"
#include "engine/scene/destroy.h"
#include "engine/text/localization.h"
#include "engine/text/time_span.h"
#include "engine/ui/canvas_group.h"
#include "pets/pet_ads.h"
#include "pets/pet_roll_result.h"
#include "pets/pet_system_links.h"
#include "screens/pets/pet_screen_fixture.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/open_egg_popup_base.h"
#include "ui/layers/ui_popup_feedback_layer.h"

namespace game {
namespace {

// The summon screen shown, with its buttons, costs, badges, level texts and one rate line, over a layer
// manager whose egg popup, shop and feedback popup can be read back; rewarded ads are answered by hand.
class UIPetSummonLayerTest : public testing::PetScreenTest {
protected:
    UIPetSummonLayerTest() {
        engine::Localization::Main().SetTerm("en", "watch", "Watch");
        engine::Localization::Main().SetLanguage("en");
        engine::GameObject* managerObject = engine::GameObject::Create("layers");
        managerObject->AddComponent<engine::CanvasGroup>();
        layers = managerObject->AddComponent<LayerManager>();
        layers->hasLayerRoot = false;
        auto catalogue = std::make_shared<testing::LayerCatalogue>();
        catalogue->Add(LayerType::PopupOpenEggPet, [](engine::GameObject& o, LayerType) -> LayerBase* {
            return o.AddComponent<OpenEggPopupBase>();
        });
        catalogue->Add(LayerType::ShopLayer, [](engine::GameObject& o, LayerType type) -> LayerBase* {
            return o.AddComponent<LayerBase>(type);
        });
        catalogue->Add(LayerType::PopupFeedbackLayer, [](engine::GameObject& o, LayerType) -> LayerBase* {
            return o.AddComponent<UIPopupFeedbackLayer>();
        });
        layers->layerReferenceSO = catalogue;
        PetSystemLinks::Get().ShowRewardedVideo = [this](const std::string& placement,
                                                         engine::Action rewarded, engine::Action closedAd) {
            placements.push_back(placement);
            onRewarded = std::move(rewarded);
            onAdClosed = std::move(closedAd);
            return acceptAds;
        };

        engine::GameObject* root = Node(nullptr, "PetSummonLayer");
        root->SetActive(false);
        layer = root->AddComponent<UIPetSummonLayer>();
        layer->adsButton = Add<engine::Button>(root, "AdsButton");
        layer->adsCaption = Add<engine::Text>(root, "Caption");
        layer->adsRemaining = Add<engine::Text>(root, "Remaining");
        layer->summonX1Button = Add<engine::Button>(root, "SummonSingleButton");
        layer->summonX1Icon = Add<engine::Image>(root, "X1Icon");
        layer->summonX1Cost = Add<engine::Text>(root, "X1Cost");
        layer->summonX1Noti = Node(root, "X1Noti");
        layer->summonX10Button = Add<engine::Button>(root, "SummonBatchButton");
        layer->summonX10Icon = Add<engine::Image>(root, "X10Icon");
        layer->summonX10Cost = Add<engine::Text>(root, "X10Cost");
        layer->summonX10Noti = Node(root, "X10Noti");
        free = Add<engine::Button>(Node(root, "Group"), "SummonFree");
        layer->gemIcon = "icons/gem";
        layer->levelText = Add<engine::Text>(root, "Level");
        layer->currentLevelSummon = Add<engine::Text>(root, "LevelProgress");
        layer->levelInfo = Node(root, "LevelInfo");
        layer->backButton = Add<engine::Button>(root, "Back");
        layer->nextButton = Add<engine::Button>(root, "Next");
        layer->currentLevelInfo = Add<engine::Text>(root, "InfoLevel");
        rate = Add<PetRarityRateView>(root, "Rate");
        rate->rarity = RarityType::Legendary;
        rate->nameRarity = Add<engine::Text>(root, "RateName");
        rate->value = Add<engine::Text>(root, "RateValue");
        layer->rarityViews.emplace_back();
        layer->rarityViews.back() = rate;
        root->SetActive(true);
        layer->ShowLayerAsync();
    }
    ~UIPetSummonLayerTest() override {
        PetSystemLinks::Get().ShowRewardedVideo = nullptr;
        PetSystem::IsMutating = false;
        PetAds::ResetStatics();
    }

    // Steps until the summon and its saves ended.
    void Settle() {
        host_.StepUntil([this] { return !layer->summoning(); }, 600);
    }
    OpenEggPopupBase* ShownEggPopup() const {
        auto* popup = dynamic_cast<OpenEggPopupBase*>(layers->GetLayerBase(LayerType::PopupOpenEggPet));
        return popup != nullptr && popup->IsActive() ? popup : nullptr;
    }
    bool Shown(LayerType type) const {
        LayerBase* shown = layers->GetLayerBase(type);
        return shown != nullptr && shown->IsActive();
    }
    int64_t SummonXp() const { return State().TotalSummonXp; }
    bool ButtonsUsable() const {
        return layer->summonX1Button->interactable() && layer->summonX10Button->interactable() &&
               layer->adsButton->interactable();
    }

    LayerManager* layers = nullptr;
    UIPetSummonLayer* layer = nullptr;
    engine::Button* free = nullptr;
    PetRarityRateView* rate = nullptr;
    std::vector<std::string> placements;
    engine::Action onRewarded;
    engine::Action onAdClosed;
    bool acceptAds = true;
};

// A unit cost of 0 counts as 1: one egg pays a single summon and ten a batch; fewer fall back to Gems.
TEST_F(UIPetSummonLayerTest, ThePaymentIsEggsWhenTheyCoverTheUnitsElseGems) {
    struct Case {
        int32_t eggCost;
        int32_t eggs;
        int count;
        PetSummonPayment payment;
    };
    for (const Case& c : {Case{0, 1, 1, PetSummonPayment::Egg}, Case{1, 1, 1, PetSummonPayment::Egg},
                          Case{0, 10, 10, PetSummonPayment::Egg}, Case{1, 9, 10, PetSummonPayment::Gem},
                          Case{2, 1, 1, PetSummonPayment::Gem}, Case{0, 0, 1, PetSummonPayment::Gem}}) {
        SCOPED_TRACE(::testing::Message() << c.eggCost << " " << c.eggs << " " << c.count);
        Catalogue().EggSingleCost = c.eggCost;
        SetBalance(ResourceTypes::Egg, c.eggs);
        EXPECT_EQ(UIPetSummonLayer::ResolvePayment(c.count), c.payment);
    }
}

// Nine eggs at cost 1: the single shows the egg cost with its badge, the batch the Gem price without one,
// and a batch press pays with Gems.
TEST_F(UIPetSummonLayerTest, NineEggsShowTheEggSingleAndAGemBatchWhichPaysInGems) {
    Catalogue().EggIcon = "icons/egg";
    SetBalance(ResourceTypes::Egg, 9);
    SetBalance(ResourceTypes::Gem, 1000);
    layer->Refresh();
    EXPECT_EQ(layer->summonX1Cost->text(), "1");
    EXPECT_EQ(layer->summonX1Icon->sprite(), "icons/egg");
    EXPECT_TRUE(layer->summonX1Noti->activeSelf());
    EXPECT_EQ(layer->summonX10Cost->text(), "950");
    EXPECT_EQ(layer->summonX10Icon->sprite(), "icons/gem");
    EXPECT_FALSE(layer->summonX10Noti->activeSelf());
    layer->summonX10Button->Press();
    Settle();
    EXPECT_EQ(Balance(ResourceTypes::Gem), 50);
    EXPECT_EQ(Balance(ResourceTypes::Egg), 9);
    EXPECT_EQ(SummonXp(), 10);
    ASSERT_NE(ShownEggPopup(), nullptr);
    EXPECT_EQ(ShownEggPopup()->rolls()->size(), 10u);
}

// Without Gems a batch opens the shop and shows no message; the buttons come back.
TEST_F(UIPetSummonLayerTest, ABatchWithoutGemsOpensTheShopSilently) {
    SetBalance(ResourceTypes::Egg, 0);
    SetBalance(ResourceTypes::Gem, 10);
    layer->Batch();
    Settle();
    host_.Step(5);
    EXPECT_TRUE(Shown(LayerType::ShopLayer));
    EXPECT_FALSE(Shown(LayerType::PopupFeedbackLayer));
    EXPECT_FALSE(layer->summoning());
    EXPECT_EQ(SummonXp(), 0);
}

// A second press while the first summon is awaited does nothing: one egg paid, one roll presented.
TEST_F(UIPetSummonLayerTest, ADoublePressSummonsOnce) {
    SetBalance(ResourceTypes::Egg, 5);
    layer->summonX1Button->Press();
    layer->summonX1Button->Press();
    layer->Single();
    EXPECT_FALSE(ButtonsUsable()) << "the summon disables the buttons";
    host_.StepUntil([this] { return ShownEggPopup() != nullptr; }, 600);
    EXPECT_EQ(Balance(ResourceTypes::Egg), 4);
    EXPECT_EQ(SummonXp(), 1);
    EXPECT_TRUE(layer->summoning()) << "until the presentation is released";
    layer->ReleaseRewardPresentation();
    EXPECT_TRUE(ButtonsUsable());
}

// The free button is found among the children by name; it shows only while a free summon is offered.
TEST_F(UIPetSummonLayerTest, TheFreeButtonIsFoundByNameAndShownOnlyWhenOffered) {
    EXPECT_EQ(layer->freeSummonButton.Get(), free);
    EXPECT_EQ(layer->FreeSummonButtonTarget(), free->gameObject()->GetComponent<engine::RectTransform>());
    layer->Refresh();
    EXPECT_FALSE(free->gameObject()->activeSelf());
    EXPECT_TRUE(layer->summonX1Button->gameObject()->activeSelf());
}

TEST_F(UIPetSummonLayerTest, TheLevelAndTheAdCooldownReadAsTheirPatterns) {
    struct Case {
        double seconds;
        const char* shown;
    };
    for (const Case& c : {Case{26 * 3600.0, "26:00:00"}, Case{3661.4, "01:01:01"}, Case{-5, "00:00:00"},
                          Case{100 * 3600.0 + 59, "100:00:59"}}) {
        EXPECT_EQ(UIPetSummonLayer::FormatAdCooldown(engine::TimeSpan::FromSeconds(c.seconds)), c.shown);
    }
    EXPECT_EQ(layer->levelText->text(), "Lv. 1");
    EXPECT_EQ(layer->currentLevelSummon->text(), "0/10");
    EXPECT_EQ(layer->adsCaption->text(), "Watch");
    EXPECT_EQ(layer->adsRemaining->text(), "2/2");
    State().TotalSummonXp = 1'000'000;
    layer->Refresh();
    EXPECT_EQ(layer->levelText->text(), "Lv. 10");
    EXPECT_EQ(layer->currentLevelSummon->text(), "MAX");
}

// The rate panel pages within 1 and the top level; a line shows "{0:0.##}%" of its weight, or "—" for a
// level without a rate of six weights.
TEST_F(UIPetSummonLayerTest, TheRatePanelPagesWithinTheLevelsAndShowsEachWeight) {
    Catalogue().SummonRates[1]->Weights = {40, 20, 15, 10, 12.345f, 2.655f};
    Catalogue().SummonRates[2]->Weights = {50, 50};
    layer->ShowInfo();
    EXPECT_EQ(layer->currentLevelInfo->text(), "Lv. 1");
    EXPECT_EQ(rate->value->text(), "4%");
    EXPECT_EQ(rate->nameRarity->text(), "Legendary");
    EXPECT_FALSE(layer->backButton->interactable());
    EXPECT_TRUE(layer->nextButton->interactable());
    layer->ShowPreviousInfoLevel();
    EXPECT_EQ(layer->infoLevel(), 1);
    layer->ShowNextInfoLevel();
    EXPECT_EQ(rate->value->text(), "12.35%");
    layer->ShowNextInfoLevel();
    EXPECT_EQ(rate->value->text(), "\u2014");
    for (int i = 0; i < 20; ++i) layer->ShowNextInfoLevel();
    EXPECT_EQ(layer->infoLevel(), 10);
    EXPECT_FALSE(layer->nextButton->interactable());
}

// A refused ad changes nothing; a pending one disables every button; an ad closed without reward grants
// nothing and shows nothing.
TEST_F(UIPetSummonLayerTest, ARefusedOrUnrewardedAdGrantsNothing) {
    acceptAds = false;
    layer->adsButton->Press();
    EXPECT_EQ(placements, std::vector<std::string>{"ad_pet_summon"});
    EXPECT_FALSE(PetAds::Pending());
    EXPECT_TRUE(ButtonsUsable());

    acceptAds = true;
    layer->adsButton->Press();
    EXPECT_TRUE(PetAds::Pending());
    EXPECT_FALSE(ButtonsUsable());
    layer->summonX1Button->Press();
    onAdClosed();
    host_.Step(30);
    EXPECT_FALSE(PetAds::Pending());
    EXPECT_TRUE(ButtonsUsable());
    EXPECT_EQ(SummonXp(), 0);
    EXPECT_EQ(ShownEggPopup(), nullptr);
}

// The reward of a watched ad that meets a running transaction waits for it instead of failing as Busy;
// the buttons stay disabled meanwhile, and the summon is then presented.
TEST_F(UIPetSummonLayerTest, AnAdRewardMeetingARunningTransactionWaitsAndIsPresented) {
    layer->Ads();
    PetSystem::IsMutating = true;
    onRewarded();
    onAdClosed();
    host_.Step(60);
    EXPECT_TRUE(PetAds::Pending());
    EXPECT_FALSE(ButtonsUsable());
    EXPECT_EQ(SummonXp(), 0);
    PetSystem::IsMutating = false;
    ASSERT_TRUE(host_.StepUntil([this] { return ShownEggPopup() != nullptr; }, 600));
    EXPECT_EQ(SummonXp(), 1);
    EXPECT_EQ(ShownEggPopup()->rolls()->size(), 1u);
    EXPECT_FALSE(Shown(LayerType::PopupFeedbackLayer)) << "no Busy shown";
}

// An ad answer that arrives after the screen was destroyed grants the summon and shows nothing.
TEST_F(UIPetSummonLayerTest, AnAdAnswerAfterTheScreenIsGoneShowsNothing) {
    layer->Ads();
    engine::DestroyImmediate(layer->gameObject());
    onRewarded();
    onAdClosed();
    host_.StepUntil([] { return !PetAds::Pending(); }, 600);
    host_.Step(5);
    EXPECT_EQ(SummonXp(), 1);
    EXPECT_EQ(ShownEggPopup(), nullptr);
}

}  // namespace
}  // namespace game
