#pragma once

#include <string>
#include <vector>

#include "core/reward_item.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "reward_views/ui_item_template.h"
#include "ui/tooltip/tooltip_direction.h"
#include "ui/tooltip/ui_tooltip.h"

namespace game {

// The bubble beside a carnival milestone chest that lists what the milestone gives. Main thread only.
class UICarnivalMilestoneTooltip : public engine::Behaviour {
public:
    // The bubble that places itself; the one on this object when unset.
    engine::ObjectLink<UITooltip> tooltip;
    engine::ObjectLink<engine::Text> titleText;
    engine::ObjectLink<engine::Transform> rewardHolder;
    engine::ObjectLink<UIItemTemplate> rewardItemPrefab;
    engine::ObjectLink<engine::Text> statusText;
    engine::ObjectLink<engine::Text> detailText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("tooltip", self.tooltip);
        v.Member("titleText", self.titleText);
        v.Member("rewardHolder", self.rewardHolder);
        v.Member("rewardItemPrefab", self.rewardItemPrefab);
        v.Member("statusText", self.statusText);
        v.Member("detailText", self.detailText);
    }

    struct Content {
        std::string title;
        RewardList rewards;
        // Each text shows only when it is not empty.
        std::string status;
        std::string detail;
        bool showIcon = true;
        bool showQuantity = true;
    };

    // Nothing without a target or a bubble.
    void Show(Content content, engine::RectTransform* target, TooltipDirection direction);
    void Hide();
    // Showing and anchored to that target.
    bool IsShowingFor(const engine::RectTransform* target) const;

    const std::vector<engine::Ref<UIItemTemplate>>& rewardCells() const { return rewardCells_; }

    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    UITooltip* Bubble() const;

    std::vector<engine::Ref<UIItemTemplate>> rewardCells_;
};

}  // namespace game
