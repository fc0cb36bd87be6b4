#pragma once

#include <vector>

#include "engine/content/object_link.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/main_menu/mainmenu_reward_multiplier_point.h"
#include "screens/main_menu/start_game_button.h"
#include "ui/widgets/bars/image_slider.h"

namespace game {

// The main menu's energy-multiplier selector: the energy tiers as points on a track with a fill bar, back
// and next buttons, the chosen multiplier and a boost tag at the lowest tier; the choice is stored through
// the energy system. A one-step tutorial points a hand at the next button, then at the start button,
// until the player taps elsewhere or starts a run. Hidden while energy is locked. One live instance.
// Main thread only.
class UIEnergyMultiplierController : public engine::Behaviour {
public:
    static constexpr const char* kTutorialId = "energy_multiplier_tutorial";
    static constexpr int kTutorialStep = 1;
    // The fill bar this near the chosen tier counts as arrived: its point is drawn large from then on.
    static constexpr float kArrivalDistance = 0.15f;

    engine::ObjectLink<engine::GameObject> multiplierPanel;
    engine::ObjectLink<engine::Button> backRewardMultiplierButton;
    engine::ObjectLink<engine::Button> nextRewardMultiplierButton;
    engine::ObjectLink<ImageSlider> multiplierSlider;
    float sliderDuration = 0.2f;
    engine::ObjectLink<StartGameButton> startGameButton;
    engine::ObjectLink<engine::Text> currentMultiplierText;
    engine::ObjectLink<engine::GameObject> boostTag;
    engine::ObjectLink<engine::GameObject> tutorialRoot;
    engine::ObjectLink<engine::RectTransform> tutorialHand;
    // Where on the target the hand points, as fractions of its width and height from its lower left.
    engine::Vector2 tutorialPointAt{0.97f, 0.08f};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("multiplierPanel", self.multiplierPanel);
        v.Member("backRewardMultiplierButton", self.backRewardMultiplierButton);
        v.Member("nextRewardMultiplierButton", self.nextRewardMultiplierButton);
        v.Member("multiplierSlider", self.multiplierSlider);
        v.Member("sliderDuration", self.sliderDuration);
        v.Member("startGameButton", self.startGameButton);
        v.Member("currentMultiplierText", self.currentMultiplierText);
        v.Member("boostTag", self.boostTag);
        v.Member("tutorialRoot", self.tutorialRoot);
        v.Member("tutorialHand", self.tutorialHand);
        v.Member("tutorialPointAt", self.tutorialPointAt);
    }

    static UIEnergyMultiplierController* Current();

    // Redraws the selector and refreshes the start button.
    void Refresh();
    void SelectPreviousTier() { SelectTier(-1); }
    void SelectNextTier() { SelectTier(1); }
    void SetTutorialTarget(engine::RectTransform* target);
    engine::RectTransform* tutorialTarget() const { return tutorialTarget_.Get(); }

    // A run started from the start button: the tutorial ends when the hand pointed at that button.
    static void NotifyRunStarted();
    static bool IsTutorialCompleted();
    static void MarkTutorialCompleted();

    int settledTier() const { return settledTier_; }
    bool arrived() const { return arrived_; }
    // Found when first asked for when this has not woken yet.
    const std::vector<engine::Ref<MainmenuRewardMultiplierPoint>>& points() {
        if (points_.empty()) CollectPoints();
        return points_;
    }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void SelectTier(int step);
    // The point views among the panel's children (its own object's without a panel), hidden ones too.
    void CollectPoints();
    // Shows or hides the tutorial overlay and places its hand.
    void UpdateTutorialView();
    // A press outside the target ends the tutorial.
    void CompleteTutorialOnOutsidePress();
    void PunchMultiplierText();
    void OnHeartDataChange() { Refresh(); }

    std::vector<engine::Ref<MainmenuRewardMultiplierPoint>> points_;
    engine::Ref<engine::RectTransform> tutorialTarget_;
    bool sliderInitialized_ = false;
    int lastSliderTier_ = -1;
    int settledTier_ = 0;
    bool arrived_ = false;
    engine::Tween punch_;
};

}  // namespace game
