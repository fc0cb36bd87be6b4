#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/reward_item.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_opener_links.h"
#include "ui/layers/layer_opener_table.h"
#include "ui/layers/ui_navigation_bar_layer.h"
#include "ui/layers/ui_new_feature_unlock_require_layer.h"
#include "ui/layers/ui_popup_confirm_layer.h"
#include "ui/layers/ui_popup_remove_ads.h"
#include "ui/layers/ui_shard_layer.h"

namespace game {
namespace {

// A settings layer whose set-up fails, to drop its request.
class FailingLayer : public LayerBase {
public:
    using LayerBase::LayerBase;
    void InitData() override { throw std::runtime_error("no settings data"); }
};

// Templates of every type the openers name, with the screen classes the openers configure; `missing`
// types have none and `failing` ones fail their set-up.
class OpenerCatalogue : public LayerTemplateCatalogue {
public:
    OpenerCatalogue(const std::set<LayerType>& missing, const std::set<LayerType>& failing) {
        engine::GameObject* holder = engine::GameObject::Create("templates");
        holder->SetActive(false);
        for (int value = 1; value <= static_cast<int>(LayerType::PopupSpeedCardLayer); ++value) {
            const auto layerType = static_cast<LayerType>(value);
            if (missing.contains(layerType)) continue;
            engine::GameObject* object = engine::GameObject::Create("template");
            object->transform()->SetParent(holder->transform(), false);
            object->AddComponent<engine::Canvas>();
            object->AddComponent<engine::CanvasGroup>();
            LayerBase* layer = nullptr;
            if (failing.contains(layerType)) {
                layer = object->AddComponent<FailingLayer>(layerType);
            } else if (layerType == LayerType::PopupConfirmLayer) {
                layer = object->AddComponent<UIPopupConfirmLayer>();
            } else if (layerType == LayerType::NavigationBarLayer) {
                layer = object->AddComponent<UINavigationBarLayer>();
            } else if (layerType == LayerType::NewFeatureUnlockRequireLayer) {
                layer = object->AddComponent<UINewFeatureUnlockRequireLayer>();
            } else if (layerType == LayerType::ShardLayer) {
                layer = object->AddComponent<UIShardLayer>();
            } else if (layerType == LayerType::PopupRemoveAds) {
                layer = object->AddComponent<UIPopupRemoveAds>();
            } else {
                layer = object->AddComponent<LayerBase>(layerType);
            }
            layer->Reset();
            layer->OnValidate();
            templates_[layerType] = layer;
        }
    }
    LayerBase* GetLayerBase(LayerType layerType) override {
        auto found = templates_.find(layerType);
        return found == templates_.end() ? nullptr : found->second.Get();
    }

private:
    std::map<LayerType, engine::Ref<LayerBase>> templates_;
};

constexpr int kFramesPerGroup = 3;

class LayerOpenersTest : public ::testing::Test {
protected:
    void MakeManager(const std::set<LayerType>& missing = {}, const std::set<LayerType>& failing = {}) {
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = std::make_shared<OpenerCatalogue>(missing, failing);
    }
    LayerGroupCallback Record() {
        return [this](LayerGroup* group) {
            shown.push_back(group == nullptr ? std::vector<LayerType>{} : group->LayerTypes());
        };
    }
    ShowLayerGroupData Last() const {
        ShowLayerGroupDataPtr last = layers->LastShownGroup();
        return last ? *last : ShowLayerGroupData{};
    }

    engine::TestHost host;
    LayerManager* layers = nullptr;
    std::vector<std::vector<LayerType>> shown;
};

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

TEST_F(LayerOpenersTest, EveryOpenerShowsItsGroupTypeLayersDescriptionAndTab) {
    MakeManager();
    for (bool locked : {false, true}) {
        LayerOpenerLinks::Get().IsLayerUnlocked = [locked](LayerType) { return !locked; };
        for (const LayerOpenerRow& row : LayerOpenerTable()) {
            if (row.open == nullptr) continue;
            const std::string name(row.name);
            UINavigationBarLayer::SetBottomBarTabActive(BottomBarTabType::Equipment, false);
            shown.clear();
            (layers->*row.open)(Record());
            host.Step(kFramesPerGroup);
            const ShowLayerGroupData first = Last();
            EXPECT_EQ(first.LayerGroupType, row.groupType) << name;
            EXPECT_EQ(first.LayerTypes, ExpectedLayers(row, locked)) << name << (locked ? " locked" : "");
            ASSERT_EQ(shown.size(), 1u) << name;
            if (row.tab) {
                EXPECT_EQ(UINavigationBarLayer::CurrentTab(), *row.tab) << name;
            }
            if (row.tabOf != LayerType::None && locked) {
                auto* notice = static_cast<UINewFeatureUnlockRequireLayer*>(
                    layers->GetLayerBase(LayerType::NewFeatureUnlockRequireLayer));
                ASSERT_NE(notice, nullptr);
                EXPECT_EQ(notice->targetLayerType(), row.tabOf) << name;
                EXPECT_TRUE(notice->inNavigationGroup()) << name;
            }
            layers->CloseAllLayerGroups();  // the in-run settings open again only once closed
            (layers->*row.open)(Record());
            host.Step(kFramesPerGroup);
            EXPECT_EQ(shown.size(), 2u) << name;
            EXPECT_EQ(Last().ID == first.ID, row.cached)
                << name << ": cached keeps its ID, fresh makes a new one";
        }
    }
}

TEST_F(LayerOpenersTest, OpenersWithArgumentsAndTheirConditions) {
    MakeManager();
    struct Case {
        const char* name;
        std::function<void(LayerManager&, LayerGroupCallback)> open;
        LayerGroupType groupType;
        std::vector<LayerType> layers;  // empty: nothing opens
    };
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
    LayerOpenerLinks::Get().IsLayerUnlocked = [](LayerType layerType) {
        return layerType != LayerType::ShopLayer;
    };
    for (const Case& c : cases) {
        shown.clear();
        c.open(*layers, Record());
        host.Step(kFramesPerGroup * 2);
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
    host.Step(kFramesPerGroup);
    auto* shards = static_cast<UIShardLayer*>(layers->GetLayerBase(LayerType::ShardLayer));
    ASSERT_NE(shards, nullptr);
    EXPECT_EQ(shards->petId(), 7);

    struct Case {
        LayerType target;
        bool inNavigationGroup;
        BottomBarTabType tab;
    };
    for (const Case& c : {Case{LayerType::ChallengeLayer, true, BottomBarTabType::None},
                          Case{LayerType::HeroLayer, false, BottomBarTabType::Shop}}) {
        UINavigationBarLayer::SetBottomBarTabActive(BottomBarTabType::Shop, false);
        layers->ShowNewFeatureUnlockRequireLayer(c.target);
        host.Step(kFramesPerGroup);
        auto* notice = static_cast<UINewFeatureUnlockRequireLayer*>(
            layers->GetLayerBase(LayerType::NewFeatureUnlockRequireLayer));
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->targetLayerType(), c.target);
        EXPECT_EQ(notice->inNavigationGroup(), c.inNavigationGroup);
        EXPECT_EQ(UINavigationBarLayer::CurrentTab(), c.tab);
    }

    // The interstitial variant hands its continuation to the popup.
    LayerOpenerLinks::Get().CanOfferRemoveAds = [] { return true; };
    int continued = 0;
    layers->ShowPopupRemoveAdsForInterstitial(engine::Action::Closure([&] { ++continued; }));
    host.Step(kFramesPerGroup);
    auto* removeAds = static_cast<UIPopupRemoveAds*>(layers->GetLayerBase(LayerType::PopupRemoveAds));
    ASSERT_NE(removeAds, nullptr);
    ASSERT_TRUE(removeAds->onContinueWithAds);
    removeAds->onContinueWithAds();
    EXPECT_EQ(continued, 1);
}

TEST_F(LayerOpenersTest, TwoConfirmPopupsInOneFrameEachShowTheirOwnDataAndRunTheirOwnCompletion) {
    MakeManager();
    std::vector<std::string> completions;
    auto confirm = [](const char* content) {
        PopupConfirmLayerData data;
        data.Content = content;
        return data;
    };
    auto contentShown = [this] {
        auto* popup = static_cast<UIPopupConfirmLayer*>(layers->GetLayerBase(LayerType::PopupConfirmLayer));
        return popup == nullptr ? std::string("none") : popup->data().Content;
    };
    int firstId = 0;
    layers->ShowPopupConfirmLayer(confirm("first"), [&](LayerGroup*) {
        completions.push_back("first saw " + contentShown());
        firstId = Last().ID;
    });
    layers->ShowPopupConfirmLayer(
        confirm("second"), [&](LayerGroup*) { completions.push_back("second saw " + contentShown()); });
    host.Step(kFramesPerGroup * 3);
    EXPECT_EQ(completions, (std::vector<std::string>{"first saw first", "second saw second"}));
    EXPECT_EQ(Last().ID, firstId) << "one cached description";
    EXPECT_EQ(layers->ShowingGroupCount(), 1) << "shown again, not stacked twice";
}

TEST_F(LayerOpenersTest, TwoTapsOpenTheInRunSettingsOnceAndPauseOnce) {
    MakeManager();
    int pauses = 0;
    LayerOpenerLinks::Get().PauseGameplay = [&] { ++pauses; };
    layers->ShowGamePlayLayer();
    host.Step(kFramesPerGroup);
    int done = 0;
    layers->ShowSettingInGameLayer([&](LayerGroup*) { ++done; });
    layers->ShowSettingInGameLayer([&](LayerGroup*) { ++done; });
    EXPECT_TRUE(layers->IsSettingIngameLayerOpenOrOpening());
    host.Step(kFramesPerGroup * 2);
    layers->ShowSettingInGameLayer([&](LayerGroup*) { ++done; });
    host.Step(kFramesPerGroup);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(layers->IsSettingIngameLayerOpenOrOpening());
    layers->CloseLastLayerGroup();
    EXPECT_FALSE(layers->IsSettingIngameLayerOpenOrOpening()) << "closing its group clears the flags";
}

TEST_F(LayerOpenersTest, AMissingOrFailingSettingsScreenClearsTheSettingsFlags) {
    for (bool missing : {true, false}) {
        const std::set<LayerType> settings{LayerType::SettingIngameLayer};
        MakeManager(missing ? settings : std::set<LayerType>{}, missing ? std::set<LayerType>{} : settings);
        layers->ShowSettingInGameLayer();
        host.Step(kFramesPerGroup * 2);
        EXPECT_FALSE(layers->IsSettingIngameLayerOpenOrOpening()) << (missing ? "missing" : "failing");
        engine::Destroy(layers->gameObject());
        host.Step();
    }
}

}  // namespace
}  // namespace game
