#pragma once

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace game {

class UIHeroEquipmentLayer;

// The two tabs of the equipment screen that share its inventory: the hero tab, where items are worn, and
// the merge tab. A tab shows at once (alpha 1, interactable, catching touches), the other hides; the
// inventory's cards and the screen's hero preview follow. Opens on the hero tab at each enable. Missing
// pieces are skipped. Main thread only.
class HeroEquipmentMergeView final : public engine::Behaviour {
public:
    engine::ObjectLink<UIHeroEquipmentLayer> heroEquipmentLayer;
    engine::ObjectLink<engine::CanvasGroup> heroEquipCanvasGroup;
    engine::ObjectLink<engine::CanvasGroup> mergeEquipmentCanvasGroup;
    engine::ObjectLink<engine::GameObject> forHeroEquipButtonGroup;
    engine::ObjectLink<engine::GameObject> forMergeEquipButtonGroup;
    engine::ObjectLink<engine::Button> openMergeButton;
    engine::ObjectLink<engine::Button> backButton;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("heroEquipmentLayer", self.heroEquipmentLayer);
        v.Member("heroEquipCanvasGroup", self.heroEquipCanvasGroup);
        v.Member("mergeEquipmentCanvasGroup", self.mergeEquipmentCanvasGroup);
        v.Member("forHeroEquipButtonGroup", self.forHeroEquipButtonGroup);
        v.Member("forMergeEquipButtonGroup", self.forMergeEquipButtonGroup);
        v.Member("openMergeButton", self.openMergeButton);
        v.Member("backButton", self.backButton);
    }

    void ShowHeroEquipment();
    void ShowMergeEquipment();
    bool IsMergeTabActive() const { return isMergeTabActive_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void ShowTab(bool merge);

    bool isMergeTabActive_ = false;
};

}  // namespace game
