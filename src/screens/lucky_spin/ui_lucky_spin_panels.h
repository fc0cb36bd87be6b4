#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "screens/lucky_spin/ui_lucky_spin_chance_item.h"
#include "screens/lucky_spin/ui_lucky_spin_milestone_item.h"
#include "screens/lucky_spin/ui_lucky_spin_milestone_scroll.h"

namespace game {

class LuckySpinService;

// The Lucky Spin main screen's companion: the session's milestone strip and the wheel's chance list, both
// rebuilt from their hidden templates, the info and guide side panels, and the way to the quest and shop
// screens. Main thread only.
class UILuckySpinPanels : public engine::Behaviour {
public:
    engine::ObjectLink<engine::RectTransform> milestoneContent;
    engine::ObjectLink<UILuckySpinMilestoneItem> milestoneTemplate;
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

    void Initialize(std::shared_ptr<LuckySpinService> service) { service_ = std::move(service); }

    // Both lists, when the service has a current wheel.
    void Refresh();
    // One item per milestone of the current wheel, in configuration order, from the session's spins and
    // claims; the strip laid out again without focus.
    void RebuildMilestones();
    // One row per slot, rarest first (equal weights in configuration order), each with its share of the
    // total weight in percent.
    void RebuildChances();
    // Shows the first claimable item, else the first unclaimed one, else the last; prepareForShow holds the
    // strip still while the popup grows in.
    void FocusMilestone(bool prepareForShow);
    // The item FocusMilestone shows; null without items.
    UILuckySpinMilestoneItem* FocusTarget() const;
    void OpenInfo() { OpenPanel(infoPanel.Get()); }
    // Closes the side panels, then shows panel when given.
    void OpenPanel(engine::GameObject* panel);
    void ClosePanels();
    // The service's claim; an error shown by name, a success tracked and its rewards shown.
    void ClaimMilestone(const std::string& milestoneId);
    void OpenQuest();
    void OpenShop();

    const std::vector<engine::Ref<UILuckySpinMilestoneItem>>& MilestoneItems() const {
        return milestoneItems_;
    }
    const std::vector<engine::Ref<UILuckySpinChanceItem>>& ChanceRows() const { return chanceRows_; }

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void OpenGuide() { OpenPanel(guidePanel.Get()); }
    template <class Item>
    static void DestroyItems(std::vector<engine::Ref<Item>>& items);

    std::vector<engine::Ref<UILuckySpinMilestoneItem>> milestoneItems_;
    std::vector<engine::Ref<UILuckySpinChanceItem>> chanceRows_;
    std::shared_ptr<LuckySpinService> service_;
    bool placeholdersHidden_ = false;
};

}  // namespace game
