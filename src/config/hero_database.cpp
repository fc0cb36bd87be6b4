#include "config/hero_database.h"

#include <algorithm>

#include "engine/content/template_library.h"

namespace game {

void HeroConfig::Normalize() {
    IsPlayable = HeroID >= 1 && !TemplateName.empty();
    DeathPresentationDuration = std::max(0.0f, DeathPresentationDuration);
}

void HeroDatabaseSO::Normalize() {
    std::erase(Heroes, nullptr);
    for (const auto& hero : Heroes) hero->Normalize();
}

const HeroConfig* HeroDatabaseSO::GetHeroConfig(int heroId) const {
    for (const auto& hero : Heroes) {
        if (hero && hero->HeroID == heroId) return hero.get();
    }
    return nullptr;
}

const HeroConfig* HeroDatabaseSO::TryGetPlayableHero(int heroId) const {
    const HeroConfig* hero = GetHeroConfig(heroId);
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

const engine::GameObject* HeroDatabaseSO::FindHeroTemplate(const HeroConfig& hero) const {
    if (!HeroTemplates || hero.TemplateName.empty()) return nullptr;
    return HeroTemplates->Find(hero.TemplateName);
}

}  // namespace game
