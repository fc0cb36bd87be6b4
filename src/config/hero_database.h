#pragma once

#include <map>
#include <memory>
#include <vector>

#include "config/hero_config.h"
#include "config/hero_data.h"
#include "config/presentation/hero_asset_config.h"

namespace engine {
class GameObject;
class TemplateLibrary;
}  // namespace engine

namespace game {

// The heroes' configuration table ("HeroDatabase.json"): the data records and the asset records, paired
// by id into HeroConfigs through an index built on the first lookup after a load or an edit. Main thread.
class HeroDatabaseSO {
public:
    // The heroes' object templates, by HeroPrefab; set by whoever loads them (none until then).
    std::shared_ptr<const engine::TemplateLibrary> HeroTemplates;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Heroes", self.heroes);
        v.Member("HeroAssets", self.heroAssets);
    }

    // Replace the records (an edit: the index is rebuilt on the next lookup). Missing entries are kept and
    // skipped by the index.
    void SetHeroes(std::vector<std::shared_ptr<HeroData>> heroes);
    void SetHeroAssets(std::vector<std::shared_ptr<HeroAssetConfig>> heroAssets);
    // The records were changed in place (a load): the index is rebuilt on the next lookup.
    void MarkDirty() { dirty_ = true; }

    // In data record order; the first record of an id wins.
    const std::vector<std::shared_ptr<HeroConfig>>& HeroConfigs() const;
    const std::map<int32_t, std::shared_ptr<HeroConfig>>& HeroById() const;
    // The asset records as given (no index needed).
    const std::vector<std::shared_ptr<HeroAssetConfig>>& HeroAssets() const { return heroAssets; }

    // Rebuilds the index when it was marked dirty; the HeroConfigs of ids still listed are the same objects.
    void EnsureBuilt() const;

    // None for an id the table lacks; a hero that is not playable is handed out too.
    const HeroConfig* GetHeroConfig(int32_t heroId) const;
    bool TryGetHero(int32_t heroId, const HeroConfig*& hero) const;
    // True for a listed, playable hero; hero is set whenever the id is listed, playable or not.
    bool TryGetPlayableHero(int32_t heroId, const HeroConfig*& hero) const;
    // As TryGetPlayableHero, none for a hero that is not playable.
    const HeroConfig* TryGetPlayableHero(int32_t heroId) const;
    // The first playable hero in table order; none when there is none.
    const HeroConfig* GetDefaultPlayableHero() const;
    // The object template of a playable hero; none without templates or when they lack his HeroPrefab.
    const engine::GameObject* GetHeroPrefab(int32_t heroId) const;

private:
    std::vector<std::shared_ptr<HeroData>> heroes;
    std::vector<std::shared_ptr<HeroAssetConfig>> heroAssets;
    mutable std::vector<std::shared_ptr<HeroConfig>> heroConfigs_;
    mutable std::map<int32_t, std::shared_ptr<HeroConfig>> heroById_;
    mutable bool dirty_ = true;
};

}  // namespace game
