#pragma once

#include <cstdint>

#include "core/show_layer_group_data.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/ui/rect_transform.h"
#include "ui/layers/layer_base.h"

namespace game {

// The one-time tour of the hero screen: a hand points at the navigation bar's hero tab, then at an owned
// hero card, then at the mastery upgrade button. The tour ends, stored as done, when the new-skill popup
// of an upgrade closes, when a run starts from its last step, or at the first tap on anything but the
// control the hand points at. Other screens reach it only through the static notices, which do nothing
// without a live tour. While the tour runs it refuses every close it did not start. Main thread only.
class UIHeroLayerTutLayer : public LayerBase {
public:
    enum class TutorialStep { None = 0, OpenHeroLayer = 1, SelectHero = 2, UpgradeHero = 3, StartGame = 4 };

    static constexpr const char* kTutorialId = "hero_layer_tutorial";
    // Taps are ignored this long (unscaled seconds) after a full-screen ad or a return to the app.
    static constexpr double kIgnoreTapsSeconds = 0.5;

    UIHeroLayerTutLayer() : LayerBase(LayerType::HeroLayerTutLayer) {}

    engine::ObjectLink<engine::RectTransform> hand;
    engine::ObjectLink<engine::RectTransform> tapToStartStepEnd;
    float handMoveDuration = 0.35f;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("hand", self.hand);
        v.Member("tapToStartStepEnd", self.tapToStartStepEnd);
        v.Member("handMoveDuration", self.handMoveDuration);
    }

    // A tour screen exists and its step is not None.
    static bool IsTutorialActive();
    // The save's record of the tour holds its last step.
    static bool IsCompleted();
    // Asks for the tour screen unless the tour is done or running.
    static void ShowForNewHeroLayerUnlock();
    static void NotifyHeroLayerOpened(engine::RectTransform* firstOwnedCard);
    static void NotifyHeroDetailOpened(engine::RectTransform* upgradeButton);
    static void NotifyHeroLayerTabPressed();
    static void NotifyHeroCardPressed();
    static void NotifyUpgradeHeroPressed();
    static void NotifyStartGamePressed();
    static void NotifyStartGameSucceeded();
    static void NotifyNewSkillPopupShown();
    // True when this close ended the tour.
    static bool NotifyNewSkillPopupClosed();

    TutorialStep currentStep() const { return currentStep_; }
    void Advance(TutorialStep from, TutorialStep to);
    void RegisterExpectedTap(TutorialStep step);
    void ClearPendingTap();
    void SuppressInvalidTapAfterExternalOverlay();
    void StopHandMotion() { ++handMotionVersion_; }
    // Closes the screen even while the tour runs.
    void CloseNow();
    void OnLayerGroupClosed(ShowLayerGroupData closed);

    void InitData() override;
    void ShowLayerAsync() override;
    // Refused while the tour runs, unless the tour closes itself.
    void CloseLayerAsync(bool force) override;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    static UIHeroLayerTutLayer* Live();
    void ShowStep();
    engine::RectTransform* StepTarget() const;
    void HideHand();
    void WatchInvalidTaps();
    void StepHandGlide();
    void Complete();

    TutorialStep currentStep_ = TutorialStep::None;
    engine::Ref<engine::RectTransform> heroCardTarget_;
    engine::Ref<engine::RectTransform> upgradeButtonTarget_;
    bool handPlaced_ = false;
    int handMotionVersion_ = 0;
    bool waitingForSkillPopup_ = false;
    bool closeAllowed_ = false;
    int64_t stepShownFrame_ = -1;
    int64_t releaseFrame_ = -1;
    TutorialStep releaseStep_ = TutorialStep::None;
    TutorialStep expectedTapStep_ = TutorialStep::None;
    bool overlayActive_ = false;
    double ignoreTapsUntil_ = 0;
    // The running glide: its number, start, target and time so far.
    int glideVersion_ = -1;
    engine::Vector3 glideStart_{0.0f};
    engine::Vector3 glideTarget_{0.0f};
    float glideElapsed_ = 0;
};

}  // namespace game
