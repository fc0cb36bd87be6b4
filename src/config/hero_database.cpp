/*
 * Pairs hero data records with asset records by id and serves the resulting configs both in list
 * order and by id. The setters only replace a list and mark the index stale; the next lookup
 * rebuilds it through EnsureBuilt. Lookups are const, yet the first one after a change writes the
 * mutable index.
 */
#include "config/hero_database.h"

#include <utility>

#include "engine/content/template_library.h"

namespace game {

void HeroDatabaseSO::SetHeroes(std::vector<std::shared_ptr<HeroData>> records) {
    heroes = std::move(records);
    dirty_ = true;
}

void HeroDatabaseSO::SetHeroAssets(std::vector<std::shared_ptr<HeroAssetConfig>> records) {
    heroAssets = std::move(records);
    dirty_ = true;
}

const std::vector<std::shared_ptr<HeroConfig>>& HeroDatabaseSO::HeroConfigs() const {
    EnsureBuilt();
    return heroConfigs_;
}

const std::map<int32_t, std::shared_ptr<HeroConfig>>& HeroDatabaseSO::HeroById() const {
    EnsureBuilt();
    return heroById_;
}

void HeroDatabaseSO::EnsureBuilt() const {
    if (!dirty_) return;
    dirty_ = false;
    std::map<int32_t, std::shared_ptr<const HeroAssetConfig>> assetsById;
    for (const std::shared_ptr<HeroAssetConfig>& assets : heroAssets) {
        // try_emplace keeps the first asset record of an id, the same first-wins rule the data
        // records follow below.
        if (assets) assetsById.try_emplace(assets->HeroID, assets);
    }
    // The old configs are kept aside so that pointers held elsewhere stay valid across the rebuild.
    std::map<int32_t, std::shared_ptr<HeroConfig>> previous = std::exchange(heroById_, {});
    heroConfigs_.clear();
    for (const std::shared_ptr<HeroData>& data : heroes) {
        if (!data || heroById_.contains(data->HeroID)) continue;
        // Indexing adds an empty pointer for an id that had no config, so one null test covers new
        // and known heroes.
        std::shared_ptr<HeroConfig>& reused = previous[data->HeroID];
        std::shared_ptr<HeroConfig> config = reused ? std::move(reused) : std::make_shared<HeroConfig>(*data);
        const auto assets = assetsById.find(data->HeroID);
        // Runs for reused configs too, which is how they receive the edited records; a hero
        // without an asset record gets null assets.
        config->Set(*data, assets != assetsById.end() ? assets->second : nullptr);
        // The map must copy the pointer before the next line moves it away.
        heroById_.emplace(data->HeroID, config);
        heroConfigs_.push_back(std::move(config));
    }
}

const HeroConfig* HeroDatabaseSO::GetHeroConfig(int32_t heroId) const {
    const auto found = HeroById().find(heroId);
    // HeroById has already rebuilt the index, so this end() belongs to the map that was searched.
    return found != heroById_.end() ? found->second.get() : nullptr;
}

bool HeroDatabaseSO::TryGetHero(int32_t heroId, const HeroConfig*& hero) const {
    hero = GetHeroConfig(heroId);
    return hero != nullptr;
}

bool HeroDatabaseSO::TryGetPlayableHero(int32_t heroId, const HeroConfig*& hero) const {
    return TryGetHero(heroId, hero) && hero->IsPlayable();
}

const HeroConfig* HeroDatabaseSO::TryGetPlayableHero(int32_t heroId) const {
    const HeroConfig* hero = nullptr;
    return TryGetPlayableHero(heroId, hero) ? hero : nullptr;
}

const HeroConfig* HeroDatabaseSO::GetDefaultPlayableHero() const {
    for (const std::shared_ptr<HeroConfig>& hero : HeroConfigs()) {
        if (hero->IsPlayable()) return hero.get();
    }
    return nullptr;
}

const engine::GameObject* HeroDatabaseSO::GetHeroPrefab(int32_t heroId) const {
    const HeroConfig* hero = TryGetPlayableHero(heroId);
    if (hero == nullptr || !HeroTemplates) return nullptr;
    return HeroTemplates->Find(hero->HeroPrefab());
}

}  // namespace game
