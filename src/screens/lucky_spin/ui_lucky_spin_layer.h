#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/lucky_spin/ui_lucky_spin_notification.h"
#include "screens/lucky_spin/ui_lucky_spin_panels.h"
#include "screens/lucky_spin/ui_lucky_spin_wheel_view.h"
#include "ui/layers/lucky_spin_layer_base.h"

namespace game {

class LuckySpinService;

// The Lucky Spin main screen: the current wheel with its title, the session's countdown, the spins left
// to the guaranteed special prize, the milestone strip and the chance list, and the ways to the info and
// guide panels, the quests and the shop. When a session ends while it is open, it waits until the wheel has
// landed and its own group is on top (closing the event's shop or quests above it), switches to the new
// session's wheel and hands out the rewards the old session settled, once. Main thread only.
class UILuckySpinLayer : public LuckySpinLayerBase {
public:
    static constexpr const char* kLiveopsType = "lucky_spin";
    static constexpr const char* kUnavailableMessage = "Lucky Spin is not available";
    static constexpr const char* kPityTerm = "ui_spin_pity";

    engine::ObjectLink<engine::Text> titleText;
    engine::ObjectLink<engine::Text> countdownText;
    engine::ObjectLink<engine::Text> pityText;
    engine::ObjectLink<engine::Button> closeButton;
    engine::ObjectLink<engine::Button> infoButton;
    engine::ObjectLink<engine::Button> questButton;
    engine::ObjectLink<engine::Button> shopButton;
    engine::ObjectLink<UILuckySpinWheelView> wheelView;
    engine::ObjectLink<UILuckySpinPanels> panels;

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

    // Brings the session up to date and saves, refreshes the badges, rests the wheel on the last result,
    // redraws, focuses the strip and opens the analytics visit.
    void InitData() override;
    // Closes the analytics visit and stops the countdown and any presentation.
    void HideLayerAsync() override;
    void ShowPendingSessionRewardsWhenReady() override;

    // Takes the runtime's service once; false, with the notice, when the event cannot run.
    bool EnsureService();
    // Title, pity line, wheel, lists and countdown; nothing while a session change waits.
    void Refresh();
    // Counts down to the session's end, or hides the countdown when the configuration says so; a countdown
    // already running to the same end goes on.
    void StartCountdown();
    void StopCountdown();
    void OnCountdownTick(const std::string& text);
    void OnCountdownComplete();
    // The quest and shop buttons follow on, except while a session change waits.
    void SetNavigationInteraction(bool on);
    // A session other than the shown one began: lock the screen and present its change.
    void HandleSessionChanged();
    // Waits for the screen to be free, switches the wheel and hands out the pending session rewards, each
    // shown in the reward popup until the player closes it. A refused hand-out is told once and ends; its
    // rewards stay pending.
    engine::Task<> PresentPendingSessionRewards(
        std::shared_ptr<engine::CancellationTokenSource> cancellation);
    // The waiting session change applied: the new session's wheel, redraw and focus.
    void RefreshSessionWheel();
    void StopRewardPresentation();
    void OpenShop();
    // Closes the screen's group; refused while the wheel spins.
    void Close();

    const std::string& ShownSessionId() const { return shownSessionId_; }
    bool IsSessionChangePending() const { return sessionChangePending_; }
    bool IsPresenting() const { return presentation_ != nullptr; }
    bool IsCountingDown() const { return countdown_ != nullptr; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void OpenInfo();
    void OpenQuest();
    void CollectBadges();
    // Empty without save data.
    std::string CurrentSessionId() const;
    int TokenBalance() const;
    bool IsSpinning() const { return wheelView && wheelView->IsSpinning(); }

    std::shared_ptr<LuckySpinService> service_;
    std::shared_ptr<engine::CancellationTokenSource> countdown_;
    int64_t countdownTarget_ = 0;
    std::vector<engine::Ref<UILuckySpinNotification>> badges_;
    std::string shownSessionId_;
    bool sessionChangePending_ = false;
    std::shared_ptr<engine::CancellationTokenSource> presentation_;
};

}  // namespace game
