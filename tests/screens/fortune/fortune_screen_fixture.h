#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/sandbox_analytics.h"
#include "engine/text/date_time.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_service.h"
#include "events/fortune/service/fortune_service_fixture.h"
#include "screens/fortune/ui_fortune_layer.h"
#include "screens/lucky_spin/lucky_spin_widget_fixture.h"
#include "support/counting_layers.h"
#include "support/shipped_layer_catalogue.h"
#include "ui/layers/layer_manager.h"

namespace game::testing {

// The shipped Fortune main screens, reward and feedback popups; plain counting layers for the header, the
// shops and the quest screens.
class FortuneScreenCatalogue : public LayerTemplateCatalogue {
public:
    LayerBase* GetLayerBase(LayerType layerType) override {
        if (LayerBase* shipped = shipped_.GetLayerBase(layerType)) return shipped;
        return plain_.GetLayerBase(layerType);
    }
    int Shows(LayerType layerType) { return plain_.Shows(layerType); }

private:
    ShippedLayerCatalogue shipped_{LayerType::FortuneEquipmentLayer, LayerType::FortunePetLayer,
                                   LayerType::PopupRewardLayer, LayerType::PopupFeedbackLayer};
    CountingLayerCatalogue plain_{{LayerType::SpinFortuneLayer, LayerType::FortuneEquipmentShopLayer,
                                   LayerType::FortuneEquipmentQuestLayer, LayerType::FortunePetQuestLayer}};
};

// The Fortune runtime serving a service on the device clock, which stands at 10:00 on day D; both wheels
// open, so the equipment wheel runs until D + 3 at 00:00 and the pet wheel follows it. The shipped main
// screens open through a layer manager without a root; rolls are scripted (0.5 once they run out).
class FortuneScreenTest : public FortuneServiceTest {
protected:
    static constexpr int kFramesPerGroup = 4;
    static constexpr int64_t kEquipmentEnd = kFortuneDayD + 3 * kFortuneDay;

    FortuneScreenTest() {
        SetClock(kFortuneDayD + 10 * 3600);
        config->EquipmentFortune->Records[0]->DisplayName = "Equipment Fortune";
        service = std::make_shared<FortuneService>(config, FortuneRepository([this] { ++saves; }),
                                                   FortuneService::Clock{}, [this] { return NextRoll(); });
        FortuneRuntime::Service = service;
        FortuneRuntime::Link({.Initialize = [this] { return runtimeAvailable; },
                              .Clear = {},
                              .IsActive = [this](FortuneType type) { return service->IsActive(type); }});
        SetUnlocked(FortuneType::Equipment, true);
        SetUnlocked(FortuneType::Pet, true);
        EXPECT_TRUE(service->Sync());
        scene.layers->layerReferenceSO = catalogue;
        UIFortuneLayer::OnScreenOpened = [this](FortuneType type) { told.push_back("opened " + Name(type)); };
        UIFortuneLayer::OnScreenClosed = [this](FortuneType type) { told.push_back("closed " + Name(type)); };
    }
    ~FortuneScreenTest() override {
        UIFortuneLayer::OnScreenOpened = {};
        UIFortuneLayer::OnScreenClosed = {};
        FortuneRuntime::Link(savedLinks_);
        FortuneRuntime::Service.reset();
    }

    static std::string Name(FortuneType type) { return type == FortuneType::Equipment ? "Equipment" : "Pet"; }
    void SetClock(int64_t unixSeconds) {
        host_.clock().Set(std::chrono::system_clock::time_point{std::chrono::seconds{unixSeconds}});
    }
    double NextRoll() {
        if (rolls.empty()) return 0.5;
        const double value = rolls.front();
        rolls.pop_front();
        return value;
    }
    // The roll that lands a wheel of eight equal slots on slot k.
    static double RollFor(int slot) { return (slot + 0.5) / 8.0; }

    // Opens the type's main screen and lets its group show.
    UIFortuneLayer* Open(FortuneType type = FortuneType::Equipment) {
        scene.layers->ShowFortuneLayer(type, false);
        host_.Step(kFramesPerGroup);
        return Screen(type);
    }
    UIFortuneLayer* Screen(FortuneType type = FortuneType::Equipment) const {
        return dynamic_cast<UIFortuneLayer*>(
            scene.layers->GetLayerBase(LayerManager::GetFortuneLayerType(type)));
    }
    bool IsOpen(FortuneType type = FortuneType::Equipment) const {
        return scene.layers->GetShowingLayerTypes().contains(LayerManager::GetFortuneLayerType(type));
    }
    bool BlockerHeld() const {
        return scene.blocker->heldLockKeys().count(UIFortuneWheelView::kBlockerKey) > 0;
    }
    // The button names of the live-event clicks sent so far, in order.
    std::vector<std::string> ButtonClicks() const {
        std::vector<std::string> names;
        for (const engine::SandboxAnalytics::LoggedEvent& event : analytics->Events()) {
            if (event.name != "liveops_button_click") continue;
            const auto found = event.parameters.find("button_name");
            if (found != event.parameters.end()) names.push_back(found->second);
        }
        return names;
    }
    void GiveTokens(int32_t amount) { ASSERT_TRUE(service->AddSpinToken(amount)); }

    LuckySpinWidgetScene scene;
    std::shared_ptr<FortuneScreenCatalogue> catalogue = std::make_shared<FortuneScreenCatalogue>();
    std::shared_ptr<FortuneService> service;
    bool runtimeAvailable = true;
    std::vector<std::string> told;

private:
    FortuneRuntime::Links savedLinks_ = FortuneRuntime::CurrentLinks();
};

}  // namespace game::testing
