#pragma once

#include <memory>

#include "config/sprite.h"

namespace game {

class PlayerControl;
class SkillUpgradeDatabaseSO;
class HeroMasteryConfigSO;

// The assets of one hero, kept by the hero database. The icons are asset addresses from content; the template
// and the two tables are set by whoever builds the hero's objects (none until then). Every member has an
// initialiser, so an aggregate initialiser may stop after the icons.
struct HeroAssetConfig {
    int HeroID = 0;
    Sprite UnlockedHeroIcon{};
    Sprite LockedHeroIcon{};
    PlayerControl* HeroTemplate = nullptr;  // a scene template, owned by its scene
    std::shared_ptr<SkillUpgradeDatabaseSO> SkillUpgradeDatabase{};
    std::shared_ptr<HeroMasteryConfigSO> MasteryConfig{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("HeroID", self.HeroID);
        v.Member("UnlockedHeroIcon", self.UnlockedHeroIcon);
        v.Member("LockedHeroIcon", self.LockedHeroIcon);
    }
};

}  // namespace game
