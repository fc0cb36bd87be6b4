/*
 * Reads and changes the selected hero id in the loaded save. A hero counts only when the save owns
 * him and the database returns him as playable. Both ways of changing the selection end in one
 * helper, which writes the id, rebuilds the stats that depend on it and then saves if asked.
 */
#include "progression/hero_selection_service.h"

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "data/data_manager.h"
#include "progression/hero_ownership.h"
#include "progression/hero_progression_service.h"

namespace game {
namespace {

const HeroDatabaseSO* SelectableHeroDatabase() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->HeroDatabase.get() : nullptr;
}

// Stores the new selection and the stats that follow it.
void ApplyHeroSelection(int heroId, bool saveImmediately) {
    // The id is written first because the rebuild works on the save's selected hero. The save
    // comes last so that it holds the id together with the matching stats.
    DataManager::PlayerData->SelectedHeroId = heroId;
    HeroProgressionService::RebuildSelectedHeroStats();
    if (saveImmediately) DataManager::SavePlayerData().Forget();
}

}  // namespace

const HeroConfig* HeroSelectionService::SelectedHeroConfig() {
    const HeroDatabaseSO* heroes = SelectableHeroDatabase();
    if (heroes == nullptr || !DataManager::PlayerData) return nullptr;
    const int selected = DataManager::PlayerData->SelectedHeroId;
    if (FindOwnedHero(*DataManager::PlayerData, selected) == nullptr) return nullptr;
    return heroes->TryGetPlayableHero(selected);
}

bool HeroSelectionService::TrySelectHero(int heroId, bool saveImmediately) {
    const HeroDatabaseSO* heroes = SelectableHeroDatabase();
    if (heroes == nullptr || !DataManager::PlayerData) return false;
    if (heroes->TryGetPlayableHero(heroId) == nullptr ||
        FindOwnedHero(*DataManager::PlayerData, heroId) == nullptr)
        return false;
    // Returns before the helper, so choosing the same hero again neither rebuilds the stats nor
    // saves, even with saveImmediately set.
    if (DataManager::PlayerData->SelectedHeroId == heroId) return true;
    ApplyHeroSelection(heroId, saveImmediately);
    return true;
}

const HeroConfig* HeroSelectionService::EnsurePlayableSelection(bool saveImmediately) {
    const HeroDatabaseSO* heroes = SelectableHeroDatabase();
    if (heroes == nullptr || !DataManager::PlayerData) return nullptr;
    // A valid selection is returned with nothing written; the loop is reached only when the stored
    // one is missing, not owned or not playable.
    if (const HeroConfig* selected = SelectedHeroConfig()) return selected;
    for (const auto& hero : heroes->HeroConfigs()) {
        if (!hero->IsPlayable() || FindOwnedHero(*DataManager::PlayerData, hero->HeroID()) == nullptr)
            continue;
        ApplyHeroSelection(hero->HeroID(), saveImmediately);
        return hero.get();
    }
    return nullptr;
}

}  // namespace game
