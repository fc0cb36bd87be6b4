/*
 * Builds the run's HUD, its gameplay objects and a layer manager in code, so that tests can drive
 * the double-speed controls without a scene asset. The constructor sets up analytics, the unlocked
 * milestone, the run and the popup catalogue, then builds the HUD on top of them. A test usually
 * adds fund, calls ShowHud(), acts on the HUD and reads the result from the run, the widgets or
 * the recorded events. Time moves when the host is stepped or PassSeconds() is called. The speed
 * service, the tracking source, the time scale and the preferences outlive a fixture, so the
 * constructor and destructor set or reset them.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "config/presentation/game_feel_config_so.h"
#include "config/progression_unlock/game_speed_progression_unlock_config.h"
#include "config/remote_data/remote_config_datas.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "enemies/enemies_controller.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/destroy.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_analytics.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "offers/x2_speed/ui_popup_speed_card_layer.h"
#include "offers/x2_speed/ui_popup_x2_ad_layer.h"
#include "offers/x2_speed/x2_speed_service.h"
#include "progression/progression_bar_fixture.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"
#include "run/recording_run_mode.h"
#include "screens/run/ui_game_play_layer.h"
#include "services/x2_speed_tracking.h"
#include "support/analytics_ready.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/screen_layer_factory.h"
#include "ui/layers/ui_popup_feedback_layer.h"

namespace game::testing {

// Frames to step before looking for a popup that has just been requested; a layer request does not
// count as shown at once.
constexpr int kHudPopupFrames = 3;
// Used both for the configured milestone and for the player's unlocked list; the two must match
// for double speed to count as unlocked.
constexpr int kX2MilestoneId = 3;

// Templates of the popups the speed controls open.
class HudPopupCatalogue : public LayerCatalogue {
public:
    // The speed card layer is added here by its concrete type, while the other two go through the
    // general AddLayerOfType().
    HudPopupCatalogue() {
        for (LayerType layerType :
             {LayerType::PopupX2AdLayer, LayerType::PopupFeedbackLayer, LayerType::PopupSpeedCardLayer}) {
            Add(layerType, [](engine::GameObject& object, LayerType type) {
                return type == LayerType::PopupSpeedCardLayer ? object.AddComponent<UIPopupSpeedCardLayer>()
                                                              : AddLayerOfType(object, type);
            });
        }
    }
};

// Creates a child node and returns its T component. Each node gets a RectTransform first, so
// asking for a RectTransform returns that one instead of adding a second.
template <class T>
T* AddHudNode(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* node = engine::GameObject::Create(name);
    node->transform()->SetParent(parent.transform(), false);
    node->AddComponent<engine::RectTransform>();
    if constexpr (std::is_same_v<T, engine::RectTransform>) {
        return node->GetComponent<engine::RectTransform>();
    } else {
        return node->AddComponent<T>();
    }
}

// A HUD built in code: a 200-wide bar (x from -100 to 100) with its markers and milestone template, the
// speed button found by its name, the fund timer and the toast; a run in its loop, a stage of 10 enemies
// (stage 1 of the fixture: milestones at 4 and 10 kills) and double speed unlocked with its fund empty.
class UIGamePlayLayerFixture : public ProgressionBarFixture {
protected:
    // The order matters. Members such as analytics and runLog are initialised before this body
    // runs, so they can be handed out here, and BuildHud() comes last because it activates the
    // HUD, which should find the run, the enemies and the layer manager in place.
    UIGamePlayLayerFixture() {
        holder->GameFeelConfig = std::make_shared<GameFeelConfigSO>();
        engine::OutsideServices::Install(analytics);
        StartAnalyticsGranted(host);
        // The callback captures this and reads trackedPlayId when it is called, so a test that
        // changes the id affects later events. The destructor must clear it, or the tracking would
        // keep a dangling pointer.
        X2SpeedTracking::SetRunContextSource([this]() -> std::optional<X2SpeedRunContext> {
            return X2SpeedRunContext{.PlayId = trackedPlayId, .PlayType = "home", .StagePlayNumber = 1};
        });
        auto x2 = std::make_shared<GameSpeedProgressionUnlockConfig>();
        x2->Speeds = GameSpeedOption::X2;
        Milestones() = {TargetMilestone(kX2MilestoneId, 1, 1, x2)};
        Player().UnlockedProgressionMilestoneIds = {kX2MilestoneId};
        // Marks the starter grant as already made, so the fund holds only what a test adds through
        // AddFund().
        Player().X2SpeedStarterGranted = true;
        // The speed tutorial has tests of its own; here it stays off.
        engine::PlayerPrefs::SetInt(RemoteConfigDatas::X2TutorialEnabledKey, 0);

        gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
        gameplay->environmentControl =
            engine::GameObject::Create("arena")->AddComponent<EnvironmentControl>();
        // The run mode writes to runLog through a raw pointer; the fixture keeps ownership of the
        // log.
        gameplay->SetRunMode(std::make_unique<RecordingRunMode>(&runLog));
        gameplay->ChangeState(GameplayState::Ready);
        enemies = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
        enemies->TotalStageEnemies = 10;
        engine::GameObject* layersObject = engine::GameObject::Create("layers");
        layersObject->AddComponent<engine::CanvasGroup>();
        layers = layersObject->AddComponent<LayerManager>();
        layers->layerReferenceSO = std::make_shared<HudPopupCatalogue>();
        BuildHud();
    }
    // Undoes process-wide state: the callback that points into this fixture, the speed service's
    // state and the engine's time scale. Without this a test that leaves double speed on could
    // affect the next one.
    ~UIGamePlayLayerFixture() override {
        X2SpeedTracking::SetRunContextSource({});
        X2SpeedService::ResetOnPlay();
        engine::Time::SetTimeScale(1);
    }

    // The root stays inactive until the layer component has been added and its fields are wired,
    // so the work it does on activation finds its references. Activating earlier would run it
    // against null fields.
    void BuildHud() {
        engine::GameObject* root = engine::GameObject::Create("hud");
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasGroup>();
        bar = AddHudNode<engine::RectTransform>(*root, "bar");
        bar->SetSizeDelta({200, 20});
        killMarker = AddHudNode<engine::RectTransform>(*bar->gameObject(), "kill");
        killText = AddHudNode<engine::Text>(*killMarker->gameObject(), "kill_text");
        highMarker = AddHudNode<engine::RectTransform>(*bar->gameObject(), "high");
        highText = AddHudNode<engine::Text>(*highMarker->gameObject(), "high_text");
        unlockTemplate = AddHudNode<engine::RectTransform>(*bar->gameObject(), "unlock");
        engine::RectTransform* panel =
            AddHudNode<engine::RectTransform>(*unlockTemplate->gameObject(), "Panel");
        AddHudNode<engine::Text>(*panel->gameObject(), "DesTxt");
        // No field of the layer is assigned for this button below, so the node's name is the only
        // link to it. Renaming the node breaks the lookup.
        engine::Button* speed = AddHudNode<engine::Button>(*root, "speed_x2_Btn");
        speed->gameObject()->AddComponent<engine::Image>();
        speedLabel = AddHudNode<engine::Text>(*speed->gameObject(), "label");
        timerButton = AddHudNode<engine::Button>(*root, "timer");
        timerButton->gameObject()->AddComponent<engine::Image>();
        timerText = AddHudNode<engine::Text>(*timerButton->gameObject(), "timer_text");
        adIcon = AddHudNode<engine::Image>(*timerButton->gameObject(), "ad_icon");
        toast = AddHudNode<engine::CanvasGroup>(*root, "toast");
        toastText = AddHudNode<engine::Text>(*toast->gameObject(), "toast_text");
        // Starts hidden, so a test that finds it active knows that the HUD showed it.
        toast->gameObject()->SetActive(false);

        hud = root->AddComponent<UIGamePlayLayer>();
        hud->progressionKillBar = bar;
        hud->currentKillMarker = killMarker;
        hud->currentKillText = killText;
        hud->highScoreMarker = highMarker;
        hud->highScoreValueText = highText;
        hud->progressionUnlockTemplate = unlockTemplate;
        hud->x2TimerText = timerText;
        hud->x2TimerButton = timerButton;
        hud->x2AdIconImage = adIcon;
        hud->x2ToastGroup = toast;
        hud->x2ToastText = toastText;
        hud->x2OnSprite = "x2_on";
        hud->x2OffSprite = "x2_off";
        root->SetActive(true);
    }

    // Shows the HUD for the run and lets its first frame snap the markers.
    void ShowHud() {
        hud->ShowLayerAsync();
        host.Step();
    }
    // Goes straight to the service, not through the HUD, and can therefore be called before
    // ShowHud().
    void AddFund(int64_t seconds) { X2SpeedService::AddSeconds(seconds, "ad"); }
    // Real time passes (both readings of the clock).
    void PassSeconds(int seconds) { host.clock().Step(std::chrono::seconds(seconds)); }
    // With an empty key it counts events by name alone. Otherwise the event must also carry that
    // parameter with exactly that value, and the contains() check keeps at() from throwing on
    // events without it. For example, EventCount("x2_speed_off", "reason", "manual") skips an
    // event whose reason is "run_end".
    int EventCount(const std::string& name, const std::string& key = {},
                   const std::string& value = {}) const {
        int count = 0;
        for (const auto& event : analytics->Events()) {
            if (event.name != name) continue;
            if (key.empty() || (event.parameters.contains(key) && event.parameters.at(key) == value)) ++count;
        }
        return count;
    }
    // The double-speed offer popup, once its group is shown.
    UIPopupX2AdLayer* OfferPopup() {
        // Steps the host itself, so a call advances the run's frames. The cast gives null when
        // there is no such layer, so callers assert on the result before using it.
        host.Step(kHudPopupFrames);
        return dynamic_cast<UIPopupX2AdLayer*>(layers->GetLayerBase(LayerType::PopupX2AdLayer));
    }
    // Also steps the host. A layer that exists but is inactive counts as not shown.
    bool FeedbackShown() {
        host.Step(kHudPopupFrames);
        LayerBase* feedback = layers->GetLayerBase(LayerType::PopupFeedbackLayer);
        return feedback != nullptr && feedback->IsActive();
    }

    // Shared with the installed services, which record into it while EventCount() reads the same
    // object.
    std::shared_ptr<engine::SandboxAnalytics> analytics = std::make_shared<engine::SandboxAnalytics>();
    std::vector<std::string> runLog;
    std::string trackedPlayId = "run-a";
    // Plain pointers to scene objects. They are not cleared when a test destroys the HUD: after
    // that, hud and the widget pointers below must not be used, while gameplay, enemies and layers
    // stay valid.
    GameplayManager* gameplay = nullptr;
    EnemiesController* enemies = nullptr;
    LayerManager* layers = nullptr;
    UIGamePlayLayer* hud = nullptr;
    engine::RectTransform* bar = nullptr;
    engine::RectTransform* killMarker = nullptr;
    engine::Text* killText = nullptr;
    engine::RectTransform* highMarker = nullptr;
    engine::Text* highText = nullptr;
    engine::RectTransform* unlockTemplate = nullptr;
    engine::Text* speedLabel = nullptr;
    engine::Button* timerButton = nullptr;
    engine::Text* timerText = nullptr;
    engine::Image* adIcon = nullptr;
    engine::CanvasGroup* toast = nullptr;
    engine::Text* toastText = nullptr;
};

}  // namespace game::testing
