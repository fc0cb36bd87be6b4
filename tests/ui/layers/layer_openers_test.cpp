/*
 * Opens layer groups through LayerManager and checks what comes up: group type, layers in order,
 * cached or fresh description, active tab, and the data handed to each screen. Tests build a
 * manager over a catalogue of test templates, call an opener, step the host, then read the
 * recorded completions, the last shown group or the screen itself. Openers listed in
 * LayerOpenerTable are run row by row, with SampleCall supplying arguments; those whose layers
 * depend on the call have hand-written cases. Unlock checks, pausing and pet groups come in
 * through LayerOpenerLinks, set before the opener that needs them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "challenges/challenge_config_so.h"
#include "core/game_event_bus.h"
#include "core/reward_item.h"
#include "data/records/equipment_records.h"
#include "data/records/key_type.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "offers/chest_open_result.h"
#include "pets/pet_navigation.h"
#include "pets/pet_roll_result.h"
#include "screens/common/currency_bars/ui_shard_layer.h"
#include "skills/framework/base_abilities.h"
#include "support/layer_catalogue.h"
#include "ui/layers/challenge_detail_popup_base.h"
#include "ui/layers/equipment_info_popup_base.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_opener_links.h"
#include "ui/layers/layer_opener_table.h"
#include "ui/layers/merge_item_success_popup_base.h"
#include "ui/layers/open_chest_popup_base.h"
#include "ui/layers/open_egg_popup_base.h"
#include "ui/layers/popup_remove_ads_layer_base.h"
#include "ui/layers/popup_starter_pack_layer_base.h"
#include "ui/layers/screen_layer_factory.h"
#include "ui/layers/shop_layer_base.h"
#include "ui/layers/support_pack_layer_base.h"
#include "ui/layers/ui_account_sync.h"
#include "ui/layers/ui_end_game_layer.h"
#include "ui/layers/ui_keep_playing_layer.h"
#include "ui/layers/ui_navigation_bar_layer.h"
#include "ui/layers/ui_new_feature_unlock_require_layer.h"
#include "ui/layers/ui_new_skill_unlocked_layer.h"
#include "ui/layers/ui_popup_confirm_layer.h"
#include "ui/layers/ui_popup_offer_layer.h"
#include "ui/layers/ui_popup_x2_ad_layer.h"

namespace game {
namespace {

// A settings layer whose set-up fails, to drop its request.
class FailingLayer : public LayerBase {
public:
    using LayerBase::LayerBase;
    // Throwing from the set-up lets a test fail a request after its layer object was created,
    // which is a different path from a type that has no template at all.
    void InitData() override { throw std::runtime_error("no settings data"); }
};

// Templates of every type the openers name, with the game's screen classes; `missing`
// types have none and `failing` ones fail their set-up.
class OpenerCatalogue : public testing::LayerCatalogue {
public:
    OpenerCatalogue(const std::set<LayerType>& missing, const std::set<LayerType>& failing) {
        // Walks the enum by value, from 1 up to PopupSpeedCardLayer. A layer type numbered above
        // that bound gets no template here, so the bound has to move when one is added after it.
        for (int value = 1; value <= static_cast<int>(LayerType::PopupSpeedCardLayer); ++value) {
            const auto layerType = static_cast<LayerType>(value);
            if (missing.contains(layerType)) continue;
            Add(layerType, [&failing](engine::GameObject& object, LayerType type) {
                return failing.contains(type) ? object.AddComponent<FailingLayer>(type)
                                              : AddLayerOfType(object, type);
            });
        }
    }
};

// Host steps allowed for one requested group to finish opening. Tests that request several groups
// in a row step a multiple of it, such as 3 * 3 = 9 steps for the two confirm popups.
constexpr int kOpenerFramesPerGroup = 3;

// The shop screen's layer as the openers fill it: the options of its last set-up.
class OptionsShopLayer : public ShopLayerBase {
public:
    void InitData(const UIShopData* data, bool /*showBottomBar*/) override {
        // Copies the options instead of keeping the pointer, so a test can read them after the
        // call has returned. A null pointer leaves the optional empty, just like a set-up that
        // never ran.
        received = data != nullptr ? std::optional<UIShopData>(*data) : std::nullopt;
    }
    std::optional<UIShopData> received;
};

using Opener = std::function<void(LayerManager&, LayerGroupCallback)>;

// The openers that take data, called with empty data; rows whose layers depend on the call are left out.
Opener SampleCall(std::string_view name) {
    // Each lambda fixes the extra arguments, and with them the overload, so that only the manager
    // and the completion callback remain and the call fits Opener. The keys must match the row
    // names in LayerOpenerTable exactly, because the lookup is by name.
    static const std::map<std::string_view, Opener> samples{
        {"ShowPopupFeedbackLayer",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowPopupFeedbackLayer({}, d); }},
        {"ShowPopupConfirmLayer",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowPopupConfirmLayer({}, d); }},
        {"ShowAccountSyncLayer",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowAccountSyncLayer({}, d); }},
        {"ShowPopupRemoveAds", [](LayerManager& m, LayerGroupCallback d) { m.ShowPopupRemoveAds({}, d); }},
        {"ShowBannerSeparateAds",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowBannerSeparateAds(LayerGroupType::Popup, d); }},
        {"ShowMaintainInternetLayer",
         [](LayerManager& m, LayerGroupCallback d) {
             m.ShowMaintainInternetLayer(LayerGroupType::Popup, d);
         }},
        {"ShowPopupStarterPack",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowPopupStarterPack({}, d); }},
        {"ShowEndGameLayer", [](LayerManager& m, LayerGroupCallback d) { m.ShowEndGameLayer({}, d); }},
        {"ShowKeepPlayingLayer",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowKeepPlayingLayer({}, d); }},
        {"ShowPopupOfferLayer", [](LayerManager& m, LayerGroupCallback d) { m.ShowPopupOfferLayer({}, d); }},
        {"ShowShardLayer", [](LayerManager& m, LayerGroupCallback d) { m.ShowShardLayer(1, d); }},
        {"ShowNewSkillUnlockedLayer",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowNewSkillUnlockedLayer(nullptr, d); }},
        {"ShowChallengeDetailLayer",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowChallengeDetailLayer(nullptr, d); }},
        {"ShowNewFeatureUnlockRequireLayer",
         [](LayerManager& m, LayerGroupCallback d) {
             m.ShowNewFeatureUnlockRequireLayer(LayerType::HeroLayer, d);
         }},
        {"ShowPopupX2AdLayer", [](LayerManager& m, LayerGroupCallback d) { m.ShowPopupX2AdLayer({}, d); }},
    };
    // An unknown name gives an empty Opener, which tests as false. The table test relies on this
    // twice: to skip such a row, and afterwards to collect its name among the untested ones.
    auto found = samples.find(name);
    return found == samples.end() ? Opener{} : found->second;
}

// A stand-in for an object of a type that is only declared here; never dereferenced.
template <class T>
std::shared_ptr<const T> Handle(const std::shared_ptr<int>& anchor) {
    // Uses the aliasing constructor: the result shares ownership with the anchor and carries its
    // address under another type. That gives a non-null handle whose identity can be compared
    // although T is incomplete.
    return std::shared_ptr<const T>(anchor, reinterpret_cast<const T*>(anchor.get()));
}

class LayerOpenersTest : public ::testing::Test {
protected:
    // Points the fixture at a new manager, replacing the previous pointer without destroying the
    // object behind it; a test that calls this twice destroys the first one itself. The catalogue
    // is attached after the component exists and has to be in place before an opener is called.
    void MakeManager(const std::set<LayerType>& missing = {}, const std::set<LayerType>& failing = {}) {
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = std::make_shared<OpenerCatalogue>(missing, failing);
    }
    // Each completion adds one entry, even when it is handed a null group, which is stored as an
    // empty list. The size of the record is therefore the number of completions, and an empty
    // record means the callback never ran.
    LayerGroupCallback Record() {
        return [this](LayerGroup* group) {
            shown.push_back(group == nullptr ? std::vector<LayerType>{} : group->LayerTypes());
        };
    }
    // Returns a copy, so the description of one opening can still be compared after a later
    // opening has replaced it. Before any group was shown it returns default data.
    ShowLayerGroupData Last() const {
        ShowLayerGroupDataPtr last = layers->LastShownGroup();
        return last ? *last : ShowLayerGroupData{};
    }

    engine::TestHost host;
    LayerManager* layers = nullptr;
    std::vector<std::vector<LayerType>> shown;
};

// Builds the exact order the table test compares. For instance, a row with tabOf HeroLayer and
// layers {GemLayer} gives HeroLayer, NavigationBarLayer, GemLayer when unlocked, and HeroLayer,
// NewFeatureUnlockRequireLayer, NavigationBarLayer, GemLayer when locked. A row without a tab is
// the same in both passes.
std::vector<LayerType> ExpectedLayers(const LayerOpenerRow& row, bool locked) {
    std::vector<LayerType> layers;
    if (row.tabOf != LayerType::None) {
        layers.push_back(row.tabOf);
        if (locked) layers.push_back(LayerType::NewFeatureUnlockRequireLayer);
        layers.push_back(LayerType::NavigationBarLayer);
    }
    layers.insert(layers.end(), row.layers.begin(), row.layers.end());
    return layers;
}

// Runs the whole table twice on one manager, first with every layer unlocked and then with every
// layer locked. Each row is opened, checked, closed and opened again, so a row must not depend on
// what earlier rows left behind.
TEST_F(LayerOpenersTest, EveryOpenerShowsItsGroupTypeLayersDescriptionAndTab) {
    MakeManager();
    for (bool locked : {false, true}) {
        LayerOpenerLinks::Get().IsLayerUnlocked = [locked](LayerType) { return !locked; };
        for (const LayerOpenerRow& row : LayerOpenerTable()) {
            // A row without a ready function needs arguments, so the sample call stands in for it.
            // If there is none either, the row is skipped here and has to show up in the untested
            // set at the end.
            const Opener open = row.open != nullptr ? Opener(row.open) : SampleCall(row.name);
            if (!open) continue;
            const std::string name(row.name);
            // Puts a known tab in place before each row, so a tab left active by the previous row
            // can't satisfy the check of row.tab.
            GameEventBus::SetBottomBarTabActive(BottomBarTabType::Equipment, false);
            shown.clear();
            open(*layers, Record());
            host.Step(kOpenerFramesPerGroup);
            // Taken before the second opening, because its ID is what decides below whether the
            // description was reused.
            const ShowLayerGroupData first = Last();
            EXPECT_EQ(first.LayerGroupType, row.groupType) << name;
            EXPECT_EQ(first.LayerTypes, ExpectedLayers(row, locked)) << name << (locked ? " locked" : "");
            ASSERT_EQ(shown.size(), 1u) << name;
            if (row.tab) {
                EXPECT_EQ(UINavigationBarLayer::CurrentTabType(), *row.tab) << name;
            }
            // Only a locked tab gets the notice. It must name the tab's own layer as its target
            // and know that it stands inside a navigation group.
            if (row.tabOf != LayerType::None && locked) {
                auto* notice = static_cast<UINewFeatureUnlockRequireLayer*>(
                    layers->GetLayerBase(LayerType::NewFeatureUnlockRequireLayer));
                ASSERT_NE(notice, nullptr);
                EXPECT_EQ(notice->targetLayerType(), row.tabOf) << name;
                EXPECT_TRUE(notice->inNavigationGroup()) << name;
            }
            layers->CloseAllLayerGroups();  // the in-run settings open again only once closed
            open(*layers, Record());
            host.Step(kOpenerFramesPerGroup);
            // The record wasn't cleared between the two openings, so two entries mean that each
            // opening completed exactly once.
            EXPECT_EQ(shown.size(), 2u) << name;
            EXPECT_EQ(Last().ID == first.ID, row.cached)
                << name << ": cached keeps its ID, fresh makes a new one";
        }
    }
    // Guards the coverage of the table: a new row that has neither a ready function nor a sample
    // call changes this set and fails the test, until it gets a sample or is added to the list
    // with a case of its own.
    std::set<std::string_view> untested;
    for (const LayerOpenerRow& row : LayerOpenerTable()) {
        if (row.open == nullptr && !SampleCall(row.name)) untested.insert(row.name);
    }
    EXPECT_EQ(untested, (std::set<std::string_view>{"ShowShopInGameLayer", "ShowPopupRewardLayer",
                                                    "ShowGameplayLayer", "ShowPetCurrencyLayer"}))
        << "the rest are told apart in OpenersWithArgumentsAndTheirConditions";
}

// Runs its cases in order on one manager and closes nothing between them, so groups opened by
// earlier cases are still around when later ones run.
TEST_F(LayerOpenersTest, OpenersWithArgumentsAndTheirConditions) {
    MakeManager();
    struct Case {
        const char* name;
        std::function<void(LayerManager&, LayerGroupCallback)> open;
        LayerGroupType groupType;
        std::vector<LayerType> layers;  // empty: nothing opens
    };
    // Builds reward data from the two inputs that decide the extra layers. Gold with 0 food gives
    // the popup alone, while an egg with 1 food brings in the egg and food counters.
    auto reward = [](std::vector<RewardType> types, int food) {
        PopupRewardLayerData data;
        for (RewardType type : types) {
            auto item = std::make_shared<RewardItem>();
            item->RewardType = type;
            data.RewardItems.push_back(item);
        }
        data.PetFoodAmount = food;
        return data;
    };
    const Case cases[] = {
        {"in-run screen without a run",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowGamePlayLayer(d); },
         LayerGroupType::Root,
         {LayerType::GamePlayLayer, LayerType::MaintainInternetLayer, LayerType::CurrencyInGameLayer,
          LayerType::GemGamePlayLayer}},
        {"challenge in-run screen",
         [](LayerManager& m, LayerGroupCallback d) {
             // The given layer takes the first place, where the plain in-run screen has
             // GamePlayLayer; the three layers after it are the same for both.
             m.ShowGameplayLayer(LayerType::EnergyChallengeLayer, d);
         },
         LayerGroupType::Root,
         {LayerType::EnergyChallengeLayer, LayerType::MaintainInternetLayer, LayerType::CurrencyInGameLayer,
          LayerType::GemGamePlayLayer}},
        {"egg counter",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowEggLayer(d); },
         LayerGroupType::Popup,
         {LayerType::EggLayer}},
        {"reward alone",
         [&](LayerManager& m, LayerGroupCallback d) {
             m.ShowPopupRewardLayer(reward({RewardType::Gold}, 0), d);
         },
         LayerGroupType::Popup,
         {LayerType::PopupRewardLayer}},
        {"reward with an egg and food",
         [&](LayerManager& m, LayerGroupCallback d) {
             m.ShowPopupRewardLayer(reward({RewardType::Egg}, 1), d);
         },
         LayerGroupType::Popup,
         {LayerType::PopupRewardLayer, LayerType::EggLayer, LayerType::FoodLayer}},
        {"pet summon screen",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowPetSummonLayer(d); },
         LayerGroupType::Root,
         {LayerType::PetSummonLayer, LayerType::GemLayer, LayerType::EggLayer,
          LayerType::NavigationBarLayer}},
        {"pet detail popup",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowPetInforLayer(d); },
         LayerGroupType::Popup,
         {LayerType::PetInforLayer, LayerType::FoodLayer}},
        {"feedback notice",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowPopupFeedbackLayer("c", "t", d); },
         LayerGroupType::Notify,
         {LayerType::PopupFeedbackLayer}},
        {"update notice",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowCheckUpdateLayer(d); },
         LayerGroupType::Custom,
         {LayerType::CheckUpdateLayer}},
        {"banner keeps its first group type",
         [](LayerManager& m, LayerGroupCallback d) {
             // This first call passes no callback, so only the second one is recorded. The second
             // asks for Popup, yet the expected type is Fixed, which shows that the type of the
             // first call stays.
             m.ShowBannerSeparateAds(LayerGroupType::Fixed);
             m.ShowBannerSeparateAds(LayerGroupType::Popup, d);
         },
         LayerGroupType::Fixed,
         {LayerType::BannerSeparateAds}},
        {"in-run shop while locked",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowShopInGameLayer(true, d); },
         LayerGroupType::Popup,
         {}},
        {"remove-ads before any interstitial",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowPopupRemoveAds(d); },
         LayerGroupType::Popup,
         {}},
    };
    // Locks nothing but the shop. The in-run shop then has a reason to stay shut, while the other
    // cases see their screens as unlocked and get no notice among their layers.
    LayerOpenerLinks::Get().IsLayerUnlocked = [](LayerType layerType) {
        return layerType != LayerType::ShopLayer;
    };
    // The pet-related groups are built by functions reached through these links, so the real
    // PetNavigation ones are connected before the first case runs.
    LayerOpenerLinks::Get().CreateRewardGroup = &PetNavigation::CreateRewardGroup;
    LayerOpenerLinks::Get().CreateSummonGroup = &PetNavigation::CreateSummonGroup;
    LayerOpenerLinks::Get().CreateInfoGroup = &PetNavigation::CreateInfoGroup;
    for (const Case& c : cases) {
        shown.clear();
        c.open(*layers, Record());
        // Twice the usual steps, since the banner case makes two requests in a row.
        host.Step(kOpenerFramesPerGroup * 2);
        // When nothing opens, the completion must not run at all. A call with a null group would
        // fail here too, as Record stores an entry for it. The group type of such a case isn't
        // compared.
        if (c.layers.empty()) {
            EXPECT_TRUE(shown.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown[0], c.layers) << c.name;
        EXPECT_EQ(Last().LayerGroupType, c.groupType) << c.name;
    }
}

TEST_F(LayerOpenersTest, ScreensGetTheirOwnSetUp) {
    MakeManager();
    layers->ShowShardLayer(7);
    host.Step(kOpenerFramesPerGroup);
    auto* shards = static_cast<UIShardLayer*>(layers->GetLayerBase(LayerType::ShardLayer));
    ASSERT_NE(shards, nullptr);
    EXPECT_EQ(shards->petId(), 7);

    // The notice knows its target and whether it stands for a navigation tab.
    struct Case {
        LayerType target;
        bool inNavigationGroup;
        BottomBarTabType tab;
    };
    // With Shop active beforehand, the target ChallengeLayer counts as a navigation tab and
    // changes the active tab to None, while HeroLayer doesn't and leaves Shop as it was.
    for (const Case& c : {Case{LayerType::ChallengeLayer, true, BottomBarTabType::None},
                          Case{LayerType::HeroLayer, false, BottomBarTabType::Shop}}) {
        // Set again in each round: without it the second round would start from the None left by
        // ChallengeLayer, and its expected Shop would not be met.
        GameEventBus::SetBottomBarTabActive(BottomBarTabType::Shop, false);
        layers->ShowNewFeatureUnlockRequireLayer(c.target);
        host.Step(kOpenerFramesPerGroup);
        auto* notice = static_cast<UINewFeatureUnlockRequireLayer*>(
            layers->GetLayerBase(LayerType::NewFeatureUnlockRequireLayer));
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->targetLayerType(), c.target);
        EXPECT_EQ(notice->inNavigationGroup(), c.inNavigationGroup);
        EXPECT_EQ(UINavigationBarLayer::CurrentTabType(), c.tab);
    }

    layers->ShowPopupPreLose();
    host.Step(kOpenerFramesPerGroup);
    auto* support = static_cast<SupportPackLayerBase*>(layers->GetLayerBase(LayerType::SupportPackLayer));
    ASSERT_NE(support, nullptr);
    // The lists are compared element by element, so the order of the packs matters as well as
    // their presence.
    EXPECT_EQ(support->data().SupportPacks,
              (std::vector<IAPCategory>{IAPCategory::StarterPack, IAPCategory::HelperPack}));

    // The confirm popup's dismissal runs once, however often it closes.
    int dismissed = 0;
    PopupConfirmLayerData confirm;
    confirm.OnDismissed = engine::Action::Closure([&] { ++dismissed; });
    layers->ShowPopupConfirmLayer(confirm);
    host.Step(kOpenerFramesPerGroup);
    auto* popup = static_cast<UIPopupConfirmLayer*>(layers->GetLayerBase(LayerType::PopupConfirmLayer));
    ASSERT_NE(popup, nullptr);
    // Two closes in a row on the same popup, with no host step between them. The count of 1 shows
    // both that the first close runs the dismissal and that the second doesn't repeat it.
    popup->CloseLayerAsync(true);
    popup->CloseLayerAsync(true);
    EXPECT_EQ(dismissed, 1);

    // The interstitial variant hands its continuation to the popup.
    LayerOpenerLinks::Get().CanOfferRemoveAds = [] { return true; };
    int continued = 0;
    // The link above must already answer true at this point, as the popup is expected to be there
    // after the steps.
    layers->ShowPopupRemoveAdsForInterstitial(engine::Action::Closure([&] { ++continued; }));
    host.Step(kOpenerFramesPerGroup);
    auto* removeAds = static_cast<PopupRemoveAdsLayerBase*>(layers->GetLayerBase(LayerType::PopupRemoveAds));
    ASSERT_NE(removeAds, nullptr);
    ASSERT_TRUE(removeAds->continueWithAdsAction());
    // The test runs the stored action itself. A final count of 1 thus also shows that opening the
    // popup did not run it; otherwise the count would be 2.
    removeAds->continueWithAdsAction()();
    EXPECT_EQ(continued, 1);
}

// Opens one data-driven screen after another on the same manager and reads back what each
// received. Where an opener also has a form without data, that form is called second, to show that
// nothing of the first call is left on the screen.
TEST_F(LayerOpenersTest, DataOpenersHandTheirDataToTheirScreens) {
    MakeManager();
    const auto anchor = std::make_shared<int>(0);
    // Steps the host, then looks the layer up. The type can't be deduced from the arguments, hence
    // the explicit operator()<T> calls. The dynamic_cast gives null for a screen of the wrong
    // class, which the ASSERT_NE after each call catches.
    auto screen = [this]<class T>(LayerType layerType) {
        host.Step(kOpenerFramesPerGroup);
        return dynamic_cast<T*>(layers->GetLayerBase(layerType));
    };

    layers->ShowEndGameLayer({.IsWinMatch = true});
    auto* endGame = screen.operator()<EndGameLayerBase>(LayerType::EndGameLayer);
    ASSERT_NE(endGame, nullptr);
    EXPECT_TRUE(endGame->data().IsWinMatch);

    const auto local = Handle<RemotePlayerSummary>(anchor);
    layers->ShowAccountSyncLayer({.Mode = AccountSyncMode::Overwritten, .Title = "Account", .Local = local});
    auto* account = screen.operator()<AccountSyncLayerBase>(LayerType::AccountSync);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->data().Mode, AccountSyncMode::Overwritten);
    EXPECT_EQ(account->data().Title, "Account");
    // Equality of shared pointers compares addresses only, so the handle is never read through.
    EXPECT_EQ(account->data().Local, local);

    layers->ShowKeepPlayingLayer({.RewardMultiplier = 2});
    auto* keepPlaying = screen.operator()<KeepPlayingLayerBase>(LayerType::KeepPlayingLayer);
    ASSERT_NE(keepPlaying, nullptr);
    EXPECT_EQ(keepPlaying->data()->RewardMultiplier, 2);

    layers->ShowPopupOfferLayer({.ItemType = RewardType::Gem, .Amount = 3});
    auto* offer = screen.operator()<PopupOfferLayerBase>(LayerType::PopupOfferLayer);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->layerData().has_value());
    EXPECT_EQ(offer->layerData()->ItemType, RewardType::Gem);
    EXPECT_EQ(offer->layerData()->Amount, 3);

    int starterClosed = 0;
    layers->ShowPopupStarterPack(engine::Action::Closure([&] { ++starterClosed; }));
    auto* starter = screen.operator()<PopupStarterPackLayerBase>(LayerType::PopupStarterPack);
    ASSERT_NE(starter, nullptr);
    ASSERT_TRUE(starter->onClose());
    // Runs the handed-over callback by hand; the count of 1 covers both that it is the right one
    // and that opening the popup left it alone.
    starter->onClose()();
    EXPECT_EQ(starterClosed, 1);

    const auto skill = std::make_shared<BaseAbilities>();
    layers->ShowNewSkillUnlockedLayer(skill);
    auto* newSkill = screen.operator()<UINewSkillUnlockedLayer>(LayerType::NewSkillUnlockedLayer);
    ASSERT_NE(newSkill, nullptr);
    EXPECT_EQ(newSkill->skill().get(), skill.get());

    const auto challenge = std::make_shared<const ChallengeConfigSO>();
    layers->ShowChallengeDetailLayer(challenge);
    auto* detail = screen.operator()<ChallengeDetailPopupBase>(LayerType::ChallengeDetailLayer);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->config(), challenge);

    layers->ShowPopupX2AdLayer({.AdMinutes = 15});
    auto* x2 = screen.operator()<PopupX2AdLayerBase>(LayerType::PopupX2AdLayer);
    ASSERT_NE(x2, nullptr);
    EXPECT_EQ(x2->data().AdMinutes, 15);

    // With data, then without: the popup's plain InitData forgets the item.
    layers->ShowPopupEquipmentInfor(EquipmentItemInfoPopupData(42));
    auto* info = screen.operator()<EquipmentInfoPopupBase>(LayerType::PopupEquipmentInfor);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->popupData().has_value());
    EXPECT_EQ(info->popupData()->OwnerId, 42);
    layers->ShowPopupEquipmentInfor();
    host.Step(kOpenerFramesPerGroup);
    // Reads through the pointer from the first opening, so it relies on the second opening reusing
    // the same popup object.
    EXPECT_FALSE(info->popupData().has_value());

    const auto item = std::make_shared<const EquipmentItemSaveData>();
    layers->ShowPopupMergeItemSuccess(item);
    auto* merge = screen.operator()<MergeItemSuccessPopupBase>(LayerType::PopupMergeItemSuccess);
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->item(), item);
    // An item handed over on its own must leave the quick-merge session null.
    EXPECT_EQ(merge->quickMergeSession(), nullptr);
    layers->ShowPopupMergeItemSuccess();
    host.Step(kOpenerFramesPerGroup);
    EXPECT_EQ(merge->item(), nullptr);

    // Both chest variants share one description; a single key becomes a list of one.
    const auto chests = std::make_shared<const std::vector<ChestOpenResult>>();
    std::vector<bool> chestClosed;
    layers->ShowPopupOpenChessEquipment(
        chests, KeyType::Gold,
        engine::Delegate<bool>::Closure([&](bool taken) { chestClosed.push_back(taken); }));
    auto* chest = screen.operator()<OpenChestPopupBase>(LayerType::PopupOpenChessEquipment);
    ASSERT_NE(chest, nullptr);
    // Kept to compare with the ID after the second opening, which must be the same because both
    // variants share the description.
    const int chestId = Last().ID;
    EXPECT_EQ(chest->rewardResults().get(), chests.get());
    EXPECT_EQ(chest->chestKeyTypes(), std::vector<KeyType>{KeyType::Gold});
    ASSERT_TRUE(chest->closedCallback());
    chest->closedCallback()(true);
    EXPECT_EQ(chestClosed, std::vector<bool>{true});
    // Without arguments the screen falls back to no rewards, a single Silver key and no closing
    // callback. Gold and the callback from the first opening would still be visible if its set-up
    // didn't overwrite them.
    layers->ShowPopupOpenChessEquipment();
    host.Step(kOpenerFramesPerGroup);
    EXPECT_EQ(Last().ID, chestId);
    EXPECT_FALSE(chest->rewardResults());
    EXPECT_EQ(chest->chestKeyTypes(), std::vector<KeyType>{KeyType::Silver});
    EXPECT_FALSE(chest->closedCallback());

    // The round brackets pick the count-and-value constructor: one roll, with PetId 1.
    const auto rolls = std::make_shared<const std::vector<PetRollResult>>(1, PetRollResult{.PetId = 1});
    layers->ShowPopupOpenEggPet(rolls, {});
    auto* egg = screen.operator()<OpenEggPopupBase>(LayerType::PopupOpenEggPet);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->rolls().get(), rolls.get());
}

// Both requests are made before the host steps, and they share one cached description. The data
// and completion therefore have to travel with each request: if they were kept in the description,
// the second call would overwrite the first.
TEST_F(LayerOpenersTest, TwoConfirmPopupsInOneFrameEachShowTheirOwnDataAndRunTheirOwnCompletion) {
    MakeManager();
    std::vector<std::string> completions;
    auto confirm = [](const char* content) {
        PopupConfirmLayerData data;
        data.Content = content;
        return data;
    };
    // Reads the popup at the moment it is called, so inside a completion it tells which data is on
    // screen just then. It yields "none" when there is no popup or it has no data.
    auto contentShown = [this] {
        auto* popup = static_cast<UIPopupConfirmLayer*>(layers->GetLayerBase(LayerType::PopupConfirmLayer));
        return popup == nullptr || !popup->data() ? std::string("none") : popup->data()->Content;
    };
    int firstId = 0;
    // Must complete before the second request sets the popup up, or it would record "first saw
    // second".
    layers->ShowPopupConfirmLayer(confirm("first"), [&](LayerGroup*) {
        completions.push_back("first saw " + contentShown());
        firstId = Last().ID;
    });
    layers->ShowPopupConfirmLayer(
        confirm("second"), [&](LayerGroup*) { completions.push_back("second saw " + contentShown()); });
    host.Step(kOpenerFramesPerGroup * 3);
    EXPECT_EQ(completions, (std::vector<std::string>{"first saw first", "second saw second"}));
    EXPECT_EQ(Last().ID, firstId) << "one cached description";
    EXPECT_EQ(layers->ShowingGroupCount(), 1) << "shown again, not stacked twice";
}

// Covers both ways a repeated tap can come: the second request arrives while the first is still
// opening, the third once the settings are open. Neither may pause the game again.
TEST_F(LayerOpenersTest, TwoTapsOpenTheInRunSettingsOnceAndPauseOnce) {
    MakeManager();
    int pauses = 0;
    LayerOpenerLinks::Get().PauseGameplay = [&] { ++pauses; };
    layers->ShowGamePlayLayer();
    host.Step(kOpenerFramesPerGroup);
    int done = 0;
    layers->ShowSettingInGameLayer([&](LayerGroup*) { ++done; });
    layers->ShowSettingInGameLayer([&](LayerGroup*) { ++done; });
    // Checked before any host step, so the flag has to go up with the request itself and not when
    // the screen appears.
    EXPECT_TRUE(layers->IsSettingIngameLayerOpenOrOpening());
    host.Step(kOpenerFramesPerGroup * 2);
    layers->ShowSettingInGameLayer([&](LayerGroup*) { ++done; });
    host.Step(kOpenerFramesPerGroup);
    // Of three requests only the first completes; the callbacks of the two refused ones are
    // dropped, not run late.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(layers->IsSettingIngameLayerOpenOrOpening());
    layers->CloseLastLayerGroup();
    EXPECT_FALSE(layers->IsSettingIngameLayerOpenOrOpening()) << "closing its group clears the flags";
}

// Goes through both ways the settings can fail to appear, first with no template and then with a
// set-up that throws. If a flag stayed up after either, later requests would be taken for repeated
// taps and refused.
TEST_F(LayerOpenersTest, AMissingOrFailingSettingsScreenClearsTheSettingsFlags) {
    for (bool missing : {true, false}) {
        const std::set<LayerType> settings{LayerType::SettingIngameLayer};
        MakeManager(missing ? settings : std::set<LayerType>{}, missing ? std::set<LayerType>{} : settings);
        layers->ShowSettingInGameLayer();
        host.Step(kOpenerFramesPerGroup * 2);
        EXPECT_FALSE(layers->IsSettingIngameLayerOpenOrOpening()) << (missing ? "missing" : "failing");
        // The second round makes a manager of its own, so the first one is destroyed and the host
        // stepped before that.
        engine::Destroy(layers->gameObject());
        host.Step();
    }
}

// Each way to the shop hands the screen its options: the tab opens on the offers or the food, with the
// chest pack asked for by the live events; the in-run shop is full screen with its back button and gem pack
// together, or with neither.
TEST_F(LayerOpenersTest, TheShopOpenersHandTheScreenItsOpeningOptions) {
    // The shop is left out of the catalogue here so that the template added next, which records
    // its options, is the only one for that type.
    MakeManager({LayerType::ShopLayer});
    std::static_pointer_cast<OpenerCatalogue>(layers->layerReferenceSO)
        ->Add(LayerType::ShopLayer, [](engine::GameObject& object, LayerType) -> LayerBase* {
            return object.AddComponent<OptionsShopLayer>();
        });
    const struct {
        const char* name;
        Opener open;
        UIShopData options;
    } cases[] = {
        {"shop tab", [](LayerManager& m, LayerGroupCallback d) { m.ShowShopLayer(d); }, {}},
        {"food tab",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowShopFoodTab(d); },
         {.OpenFoodTab = true}},
        {"chest pack",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowShopLayer(false, true, d); },
         {.FocusChestPack = true}},
        {"in-run shop with back button",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowShopInGameLayer(true, d); },
         {.ShopFullScreen = true, .ShowBackButton = true, .FocusGemPack = true}},
        {"in-run shop without",
         [](LayerManager& m, LayerGroupCallback d) { m.ShowShopInGameLayer(false, d); },
         {.ShopFullScreen = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*layers, Record());
        // Covers the opening before the screen is looked up; the options are then compared field
        // by field, so a failure names the one that differs.
        host.Step(kOpenerFramesPerGroup * 2);
        auto* shop = dynamic_cast<OptionsShopLayer*>(layers->GetLayerBase(LayerType::ShopLayer));
        ASSERT_NE(shop, nullptr);
        ASSERT_TRUE(shop->received);
        const UIShopData& got = *shop->received;
        EXPECT_EQ(got.ShopFullScreen, c.options.ShopFullScreen);
        EXPECT_EQ(got.OpenFoodTab, c.options.OpenFoodTab);
        EXPECT_EQ(got.ShowBackButton, c.options.ShowBackButton);
        EXPECT_EQ(got.FocusGemPack, c.options.FocusGemPack);
        EXPECT_EQ(got.FocusChestPack, c.options.FocusChestPack);
        // Clearing the record makes the next case fail if its opener sets nothing up, instead of
        // passing on old options. Closing the groups lets each case open the shop afresh.
        shop->received.reset();
        layers->CloseAllLayerGroups();
    }
}

}  // namespace
}  // namespace game
