#include "config/hero_database.h"

namespace game {

const HeroConfig* HeroDatabaseSO::TryGetHero(int heroId) const {
    for (const auto& hero : Heroes) {
        if (hero && hero->HeroID == heroId) return hero.get();
    }
    return nullptr;
}

const HeroConfig* HeroDatabaseSO::TryGetPlayableHero(int heroId) const {
    const HeroConfig* hero = TryGetHero(heroId);
    return hero && hero->IsPlayable ? hero : nullptr;
}

const HeroConfig* HeroDatabaseSO::GetDefaultPlayableHero() const {
    for (const auto& hero : Heroes) {
        if (hero && hero->IsPlayable) return hero.get();
    }
    return nullptr;
}

const HeroAssetConfig* HeroDatabaseSO::TryGetHeroAssets(int heroId) const {
    for (const HeroAssetConfig& assets : HeroAssets)
        if (assets.HeroID == heroId) return &assets;
    return nullptr;
}

}  // namespace game
