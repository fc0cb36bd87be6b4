#pragma once

#include <string>
#include <string_view>

#include "config/sprite.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// One row of the hero screen's mastery ladder: the step's level, its effect and icon, and whether the
// hero has reached it. Main thread only.
class UIHeroMasteryItem : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Text> levelText;
    engine::ObjectLink<engine::Text> effectText;
    engine::ObjectLink<engine::Image> iconImage;
    engine::ObjectLink<engine::GameObject> unlockedGroup;
    engine::ObjectLink<engine::GameObject> upgradedOverlay;
    engine::ObjectLink<engine::GameObject> lockedGroup;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("levelText", self.levelText);
        v.Member("effectText", self.effectText);
        v.Member("iconImage", self.iconImage);
        v.Member("unlockedGroup", self.unlockedGroup);
        v.Member("upgradedOverlay", self.upgradedOverlay);
        v.Member("lockedGroup", self.lockedGroup);
    }

    // The level number, the effect text in upper case, the icon (hidden when there is none), and the
    // unlocked group with the upgraded overlay when upgraded, else the locked group.
    void Setup(int level, const std::string& effect, const Sprite& icon, bool upgraded);
    bool upgraded() const { return upgraded_; }

    // Upper case outside markup tags, so "<color=#41D800>" keeps its meaning.
    static std::string UpperCaseOutsideTags(std::string_view text);

    void OnCloned(const engine::CloneMap& clones) override;

private:
    bool upgraded_ = false;
};

}  // namespace game
