#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/date_time.h"
#include "engine/text/localization.h"
#include "events/lucky_spin/lucky_spin_fixture.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "screens/lucky_spin/lucky_spin_widget_fixture.h"

namespace game::testing {

// A started session of the Lucky Spin service as the runtime hands it to its screens, the widget scene, and
// the device clock on the fixture's `now` (which drives the service too) and the shipped terms.
class LuckySpinPopupScreenTest : public LuckySpinTest {
protected:
    LuckySpinPopupScreenTest() {
        engine::DateTime::SetNowProvider(
            [this] { return engine::DateTime::FromUnixSeconds(now).ToTimePoint(); }, [] { return 0; });
        std::ifstream terms(std::filesystem::path(OSTIV_CONTENT_DIR) / "Localization.json");
        engine::Localization::Main().LoadJson(
            std::string(std::istreambuf_iterator<char>(terms), std::istreambuf_iterator<char>()));
    }
    ~LuckySpinPopupScreenTest() override {
        LuckySpinRuntime::SetService(nullptr);
        engine::DateTime::SetNowProvider(nullptr, nullptr);
        engine::Localization::Main().Clear();
    }

    // Starts the session and hands the runtime a service over the same record and clock.
    void StartRuntime() {
        StartSession();
        service = std::make_shared<LuckySpinService>(config, LuckySpinRepository([this] { ++saves; }),
                                                     [this] { return now; });
        LuckySpinRuntime::SetService(service);
        // The runtime, when linked, keeps a service of the holder's configuration.
        ConfigHolder::Instance()->LuckySpinConfigSO = config;
    }
    // The layer of the shipped template, initialised and shown as the layer manager does.
    template <class T>
    T* OpenLayer(const std::string& templateName) {
        T* layer = scene.Make<T>(templateName);
        if (layer == nullptr) return nullptr;
        layer->Reset();
        layer->OnValidate();
        host_.Step();
        layer->InitData();
        layer->ShowLayerAsync();
        host_.Step();
        return layer;
    }
    std::vector<int> PopupQuantities() const {
        std::vector<int> shown;
        if (UIPopupRewardLayer* popup = scene.RewardPopup(); popup != nullptr && popup->data())
            for (const RewardItemPtr& reward : popup->data()->RewardItems) shown.push_back(reward->Quantity);
        return shown;
    }

    LuckySpinWidgetScene scene;
    std::shared_ptr<LuckySpinService> service;
};

}  // namespace game::testing
