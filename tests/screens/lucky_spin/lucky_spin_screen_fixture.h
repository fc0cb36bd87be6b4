#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen.h"
#include "events/lucky_spin/lucky_spin_fixture.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_runtime_links.h"
#include "screens/lucky_spin/ui_lucky_spin_layer.h"
#include "support/counting_layers.h"
#include "support/layer_catalogue.h"
#include "support/recording_reward_popup.h"
#include "support/shipped_layer_catalogue.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/ui_popup_feedback_layer.h"

namespace game::testing {

// The shipped Lucky Spin main screen, banner and feedback templates, a recording reward popup and plain
// layers for the menu and the event's shop and quest screens.
class LuckySpinScreenCatalogue : public LayerTemplateCatalogue {
public:
    LuckySpinScreenCatalogue() {
        rewards_.Add(LayerType::PopupRewardLayer, [](engine::GameObject& object, LayerType) -> LayerBase* {
            return object.AddComponent<RecordingRewardPopup>();
        });
    }
    LayerBase* GetLayerBase(LayerType layerType) override {
        if (LayerBase* shipped = shipped_.GetLayerBase(layerType)) return shipped;
        if (LayerBase* rewards = rewards_.GetLayerBase(layerType)) return rewards;
        return plain_.GetLayerBase(layerType);
    }
    std::vector<PopupRewardLayerData>& RewardPopups() {
        return *static_cast<RecordingRewardPopup*>(rewards_.GetLayerBase(LayerType::PopupRewardLayer))->shown;
    }

private:
    ShippedLayerCatalogue shipped_{LayerType::LuckySpinLayer, LayerType::LuckySpinBannerLayer,
                                   LayerType::PopupFeedbackLayer};
    LayerCatalogue rewards_;
    CountingLayerCatalogue plain_{{LayerType::MainMenuLayer, LayerType::NavigationBarLayer,
                                   LayerType::CurrencyLayer, LayerType::HeartLayer, LayerType::GemLayer,
                                   LayerType::MaintainInternetLayer, LayerType::LuckySpinShopLayer,
                                   LayerType::LuckySpinQuestLayer, LayerType::PopupConfirmLayer}};
};

// A loaded record, a Lucky Spin service over three wheels (milestones at 10, 20 and 30 spins) reached
// through the runtime as the screens reach it, and a layer manager over the screen catalogue with the main
// menu shown. The test's clock starts the first session at kLuckySpinStart.
class LuckySpinScreenTest : public LuckySpinTest {
protected:
    static constexpr int kFramesPerGroup = 3;

    LuckySpinScreenTest() {
        engine::Screen::SetResolution(1080, 1920);
        now = kLuckySpinStart;
        service = std::make_shared<LuckySpinService>(
            config, LuckySpinRepository([this] { ++saves; }), [this] { return now; },
            [this] {
                if (rolls.empty()) return 0.5;
                const double value = rolls.front();
                rolls.pop_front();
                return value;
            });
        EXPECT_TRUE(service->EnsureCurrentSession(true));
        LuckySpinRuntime::Link(
            {.Initialize = [this] { return available && service->EnsureCurrentSession(true); },
             .Clear = {},
             .FlushQuestProgress = {}});
        LuckySpinRuntime::SetService(service);
        LuckySpinRuntime::WheelQuery = [this] { return service->CurrentWheel(); };
        LuckySpinRuntime::ConfigQuery = [this]() -> std::shared_ptr<const LuckySpinConfigSO> {
            return service->Config();
        };
        LuckySpinRuntime::BalanceQuery = [this](RewardType type) {
            return LuckySpinRuntimeLinks::Balance(*service, type);
        };
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->hasLayerRoot = false;
        layers->layerReferenceSO = catalogue;
        layers->ShowMainMenuLayer();
        host_.Step(kFramesPerGroup);
        events.clear();
        saves = 0;
    }
    ~LuckySpinScreenTest() override {
        LuckySpinRuntime::Link(savedLinks_);
        LuckySpinRuntime::WheelQuery = savedWheelQuery_;
        LuckySpinRuntime::ConfigQuery = savedConfigQuery_;
        LuckySpinRuntime::BalanceQuery = savedBalanceQuery_;
        LuckySpinRuntime::SetService(nullptr);
    }

    // The main screen once its group is shown; null when it did not open.
    UILuckySpinLayer* Open() {
        layers->ShowLuckySpinLayer();
        host_.Step(kFramesPerGroup);
        auto* screen = dynamic_cast<UILuckySpinLayer*>(layers->GetLayerBase(LayerType::LuckySpinLayer));
        return screen != nullptr && screen->IsActive() ? screen : nullptr;
    }
    // The feedback popup's message when it is the last group shown; empty otherwise.
    std::string Feedback() const {
        auto* popup =
            dynamic_cast<UIPopupFeedbackLayer*>(layers->GetLayerBase(LayerType::PopupFeedbackLayer));
        const ShowLayerGroupDataPtr last = layers->LastShownGroup();
        return popup != nullptr && last && last->Lists(LayerType::PopupFeedbackLayer) ? popup->data().Content
                                                                                      : std::string();
    }
    bool Showing(LayerType layerType) const { return layers->GetShowingLayerTypes().contains(layerType); }
    // Ends the first session: the clock passes its end.
    void EndSession() { now = Data().SessionEndTimestamp + 60; }

    std::shared_ptr<LuckySpinService> service;
    bool available = true;
    std::shared_ptr<LuckySpinScreenCatalogue> catalogue = std::make_shared<LuckySpinScreenCatalogue>();
    LayerManager* layers = nullptr;

private:
    LuckySpinRuntime::Links savedLinks_ = LuckySpinRuntime::CurrentLinks();
    std::function<LuckySpinWheelPtr()> savedWheelQuery_ = LuckySpinRuntime::WheelQuery;
    std::function<std::shared_ptr<const LuckySpinConfigSO>()> savedConfigQuery_ =
        LuckySpinRuntime::ConfigQuery;
    std::function<int64_t(RewardType)> savedBalanceQuery_ = LuckySpinRuntime::BalanceQuery;
};

}  // namespace game::testing
