/*
 * Fills in one tier's labels and switches its marker nodes, animating the change when asked.
 * SetState is the usual way in: it picks the visible nodes, then passes a changed target scale to
 * SetScale, which reaches ApplyScale directly or through a tween. The scale and the selected dot
 * have separate tweens, so restarting one leaves the other running.
 */
#include "screens/main_menu/mainmenu_reward_multiplier_point.h"

#include <cmath>

#include <fmt/format.h>

#include "config/economy/heart_config_so.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_targets.h"
#include "engine/tween/tweener.h"

namespace game {
namespace {

void ShowRewardPointNode(const engine::ObjectLink<engine::GameObject>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

std::string MainmenuRewardMultiplierPoint::RewardMultiplierLabel(float multiplier) {
    // The fixed two decimals guarantee a point, which stops the zero trimming before the whole
    // part: 1.50 gives "x1.5", 2.00 gives "x2" and 10.00 gives "x10".
    std::string digits = fmt::format("{:.2f}", multiplier);
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (!digits.empty() && digits.back() == '.') digits.pop_back();
    std::string label = "x";
    label += digits;
    return label;
}

void MainmenuRewardMultiplierPoint::SetData(const EnergyMultiplierTier* tier) {
    if (tier == nullptr) return;
    if (rewardMultiplierText) rewardMultiplierText->SetText(RewardMultiplierLabel(tier->RewardMultiplier));
    if (energyCountText) energyCountText->SetText(fmt::format("{}", tier->EnergyCost));
}

void MainmenuRewardMultiplierPoint::SetState(bool isSelected, bool isPassed, bool scaleSelected,
                                             bool smooth) {
    // Taken before the nodes are switched below; afterwards the old selection could no longer be
    // told from the new one, and the dot's pop could not be limited to a fresh selection.
    const bool wasSelected = selected && selected->activeSelf();
    ShowRewardPointNode(selected, isSelected);
    // Shown only when neither flag is set. With both flags set, the selected and passed nodes show
    // together.
    ShowRewardPointNode(unselected, !isPassed && !isSelected);
    ShowRewardPointNode(passed, isPassed);
    const float target = scaleSelected ? kSelectedScale : 1.0f;
    // targetScale_ starts at -1, so the first call applies its scale even when that is 1. Later
    // calls with the same target leave a running tween alone.
    if (std::abs(target - targetScale_) > 1e-5f) SetScale(target, smooth);
    if (smooth && isSelected && !wasSelected && selected) {
        dotMotion_.Kill();
        engine::Transform* dot = selected->transform();
        dot->SetLocalScale(engine::Vector3(kDotStartScale));
        dotMotion_ = engine::TweenTargets::LocalScale(dot, engine::Vector3(1.0f), kDotSeconds)
                         .SetEase(engine::Ease::OutBack)
                         .SetLink(this);
    }
}

void MainmenuRewardMultiplierPoint::SetScale(float target, bool smooth) {
    // Recorded before the motion, so TargetScale gives the goal and not the momentary size.
    targetScale_ = target;
    scaleMotion_.Kill();
    if (!smooth) {
        ApplyScale(target);
        return;
    }
    // Starting from the text's present scale lets a replaced tween carry on without a jump.
    // OutBack overshoots, so growth to 1.3 briefly passes it before settling.
    const float start = rewardMultiplierText ? rewardMultiplierText->transform()->localScale().x : 1.0f;
    auto current = std::make_shared<float>(start);
    scaleMotion_ = engine::Tweener::To([current] { return *current; },
                                       [this, current](float scale) {
                                           *current = scale;
                                           ApplyScale(scale);
                                       },
                                       target, kScaleSeconds)
                       .SetEase(engine::Ease::OutBack)
                       .SetLink(this);
}

void MainmenuRewardMultiplierPoint::ApplyScale(float scale) {
    if (rewardMultiplierText) rewardMultiplierText->transform()->SetLocalScale(engine::Vector3(scale));
    if (energyGroup) energyGroup->transform()->SetLocalScale(engine::Vector3(scale));
}

void MainmenuRewardMultiplierPoint::OnDestroy() {
    // The scale tween's setter calls back into this object, so it must not outlive it.
    scaleMotion_.Kill();
    dotMotion_.Kill();
}

void MainmenuRewardMultiplierPoint::OnCloned(const engine::CloneMap& clones) {
    rewardMultiplierText.Remap(clones);
    energyCountText.Remap(clones);
    selected.Remap(clones);
    unselected.Remap(clones);
    passed.Remap(clones);
    energyGroup.Remap(clones);
}

}  // namespace game
