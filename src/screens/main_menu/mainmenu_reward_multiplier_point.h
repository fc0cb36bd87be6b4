#pragma once

#include <string>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

struct EnergyMultiplierTier;

// One energy tier on the main menu's multiplier selector: its reward multiplier, its cost, and whether it
// is the chosen, a passed or a further tier. The chosen one may grow. Main thread only.
class MainmenuRewardMultiplierPoint : public engine::Behaviour {
public:
    static constexpr float kSelectedScale = 1.3f;
    static constexpr float kScaleSeconds = 0.25f;
    static constexpr float kDotSeconds = 0.3f;
    static constexpr float kDotStartScale = 0.5f;

    engine::ObjectLink<engine::Text> rewardMultiplierText;
    engine::ObjectLink<engine::Text> energyCountText;
    engine::ObjectLink<engine::GameObject> selected;
    engine::ObjectLink<engine::GameObject> unselected;
    engine::ObjectLink<engine::GameObject> passed;
    engine::ObjectLink<engine::RectTransform> energyGroup;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("rewardMultiplierText", self.rewardMultiplierText);
        v.Member("energyCountText", self.energyCountText);
        v.Member("selected", self.selected);
        v.Member("unselected", self.unselected);
        v.Member("passed", self.passed);
        v.Member("energyGroup", self.energyGroup);
    }

    // "x{0:0.##}" of the multiplier and the cost; nothing without a tier.
    void SetData(const EnergyMultiplierTier* tier);
    void SetState(bool isSelected, bool isPassed, bool scaleSelected, bool smooth);
    void SetScale(float target, bool smooth);
    void SmoothScaleSelected() { SetScale(kSelectedScale, true); }
    // On the reward text and the energy group.
    void ApplyScale(float scale);
    float TargetScale() const { return targetScale_; }

    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

    // "x" and the multiplier with at most two decimals, trailing zeros dropped.
    static std::string RewardMultiplierLabel(float multiplier);

private:
    float targetScale_ = -1.0f;
    engine::Tween scaleMotion_;
    engine::Tween dotMotion_;
};

}  // namespace game
