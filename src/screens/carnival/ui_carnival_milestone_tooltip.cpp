/*
 * Fills a reward bubble with a title, reward cells and two optional texts, then has a UITooltip
 * show it at a target. Show, Hide and IsShowingFor all find that tooltip through Bubble, which
 * searches this object when the link is unset, so they do not depend on Awake having run.
 */
#include "screens/carnival/ui_carnival_milestone_tooltip.h"

#include <utility>

#include "config/config_holder.h"
#include "engine/scene/game_object.h"

namespace game {

namespace {

void ShowText(const engine::ObjectLink<engine::Text>& text, const std::string& value) {
    if (!text) return;
    text->SetText(value);
    text->gameObject()->SetActive(!value.empty());
}

}  // namespace

void UICarnivalMilestoneTooltip::Awake() {
    if (!tooltip) tooltip = gameObject()->GetComponent<UITooltip>();
}

UITooltip* UICarnivalMilestoneTooltip::Bubble() const {
    return tooltip ? tooltip.Get() : gameObject()->GetComponent<UITooltip>();
}

void UICarnivalMilestoneTooltip::Show(Content content, engine::RectTransform* target,
                                      TooltipDirection direction) {
    UITooltip* bubble = Bubble();
    if (target == nullptr || bubble == nullptr) return;
    if (titleText) titleText->SetText(content.title);
    const engine::Ref<ConfigHolder>& holder = ConfigHolder::Instance();
    UIItemTemplate::SpawnRewards(
        content.rewards, holder ? holder->RewardItemSO.get() : nullptr, rewardItemPrefab.Get(),
        rewardHolder.Get(), rewardCells_,
        {.isFirstBonus = false, .showQuantity = content.showQuantity, .showIcon = content.showIcon});
    ShowText(statusText, content.status);
    ShowText(detailText, content.detail);
    // Comes after the texts and cells are set, so the bubble opens with its new content.
    bubble->Show(target, direction);
}

void UICarnivalMilestoneTooltip::Hide() {
    if (UITooltip* bubble = Bubble()) bubble->Hide();
}

bool UICarnivalMilestoneTooltip::IsShowingFor(const engine::RectTransform* target) const {
    const UITooltip* bubble = Bubble();
    // A hidden bubble does not count, whatever target it still holds.
    return bubble != nullptr && target != nullptr && bubble->IsShowing() && bubble->Target() == target;
}

void UICarnivalMilestoneTooltip::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    tooltip.Remap(clones);
    titleText.Remap(clones);
    rewardHolder.Remap(clones);
    statusText.Remap(clones);
    detailText.Remap(clones);
    // The listed cells belong to the original, so the copy starts with none and its first Show
    // fills its own list.
    rewardCells_.clear();
}

}  // namespace game
