#pragma once

#include <memory>
#include <vector>

#include "config/presentation/hero_asset_config.h"

namespace game {

struct HeroConfig {
    int HeroID = 0;
    bool IsPlayable = true;
};

// The heroes' configuration table.
class HeroDatabaseSO {
public:
    std::vector<std::shared_ptr<HeroConfig>> Heroes;
    std::vector<HeroAssetConfig> HeroAssets;

    // The first present hero with that id; none when the database has no such hero.
    const HeroConfig* TryGetHero(int heroId) const;
    // As TryGetHero, for a playable hero only.
    const HeroConfig* TryGetPlayableHero(int heroId) const;
    // The first playable hero in table order; none when there is none.
    const HeroConfig* GetDefaultPlayableHero() const;
    // The first assets entry of that hero; none when the database has none.
    const HeroAssetConfig* TryGetHeroAssets(int heroId) const;
};

}  // namespace game
