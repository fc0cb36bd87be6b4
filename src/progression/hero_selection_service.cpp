#include "progression/hero_selection_service.h"

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "data/data_manager.h"
#include "progression/hero_ownership.h"

namespace game {
namespace {

const HeroDatabaseSO* Database() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->HeroDatabase.get() : nullptr;
}

const HeroConfig* FirstOwnedPlayableHero(const HeroDatabaseSO& heroes, const PlayerData& record) {
    if (!record.HeroMasteryDataList) return nullptr;
    for (const auto& entry : *record.HeroMasteryDataList) {
        if (!entry) continue;
        if (const HeroConfig* hero = heroes.TryGetPlayableHero(entry->HeroID)) return hero;
    }
    return nullptr;
}

}  // namespace

const HeroConfig* HeroSelectionService::SelectedHeroConfig() {
    const HeroDatabaseSO* heroes = Database();
    if (heroes == nullptr || !DataManager::PlayerData) return nullptr;
    const int selected = DataManager::PlayerData->SelectedHeroId;
    if (FindOwnedHero(*DataManager::PlayerData, selected) == nullptr) return nullptr;
    return heroes->TryGetPlayableHero(selected);
}

const HeroConfig* HeroSelectionService::EnsurePlayableSelection(bool saveImmediately) {
    const HeroDatabaseSO* heroes = Database();
    if (heroes == nullptr) return nullptr;
    if (!DataManager::PlayerData) return heroes->GetDefaultPlayableHero();
    if (const HeroConfig* selected = SelectedHeroConfig()) return selected;

    PlayerData& record = *DataManager::PlayerData;
    const HeroConfig* replacement = FirstOwnedPlayableHero(*heroes, record);
    if (replacement == nullptr) {
        replacement = heroes->GetDefaultPlayableHero();
        if (replacement == nullptr) return nullptr;
        if (!record.HeroMasteryDataList) record.HeroMasteryDataList.emplace();
        record.HeroMasteryDataList->push_back(HeroMasteryData{replacement->HeroID(), 1});
    }
    record.SelectedHeroId = replacement->HeroID();
    if (saveImmediately) DataManager::SavePlayerData().Forget();
    return replacement;
}

}  // namespace game
