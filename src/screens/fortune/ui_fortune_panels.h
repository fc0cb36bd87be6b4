#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/fortune_type.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "screens/fortune/ui_fortune_milestone_item.h"
#include "screens/lucky_spin/ui_lucky_spin_chance_item.h"
#include "screens/lucky_spin/ui_lucky_spin_milestone_scroll.h"

namespace game {

class FortuneService;

// The companion of a Fortune main screen: the milestone strip (one item per milestone of the running
// wheel, paged by the shared milestone scroll), the chance list (one row per slot, rarest first), the info
// and guide side panels (at most one open) and the milestone claims. Both lists are built again from
// their templates on every refresh. Main thread only.
class UIFortunePanels : public engine::Behaviour {
public:
    engine::ObjectLink<engine::RectTransform> milestoneContent;
    engine::ObjectLink<UIFortuneMilestoneItem> milestoneTemplate;
    engine::ObjectLink<UILuckySpinMilestoneScroll> milestoneNavigation;
    engine::ObjectLink<engine::GameObject> infoPanel;
    engine::ObjectLink<engine::GameObject> guidePanel;
    engine::ObjectLink<engine::Button> guideButton;
    std::vector<engine::ObjectLink<engine::Button>> panelCloseButtons;
    engine::ObjectLink<engine::RectTransform> chanceContent;
    engine::ObjectLink<UILuckySpinChanceItem> chanceTemplate;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("milestoneContent", self.milestoneContent);
        v.Member("milestoneTemplate", self.milestoneTemplate);
        v.Member("milestoneNavigation", self.milestoneNavigation);
        v.Member("infoPanel", self.infoPanel);
        v.Member("guidePanel", self.guidePanel);
        v.Member("guideButton", self.guideButton);
        v.Member("panelCloseButtons", self.panelCloseButtons);
        v.Member("chanceContent", self.chanceContent);
        v.Member("chanceTemplate", self.chanceTemplate);
    }

    void Initialize(std::shared_ptr<FortuneService> service, FortuneType type);
    // Both lists, when the service and the wheel's data exist.
    void Refresh();
    void RebuildMilestones();
    void RebuildChances();
    // Shows the first claimable item, else the first unclaimed one, else the last; prepareForShow holds
    // the strip still while the popup grows in.
    void FocusMilestone(bool prepareForShow);
    void OpenInfo() { OpenPanel(infoPanel.Get()); }
    // Closes both side panels, then shows the given one (none: only closes).
    void OpenPanel(engine::GameObject* panel);
    void ClosePanels();
    // Claims every reached milestone through the service; a refusal is shown by its name.
    void ClaimMilestone(const std::string& milestoneId);

    // What tests read: the items of the last rebuild, in order.
    const std::vector<engine::Ref<UIFortuneMilestoneItem>>& MilestoneItems() const { return milestoneItems_; }
    const std::vector<engine::Ref<UILuckySpinChanceItem>>& ChanceRows() const { return chanceRows_; }

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    // Hides and destroys every item still alive, empties the list and hides the template.
    template <class Item>
    static void ClearItems(std::vector<engine::Ref<Item>>& items, engine::GameObject* templateObject);
    void OpenGuide();

    std::vector<engine::Ref<UIFortuneMilestoneItem>> milestoneItems_;
    std::vector<engine::Ref<UILuckySpinChanceItem>> chanceRows_;
    std::shared_ptr<FortuneService> service_;
    FortuneType type_ = FortuneType::None;
    bool placeholdersHidden_ = false;
};

}  // namespace game
