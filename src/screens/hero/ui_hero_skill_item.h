#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class BaseAbilities;

// A skill slot of the hero screen's detail: the skill's icon, a lock overlay, and a detail tab with its
// title, description, level and damage and cooldown that the slot's own button opens and closes. Opening
// a tab first tells the screen, which closes the others. Main thread only.
class UIHeroSkillItem : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Image> iconImage;
    engine::ObjectLink<engine::Image> lockOverlay;
    engine::ObjectLink<engine::Button> button;
    engine::ObjectLink<engine::GameObject> detailTab;
    engine::ObjectLink<engine::Image> detailIcon;
    engine::ObjectLink<engine::Text> titleText;
    engine::ObjectLink<engine::Text> descriptionText;
    engine::ObjectLink<engine::Text> levelText;
    // The coloured damage and cooldown lines; without it, plainDetailText gets an uncoloured summary.
    engine::ObjectLink<engine::Text> statsText;
    engine::ObjectLink<engine::Text> plainDetailText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("iconImage", self.iconImage);
        v.Member("lockOverlay", self.lockOverlay);
        v.Member("button", self.button);
        v.Member("detailTab", self.detailTab);
        v.Member("detailIcon", self.detailIcon);
        v.Member("titleText", self.titleText);
        v.Member("descriptionText", self.descriptionText);
        v.Member("levelText", self.levelText);
        v.Member("statsText", self.statsText);
        v.Member("plainDetailText", self.plainDetailText);
    }

    using OpenedCallback = std::function<void(UIHeroSkillItem&)>;

    // Draws the skill, keeps the callback and closes the tab.
    void Setup(std::shared_ptr<const BaseAbilities> skill, bool locked, OpenedCallback onOpened);
    void CloseDetailTab();
    // When opening: the callback first, then the tab opens; otherwise the tab closes.
    void ToggleDetailTab();
    bool IsDetailTabOpen() const { return tabOpen_; }
    bool locked() const { return locked_; }

    // "<color=#FFC800>Damage: </color><color=#38E1FF>D</color>\n<color=#FFC800>Cooldown: </color>...".
    static std::string FormatStatsText(const std::string& damage, const std::string& cooldown);
    // "Name\nDamage: D\nCooldown: Cs", both numbers with one decimal at most.
    static std::string FormatPlainDetail(const BaseAbilities& skill);

    // Redraws title and description.
    void OnLanguageChanged(std::string language);
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void DrawTexts();

    std::shared_ptr<const BaseAbilities> skill_;
    bool locked_ = false;
    bool tabOpen_ = false;
    OpenedCallback onOpened_;
};

}  // namespace game
