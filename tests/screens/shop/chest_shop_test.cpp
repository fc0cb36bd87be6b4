/*
 * Drives one ChestShop offer through its key, gem, ad and tutorial-turn paths and checks the
 * balances, buttons and popups that result. The fixture wires the offer by hand and freezes the
 * clock; a test then sets keys, gems, a quota or a preference, and calls Refresh to read the
 * buttons or opens a chest. Popups are looked up through the layer manager after a few frames. The
 * data given to the reward popup comes back through the shared `summary`, and the clock provider
 * and the ad switch, which outlive a test, are put back at its end.
 */
#include "screens/shop/chest_shop.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/economy/chest_config_so.h"
#include "core/text/text_utility.h"
#include "data/economy/economy_fixture.h"
#include "engine/platform/player_prefs.h"
#include "engine/text/date_time.h"
#include "engine/ui/canvas_group.h"
#include "screens/equipment/ui_hero_equipment_tut_layer.h"
#include "services/ad_mediation_manager.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/open_chest_popup_base.h"
#include "ui/layers/popup_reward_layer.h"
#include "ui/layers/ui_popup_feedback_layer.h"

namespace game {
namespace {

// The reward popup's data, kept by every copy of the template.
class ChestSummaryLayer : public PopupRewardLayerBase {
public:
    using PopupRewardLayerBase::InitData;
    // Writes through the shared pointer, so the data stays readable from the test without a
    // pointer to the popup. The using-declaration above keeps the base's other InitData overloads
    // visible, which this override would otherwise hide.
    void InitData(PopupRewardLayerData data) override { *shown = std::move(data); }
    // Starts as an empty optional of its own, so InitData has something to write to even before
    // the fixture swaps in its `summary`.
    std::shared_ptr<std::optional<PopupRewardLayerData>> shown =
        std::make_shared<std::optional<PopupRewardLayerData>>();
};

// A silver offer with every part (90 gems, one ad open, a one-hour cooldown, item 1 of any rarity) and a
// layer manager showing the chest popup, the feedback notice and the reward popup.
class ChestShopTest : public testing::EconomyTest {
protected:
    ChestShopTest() {
        engine::PlayerPrefs::SetStore(nullptr);
        // The ad tests depend on this fixed 20:00: a cooldown begun at 19:50 has run ten minutes
        // of its hour.
        engine::DateTime::SetNowProvider([] { return engine::DateTime(2026, 3, 10, 20, 0, 0).ToTimePoint(); },
                                         [] { return 0; });
        ConfigHolder& holder = HolderWithEquipment({1});
        holder.ChestConfigSO = std::make_shared<ChestConfigSO>();
        // KeyType is left at its default, and the tests find this entry with
        // GetConfig(KeyType::Silver).
        ChestTypeConfig silver;
        silver.GemCost = 90;
        silver.AdsLimit = 1;
        silver.AdsCooldownHours = 1;
        // With a single drop entry and item 1 as the one equipment passed to the holder, an
        // opening has one possible result, so the skip test can name it exactly.
        silver.Drops = {{ChestDropKind::Equipment, RarityType::Rare, 1}};
        holder.ChestConfigSO->ChestTypes.push_back(silver);

        engine::GameObject* offer = engine::GameObject::Create("SilverChest");
        // The offer stays inactive until its buttons and texts are linked, so it doesn't come
        // alive with empty links.
        offer->SetActive(false);
        chest = offer->AddComponent<ChestShop>();
        chest->adsButton = Part<engine::Button>(offer, "Ad");
        chest->adsButtonImage = chest->adsButton->gameObject()->AddComponent<engine::Image>();
        chest->gemButton = Part<engine::Button>(offer, "Gem");
        chest->keyButton = Part<engine::Button>(offer, "Key");
        chest->freeButton = Part<engine::Button>(offer, "Button_free");
        chest->keyCountText = Part<engine::Text>(offer, "KeyCount");
        chest->gemCostText = Part<engine::Text>(offer, "GemCost");
        chest->coolDownTxt = Part<engine::Text>(offer, "Clock");
        // The clock's group is the text's own object, so hiding `cooldown` hides the text with it.
        chest->cooldown = chest->coolDownTxt->gameObject();
        offer->SetActive(true);

        engine::GameObject* layersObject = engine::GameObject::Create("layers");
        layersObject->AddComponent<engine::CanvasGroup>();
        layers = layersObject->AddComponent<LayerManager>();
        layers->hasLayerRoot = false;
        auto catalogue = std::make_shared<testing::LayerCatalogue>();
        catalogue->Add(LayerType::PopupOpenChessEquipment,
                       [](engine::GameObject& object, LayerType) -> LayerBase* {
                           return object.AddComponent<OpenChestPopupBase>();
                       });
        catalogue->Add(LayerType::PopupFeedbackLayer,
                       [](engine::GameObject& object, LayerType) -> LayerBase* {
                           return object.AddComponent<UIPopupFeedbackLayer>();
                       });
        catalogue->Add(LayerType::PopupRewardLayer,
                       [this](engine::GameObject& object, LayerType) -> LayerBase* {
                           auto* popup = object.AddComponent<ChestSummaryLayer>();
                           // Replaces the popup's own optional with the fixture's, which is how
                           // the skip test gets to read the data.
                           popup->shown = summary;
                           return popup;
                       });
        layers->layerReferenceSO = catalogue;
        // A frame passes before the test body; the first test reads the buttons and the gem price
        // straight away, with no Refresh of its own.
        host_.Step();
    }
    // Both the now provider and the save writer are shared by the whole process. Without the first
    // call, later tests would still read the frozen date.
    ~ChestShopTest() override {
        engine::DateTime::SetNowProvider(nullptr, nullptr);
        SaveFileWriter::Shared().Drain();
    }

    // Returns the component, so the caller can link it directly or reach its object through
    // gameObject(), as the ad image and the clock do.
    template <class T>
    static T* Part(engine::GameObject* parent, const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetParent(parent, false);
        object->AddComponent<engine::RectTransform>();
        return object->AddComponent<T>();
    }
    // Changes the balance with neither an event nor a save, so a test that wants the buttons to
    // follow calls Refresh itself. `id` tells the key types apart; gems leave it at 0.
    static void Give(ResourceTypes type, int amount, int id = 0) {
        DataManager::ChangeResource(type, amount, ActiveEvent::No, IsSave::No, id);
    }
    // Reads the object's own flag; an inactive parent doesn't change the answer.
    static bool Shown(const engine::Component* part) { return part->gameObject()->activeSelf(); }
    // Null when the popup isn't there, which the tests take as "no chest was opened".
    OpenChestPopupBase* ChestPopup() {
        return dynamic_cast<OpenChestPopupBase*>(layers->GetLayerBase(LayerType::PopupOpenChessEquipment));
    }
    std::string Feedback() {
        auto* notice =
            dynamic_cast<UIPopupFeedbackLayer*>(layers->GetLayerBase(LayerType::PopupFeedbackLayer));
        return notice != nullptr ? notice->data().Content : "";
    }

    ChestShop* chest = nullptr;
    LayerManager* layers = nullptr;
    // The optional inside stays empty until the reward popup's InitData runs, so has_value() tells
    // whether that popup received its data.
    std::shared_ptr<std::optional<PopupRewardLayerData>> summary =
        std::make_shared<std::optional<PopupRewardLayerData>>();
};

TEST_F(ChestShopTest, KeysReplaceGemsAndOnePressOpensEveryKey) {
    EXPECT_TRUE(Shown(chest->gemButton.Get()));
    EXPECT_FALSE(Shown(chest->keyButton.Get()));
    EXPECT_EQ(chest->gemCostText->text(), "90");
    Give(ResourceTypes::Key, 3, static_cast<int>(KeyType::Silver));
    chest->Refresh();
    EXPECT_FALSE(Shown(chest->gemButton.Get()));
    EXPECT_TRUE(Shown(chest->keyButton.Get()));
    EXPECT_EQ(chest->keyCountText->text(), "3");

    std::vector<int> batches;
    // Kept in a named handler because the same one has to be removed again below.
    const auto onBatch = MulticastDelegate<KeyType, ChestPaymentMethod, int>::Handler::Closure(
        [&batches](KeyType, ChestPaymentMethod method, int count) {
            EXPECT_EQ(method, ChestPaymentMethod::Key);
            batches.push_back(count);
        });
    ChestShop::OnBatchOpened += onBatch;
    chest->OpenWithKey();
    // The event is static and the closure holds a reference to the local `batches`; left
    // subscribed, it would be called with a dangling reference by a later opening.
    ChestShop::OnBatchOpened -= onBatch;
    host_.Step(4);
    // One call with a count of 3, not three calls with a count of 1.
    EXPECT_EQ(batches, std::vector<int>{3});
    ASSERT_NE(ChestPopup(), nullptr);
    EXPECT_EQ(ChestPopup()->rewardResults()->size(), 3u);
    // All three drops are item 1, yet the owned list gains three entries: duplicates are not
    // merged.
    EXPECT_EQ(DataManager::PlayerData->EquipmentOwnedList->size(), 3u);
    EXPECT_TRUE(Shown(chest->gemButton.Get())) << "no key left";
}

TEST_F(ChestShopTest, TheCooldownClockRoundsUpItsSeconds) {
    struct Case {
        engine::TimeSpan span;
        const char* text;
    };
    // Hours run past 24 instead of turning into days, 0.2 seconds becomes a full second so that
    // the clock doesn't read zero while time is left, and a negative span is held at zero.
    const Case cases[] = {{engine::TimeSpan::FromMinutes(50), "00:50:00"},
                          {engine::TimeSpan::FromHours(100), "100:00:00"},
                          {engine::TimeSpan::FromSeconds(0.2), "00:00:01"},
                          {engine::TimeSpan::FromSeconds(-5), "00:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(ChestShop::FormatCooldown(c.span), c.text);
}

TEST_F(ChestShopTest, AUsedUpAdShowsTheClockAndDimsTheAdButton) {
    EXPECT_TRUE(Shown(chest->adsButton.Get()));
    EXPECT_FALSE(chest->cooldown->activeSelf());
    // The quota belongs to the player's record, so writing through this pointer changes what the
    // next Refresh reads.
    ChestAdQuotaSaveData* quota = ChestShopService::GetQuota(&*DataManager::PlayerData, KeyType::Silver);
    quota->ViewedAdsCount = 1;
    // The one-hour cooldown ends at 20:50. The clock reads 20:00, so 50 minutes remain, and with
    // one view against a limit of one no ad is left.
    quota->CooldownStartTimeString = "2026-03-10 19:50:00";
    chest->Refresh();
    EXPECT_FALSE(Shown(chest->adsButton.Get()));
    EXPECT_FALSE(chest->adsButton->interactable());
    // The fourth component is the opacity. The button is hidden, disabled and dimmed together.
    EXPECT_FLOAT_EQ(chest->adsButtonImage->color().w, 0.45f);
    EXPECT_TRUE(chest->cooldown->activeSelf());
    EXPECT_EQ(chest->coolDownTxt->text(), "00:50:00");
}

TEST_F(ChestShopTest, TooFewGemsSayWhyAndOpenNothing) {
    // One gem below the price of 90, the closest balance that must still be refused.
    Give(ResourceTypes::Gem, 89);
    chest->OpenWithGems();
    host_.Step(4);
    EXPECT_EQ(Feedback(), TextUtility::GetI2("ui_not_enough_gem"));
    EXPECT_EQ(ChestPopup(), nullptr);
    // The refusal must come before any payment: the balance is unchanged.
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 89);
}

TEST_F(ChestShopTest, ASkippedChestPopupShowsTheRewardPopupWithTheResults) {
    Give(ResourceTypes::Gem, 100);
    chest->OpenWithGems();
    host_.Step(4);
    ASSERT_NE(ChestPopup(), nullptr);
    // Held by the test beyond the popup's closing, to compare with what the reward popup receives.
    const ChestOpenResults results = ChestPopup()->rewardResults();
    EXPECT_EQ(*results, std::vector<ChestOpenResult>{ChestOpenResult::ForEquipment(1, RarityType::Rare)});
    // 100 gems less the price of 90.
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 10);
    // Fetched before the layer is closed, since the popup can't be relied on afterwards. The test
    // then calls it by hand to report a skipped popup.
    const engine::Delegate<bool> closed = ChestPopup()->closedCallback();
    layers->CloseLastLayerGroup();
    closed(true);
    host_.Step(4);
    ASSERT_TRUE(summary->has_value());
    ASSERT_TRUE((*summary)->ChestRewards);
    EXPECT_EQ(*(*summary)->ChestRewards, *results);
}

// The tutorial's granted chest is the silver one's: its free button stands alone (no gem, key or clock);
// the gold chest keeps its prices.
TEST_F(ChestShopTest, TheTutorialsFreeTurnShowsOnTheSilverChestOnly) {
    // A copy, taken before push_back, which may move the vector's elements. Price, ad limit and
    // cooldown stay the silver chest's, so the key type is the one difference between the two.
    ChestTypeConfig gold = *ChestShopService::GetConfig(KeyType::Silver);
    gold.KeyType = KeyType::Gold;
    ConfigHolder::Instance()->ChestConfigSO->ChestTypes.push_back(gold);
    for (const KeyType key : {KeyType::Silver, KeyType::Gold}) {
        // Both ads used up: their clocks would show.
        ChestAdQuotaSaveData* quota = ChestShopService::GetQuota(&*DataManager::PlayerData, key);
        quota->ViewedAdsCount = 1;
        quota->CooldownStartTimeString = "2026-03-10 19:50:00";
    }
    // Without the free turn these keys would bring up the silver key button; the last block shows
    // that they do once the turn is used.
    Give(ResourceTypes::Key, 2, static_cast<int>(KeyType::Silver));
    // 1 marks the free turn as granted; the 2 set further down marks it as used.
    engine::PlayerPrefs::SetInt(UIHeroEquipmentTutLayer::FreeChestPrefKey, 1);
    for (const KeyType key : {KeyType::Silver, KeyType::Gold}) {
        SCOPED_TRACE(static_cast<int>(key));
        // The same component is switched between the chests, so Refresh must also undo what it
        // showed for the previous one.
        chest->keyType = key;
        chest->Refresh();
        const bool free = key == KeyType::Silver;
        EXPECT_EQ(Shown(chest->freeButton.Get()), free);
        EXPECT_EQ(Shown(chest->gemButton.Get()), key == KeyType::Gold) << "the gold chest holds no key";
        EXPECT_FALSE(Shown(chest->keyButton.Get()));
        EXPECT_EQ(chest->cooldown->activeSelf(), !free);
    }
    engine::PlayerPrefs::SetInt(UIHeroEquipmentTutLayer::FreeChestPrefKey, 2);
    chest->keyType = KeyType::Silver;
    chest->Refresh();
    EXPECT_FALSE(Shown(chest->freeButton.Get())) << "a used free turn";
    EXPECT_TRUE(Shown(chest->keyButton.Get()));
}

// The ad manager that shows nothing refuses at once; a reward told after the close (or with no ad
// awaited) opens nothing and spends no quota.
TEST_F(ChestShopTest, ARefusedAdOrARewardAfterTheCloseOpensNothing) {
    AdMediationManager::SetAdsEnabled(false);
    AdMediationManager::Reset();
    chest->RequestAdOpen();
    EXPECT_FALSE(chest->isWaitingForAd());
    EXPECT_TRUE(chest->adsButton->interactable());
    // The close comes first, so the reward that follows finds no ad awaited and must be ignored.
    chest->OnAdClosed();
    chest->OnAdRewarded();
    host_.Step(4);
    EXPECT_EQ(ChestPopup(), nullptr);
    // One ad allowed and none counted leaves 1; a wrongly spent view would leave 0.
    EXPECT_EQ(ChestShopService::GetRemainingAds(&*DataManager::PlayerData,
                                                ChestShopService::GetConfig(KeyType::Silver)),
              1);
    // The ad manager's state is static, so ads are switched on again for the tests that follow.
    AdMediationManager::Reset();
    AdMediationManager::SetAdsEnabled(true);
}

}  // namespace
}  // namespace game
