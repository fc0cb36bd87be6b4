#pragma once

#include <functional>
#include <optional>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class HeroConfig;

// A hero's card in the hero screen's roster: name, icon (unlocked when owned, locked otherwise), the
// selected mark and the background of its state; a tap calls back with the hero id. Main thread only.
class UISelectHeroItem : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Text> nameText;
    engine::ObjectLink<engine::Image> iconImage;
    engine::ObjectLink<engine::GameObject> selectedMark;
    engine::ObjectLink<engine::GameObject> selectedBackground;
    engine::ObjectLink<engine::GameObject> ownedBackground;
    engine::ObjectLink<engine::GameObject> lockedBackground;
    engine::ObjectLink<engine::Button> button;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("nameText", self.nameText);
        v.Member("iconImage", self.iconImage);
        v.Member("selectedMark", self.selectedMark);
        v.Member("selectedBackground", self.selectedBackground);
        v.Member("ownedBackground", self.ownedBackground);
        v.Member("lockedBackground", self.lockedBackground);
        v.Member("button", self.button);
    }

    void Setup(const HeroConfig& hero, bool owned, bool selected, std::function<void(int)> onTap);
    // Absent before set-up.
    std::optional<int> HeroId() const { return heroId_; }
    bool owned() const { return owned_; }
    bool selected() const { return selected_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void OnPressed();

    std::optional<int> heroId_;
    bool owned_ = false;
    bool selected_ = false;
    std::function<void(int)> onTap_;
};

}  // namespace game
