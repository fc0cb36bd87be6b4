#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/sprite.h"

namespace game {

class SkillUpgradeDatabaseSO;
class HeroMasteryConfigSO;

// The assets of one hero, matched to his data record by id ("HeroDatabase.json", "HeroAssets"). The icons
// are asset addresses; the template and the two tables are named in content, and the tables are loaded
// with the hero database (none until then, or when their file is missing). Every member has an
// initialiser, so an aggregate initialiser may stop after any member.
struct HeroAssetConfig {
    int32_t HeroID = 0;
    Sprite UnlockedHeroIcon{};
    Sprite LockedHeroIcon{};
    // The name of the hero's object template ("HeroTemplates/<name>.json"); empty: the hero has none.
    std::string HeroPrefab{};
    // The file names of the two tables, as content gives them; SkillUpgradeDatabase and MasteryConfig are
    // what they load into.
    std::string SkillUpgradeDatabaseName{};
    std::string MasteryConfigName{};
    std::shared_ptr<SkillUpgradeDatabaseSO> SkillUpgradeDatabase{};
    std::shared_ptr<HeroMasteryConfigSO> MasteryConfig{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("HeroID", self.HeroID);
        v.Member("UnlockedHeroIcon", self.UnlockedHeroIcon);
        v.Member("LockedHeroIcon", self.LockedHeroIcon);
        v.Member("HeroPrefab", self.HeroPrefab);
        v.Member("SkillUpgradeDatabase", self.SkillUpgradeDatabaseName);
        v.Member("MasteryConfig", self.MasteryConfigName);
    }
};

}  // namespace game
