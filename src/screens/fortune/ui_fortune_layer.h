#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/fortune_type.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/fortune/ui_fortune_panels.h"
#include "screens/fortune/ui_fortune_wheel_view.h"
#include "ui/layers/layer_base.h"

namespace game {

class FortuneService;

// The main screen of a Fortune wheel: its title, the time left until its session ends, the spins left to
// the guaranteed prize, the wheel, the milestone strip and chance list, and buttons to the info panel, the
// quests, the shop and back. It closes itself, once any spin has landed, when its wheel ends or another
// wheel takes its place. The wheel's spinning flag is the one interlock: while it turns, refreshes,
// navigation and the self-closing wait. One subclass per wheel fixes Type. Main thread only.
class UIFortuneLayer : public LayerBase {
public:
    static constexpr const char* NotAvailableMessage = "Fortune is not available";
    static constexpr const char* PityTerm = "ui_spin_pity";

    // Told when a screen with its service shows and when it hides again; the job's report sets them.
    static inline std::function<void(FortuneType)> OnScreenOpened;
    static inline std::function<void(FortuneType)> OnScreenClosed;

    engine::ObjectLink<engine::Text> titleText;
    engine::ObjectLink<engine::Text> countdownText;
    engine::ObjectLink<engine::Text> pityText;
    engine::ObjectLink<engine::Button> closeButton;
    engine::ObjectLink<engine::Button> infoButton;
    engine::ObjectLink<engine::Button> questButton;
    engine::ObjectLink<engine::Button> shopButton;
    engine::ObjectLink<UIFortuneWheelView> wheelView;
    engine::ObjectLink<UIFortunePanels> panels;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("titleText", self.titleText);
        v.Member("countdownText", self.countdownText);
        v.Member("pityText", self.pityText);
        v.Member("closeButton", self.closeButton);
        v.Member("infoButton", self.infoButton);
        v.Member("questButton", self.questButton);
        v.Member("shopButton", self.shopButton);
        v.Member("wheelView", self.wheelView);
        v.Member("panels", self.panels);
    }

    void InitData() override;
    void ShowLayerAsync() override;
    void HideLayerAsync() override;
    virtual FortuneType Type() const = 0;

    // Takes the service from the runtime on first need and hands it to the wheel and the panels; false,
    // with "Fortune is not available", when the runtime cannot start.
    bool EnsureService();
    // Title, pity line, wheel, panels and countdown; nothing while closing or spinning.
    void Refresh();
    // Counts down to the session's end; a running countdown to the same end is kept.
    void StartCountdown();
    void StopCountdown();
    void OnCountdownTick(const std::string& text);
    // The end has come: the service syncs, and its events close the screen.
    void OnCountdownComplete();
    // Another wheel became current: the screen closes.
    void HandleFortuneChanged(FortuneType type);
    // This screen's wheel ended: the screen closes.
    void HandleFortuneEnded(FortuneType type);
    // Once: stops the countdown and closes the wheel's screens after any running spin.
    void BeginClose();
    // A spin lacked tokens: the shop, or "NotEnoughToken" when it cannot open.
    void OnTokenMissing();
    // True while spinning (nothing opens) and when the shop or the ended notice showed.
    bool OpenShop();
    void OpenQuest();
    void Close();
    void TrackButton(const std::string& buttonName) const;

    bool IsClosing() const { return closing_; }
    bool HasService() const { return service_ != nullptr; }
    // The session end the running countdown counts to; none when no countdown runs.
    std::optional<int64_t> CountdownTarget() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnCloned(const engine::CloneMap& clones) override;

protected:
    explicit UIFortuneLayer(LayerType layerType) : LayerBase(layerType) {}

private:
    engine::Task<> CloseWhenIdleAsync();
    engine::Task<> RefocusMilestoneNextFrameAsync();
    void Listen(bool listen);
    void OnInfoPressed();
    void OnQuestPressed();
    void OnShopPressed();
    bool IsSpinning() const { return wheelView && wheelView->IsSpinning(); }

    std::shared_ptr<FortuneService> service_;
    std::shared_ptr<engine::CancellationTokenSource> countdown_;
    int64_t countdownTarget_ = 0;
    bool closing_ = false;
    // Shown with its service: the hide that follows tells the screen closed.
    bool shown_ = false;
};

class UIEquipmentFortuneLayer final : public UIFortuneLayer {
public:
    UIEquipmentFortuneLayer() : UIFortuneLayer(LayerType::FortuneEquipmentLayer) {}
    FortuneType Type() const override { return FortuneType::Equipment; }
};

class UIPetFortuneLayer final : public UIFortuneLayer {
public:
    UIPetFortuneLayer() : UIFortuneLayer(LayerType::FortunePetLayer) {}
    FortuneType Type() const override { return FortuneType::Pet; }
};

}  // namespace game
