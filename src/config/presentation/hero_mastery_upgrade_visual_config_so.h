#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/hero_mastery_upgrade_type.h"
#include "config/sprite.h"

namespace game {

// The icon the hero screen shows for one kind of mastery step.
struct HeroMasteryUpgradeVisual {
    HeroMasteryUpgradeType UpgradeType = HeroMasteryUpgradeType::Health;
    // Informational.
    std::string Label{};
    Sprite Icon{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("UpgradeType", self.UpgradeType);
        v.Member("Label", self.Label);
        v.Member("Icon", self.Icon);
    }
};

// The mastery step icons by kind. Content, read on the main thread.
class HeroMasteryUpgradeVisualConfigSO {
public:
    std::vector<std::shared_ptr<HeroMasteryUpgradeVisual>> visuals;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("visuals", self.visuals);
    }

    // The first present entry of that kind; none when the table has none.
    const HeroMasteryUpgradeVisual* TryGetVisual(HeroMasteryUpgradeType type) const;
};

}  // namespace game
